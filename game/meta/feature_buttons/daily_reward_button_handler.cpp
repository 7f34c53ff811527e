/*
 * Takes the dot's state from the daily reward service by subscription, with no polling of its own.
 * WatchAvailability is called from Awake and again from Start, and the pending connection keeps
 * that to one subscription.
 */
#include "game/meta/feature_buttons/daily_reward_button_handler.h"

#include "game/foundation/services/kesto.h"
#include "game/meta/daily_rewards/daily_reward_popup.h"
#include "game/meta/daily_rewards/daily_reward_service.h"
#include "game/ui/popups/popup_service.h"
#include "platform/core/log.h"

namespace game {

void DailyRewardButtonHandler::WatchAvailability() {
    // Already subscribed, so the call from Start ends here; a second subscription would report
    // each change twice.
    if (pending.IsConnected())
        return;
    if (!_dailyRewardService)
        _dailyRewardService = Kesto::GetService<DailyRewardService>();
    DailyRewardService* daily = _dailyRewardService.Get();
    if (!daily)
        return;
    platform::Ref<DailyRewardButtonHandler> self(this);
    // Hears the current value at once, then every change.
    pending = daily->PendClaim().Subscribe([self](const bool& claimable) {
        if (DailyRewardButtonHandler* button = self.Get())
            button->OnAvailabilityChange(claimable);
    });
}

void DailyRewardButtonHandler::Start() {
    ButtonHandlerBase::Start();
    // The service may have come alive after the button.
    WatchAvailability();
}

void DailyRewardButtonHandler::OnDestroy() {
    // Cut before the base cleans up, so a late claim change cannot start the pulse again after the
    // base's Kill.
    pending.Disconnect();
    ButtonHandlerBase::OnDestroy();
}

void DailyRewardButtonHandler::OnShopButtonClick() {
    PopupService* popups = Popups();
    if (!popups) {
        platform::Log::Error("DailyRewardButtonHandler: there is no popup service");
        return;
    }
    popups->Show<DailyRewardPopup>();
}

}  // namespace game
