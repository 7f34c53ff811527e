/*
 * Drives the achievements button through two separate lifetimes. A watcher that lives from Awake
 * to OnDestroy switches the whole object on or off with the feature unlock, while the click and
 * the dot are connected in OnEnable and cut in OnDisable. A pending claim shows the dot and starts
 * its pulse; a tap opens the popup. Callbacks hold a Ref instead of this, so they do nothing once
 * the button is gone.
 */
#include "game/meta/feature_buttons/achievement_button.h"

#include "game/foundation/services/kesto.h"
#include "game/meta/achievements/achievement_popup.h"
#include "game/meta/achievements/achievement_service.h"
#include "game/meta/feature_buttons/button_handler_base.h"
#include "game/ui/popups/popup_service.h"
#include "platform/core/log.h"
#include "platform/reactive/value_observers.h"

namespace game {

void AchievementButton::Awake() {
    BaseButton::Awake();
    platform::Ref<AchievementButton> self(this);
    // Must not be tied to OnEnable and OnDisable: the watcher itself deactivates the object while
    // the feature is locked, and it has to keep running to activate it again.
    activation = platform::ValueObservers::EveryValueChanged<bool>(
        this,
        [self] {
            AchievementButton* button = self.Get();
            return button && button->CheckActivation();
        },
        [self](const bool& unlocked) {
            if (AchievementButton* button = self.Get())
                button->gameObject()->SetActive(unlocked);
        });
}

void AchievementButton::OnEnable() {
    if (!listening) {
        platform::Ref<AchievementButton> self(this);
        clickToken = OnPointerClickEvent().Connect([self] {
            if (AchievementButton* button = self.Get())
                button->Click();
        });
        listening = true;
    }
    // Dropped before the early returns, so no earlier dot subscription survives an enable that
    // finds no icon or service.
    _cts.Disconnect();
    if (!alertIcon)
        return;
    if (!_achievementService)
        _achievementService = Kesto::GetService<AchievementService>();
    AchievementService* achievements = _achievementService.Get();
    if (!achievements)
        return;
    platform::Ref<AchievementButton> self(this);
    _cts = achievements->HasPendingClaim().Subscribe([self](const bool& pending) {
        if (AchievementButton* button = self.Get())
            button->OnAvailabilityChange(pending);
    });
}

void AchievementButton::OnDisable() {
    if (listening) {
        clickToken.Disconnect();
        listening = false;
    }
    _cts.Disconnect();
}

void AchievementButton::OnDestroy() {
    activation.Disconnect();
    _cts.Disconnect();
    KillPulse();
}

// Without an unlock service the button counts as open. The lookup is repeated on each check until
// one is found.
bool AchievementButton::CheckActivation() {
    if (!_sagaService)
        _sagaService = Kesto::FindImplementation<IFeatureUnlocks>();
    IFeatureUnlocks* unlocks = _sagaService.Get();
    return !unlocks || unlocks->IsFeatureUnlocked(kFeatureId, 0);
}

void AchievementButton::OnAvailabilityChange(bool availability) {
    platform::GameObject* dot = alertIcon.Get();
    if (!dot)
        return;
    dot->SetActive(availability);
    // The old pulse ends first, so two reports of true in a row never leave two pulses on the dot.
    KillPulse();
    if (availability)
        Seq = ButtonHandlerBase::MakePulse(dot, ButtonHandlerBase::kDotScale);
}

bool AchievementButton::IsDotShown() const {
    platform::GameObject* dot = alertIcon.Get();
    return dot && dot->activeSelf();
}

void AchievementButton::KillPulse() {
    if (Seq.IsActive())
        Seq.Kill(true);
    Seq = {};
    // A pulse can stop at any size, so the scale is put back to 1 for the next one.
    if (platform::GameObject* dot = alertIcon.Get())
        dot->transform()->SetLocalScale({1, 1, 1});
}

void AchievementButton::Click() {
    if (!_popupService)
        _popupService = Kesto::GetService<PopupService>();
    PopupService* popups = _popupService.Get();
    // A missing popup service and a popup that fails to show end in the same error.
    if (!popups || !popups->Show<AchievementPopup>())
        platform::Log::Error("AchievementButton: no achievements popup to show");
}

}  // namespace game
