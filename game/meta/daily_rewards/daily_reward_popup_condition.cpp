#include "game/meta/daily_rewards/daily_reward_popup_condition.h"

#include "game/foundation/services/i_feature_unlocks.h"
#include "game/foundation/services/kesto.h"
#include "game/meta/daily_rewards/daily_reward_popup.h"
#include "game/meta/daily_rewards/daily_reward_service.h"
#include "game/meta/economy/game_configs.h"
#include "game/ui/popups/popup_service.h"
#include "platform/async/tasks.h"

namespace game {

void DailyRewardPopupCondition::Register() {
    RegisterType(kTypeName, []() -> std::shared_ptr<PopupConditionBase> {
        return std::make_shared<DailyRewardPopupCondition>();
    });
}

bool DailyRewardPopupCondition::IsMet() const {
    // Without the unlock service (a screen outside the level road) nothing is locked.
    if (InterfaceRef<IFeatureUnlocks> unlocks = Kesto::FindImplementation<IFeatureUnlocks>())
        if (!unlocks->IsFeatureUnlocked(kFeatureId, 0))
            return false;
    platform::Ref<DailyRewardService> daily = Kesto::GetService<DailyRewardService>();
    // The timer is tested here too, as the popup does: a home screen that appears within
    // the watcher's first second still sees the gift that is due.
    if (daily)
        daily->UpdateTimer();
    if (!daily || !daily->PendClaim().Value() || !daily->HasDay(daily->GetDailyRewardDayCount()))
        return false;
    std::shared_ptr<GameConfigs> configs = dependencies.Record<GameConfigs>();
    const int interval = configs ? configs->data.DailyRewardPopupAppearInterval()
                                 : GameConfigsData{}.DailyRewardPopupAppearInterval();
    if (interval != 0 && TotalTryCountInGame() % interval != 0)
        return false;
    return TotalRealCountInSession() < 1;
}

platform::Task<bool> DailyRewardPopupCondition::GetCondition() {
    return platform::Tasks::FromResult(IsMet());
}

const platform::Template* DailyRewardPopupCondition::GetPrefab(PopupService& popupService) {
    return PopupConditionBase::GetPrefab<DailyRewardPopup>(popupService);
}

}  // namespace game
