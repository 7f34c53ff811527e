/*
 * Keeps a button in step with two sources: the feature lock, polled each frame in Update, and the
 * bank's gem count, which arrives through a subscription made in Start. Awake fetches the bank
 * that Start and OnAmount depend on. OnAmount turns each count into a sprite, a fill tween and the
 * start or stop of the bobbing.
 */
#include "game/meta/piggy_bank/piggy_bank_meta_button.h"

#include "game/foundation/services/i_feature_unlocks.h"
#include "game/foundation/services/kesto.h"
#include "game/meta/piggy_bank/piggy_bank_popup.h"
#include "game/meta/piggy_bank/piggy_bank_service.h"
#include "game/ui/popups/popup_service.h"
#include "platform/tween/ease.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"
#include "platform/ui/tween_shortcuts.h"

namespace game {

void PiggyBankMetaButton::Awake() {
    BaseButton::Awake();
    bank = Kesto::GetService<PiggyBankService>();
}

void PiggyBankMetaButton::Update() {
    InterfaceRef<IFeatureUnlocks> unlocks = Kesto::FindImplementation<IFeatureUnlocks>();
    // With no unlock provider in place the feature counts as unlocked.
    const bool unlocked = !unlocks || unlocks->IsFeatureUnlocked(kFeature, 0);
    // The first frame applies the state even if it equals the initial value of shown, because the
    // body's real state is not known to match it yet.
    if (!watched || unlocked != shown)
        SetShown(unlocked);
    watched = true;
}

void PiggyBankMetaButton::SetShown(bool value) {
    shown = value;
    // The button itself stays on, so the watch goes on while the piggy is hidden.
    if (platform::GameObject* go = body.Get())
        go->SetActive(value);
    // The root object stays active while locked, so taps have to be switched off separately.
    SetInteractable(value);
}

void PiggyBankMetaButton::Start() {
    if (platform::Image* image = piggyImage.Get(); image && bank)
        image->SetSprite(bank->GetPiggySprite());
    if (!bank)
        return;
    // The subscription goes through a weak-style check, so a count that arrives after the button
    // is gone is ignored.
    platform::Ref<PiggyBankMetaButton> self(this);
    subscription = bank->CurrentGemCount().Subscribe([self](float amount) {
        if (PiggyBankMetaButton* button = self.Get())
            button->OnAmount(amount);
    });
}

void PiggyBankMetaButton::OnClick() {
    BaseButton::OnClick();
    if (platform::Ref<PopupService> popups = Kesto::GetService<PopupService>())
        popups->Show<PiggyBankPopup>();
}

void PiggyBankMetaButton::OnAmount(float amount) {
    if (!bank)
        return;
    if (platform::Image* image = piggyImage.Get())
        image->SetSprite(bank->GetPiggySprite());
    const float capacity = bank->MaxGemCount();
    if (platform::Image* bar = progressBar.Get()) {
        // Ends the previous fill, so two tweens never pull the bar towards different amounts.
        _progressTween.Kill();
        _progressTween =
            platform::TweenFillAmount(bar, PiggyBankService::FillOf(amount, capacity), kFillSeconds)
                .SetOwner(this);
    }
    // Below capacity the bobbing stops; at 100 of 100 or above it goes on to start.
    if (amount < capacity) {
        if (_tween.IsActive())
            _tween.Kill();
        _tween = {};
        return;
    }
    // Already bobbing: further gems must not restart the sequence.
    if (_tween.IsActive())
        return;
    platform::Image* image = piggyImage.Get();
    if (!image)
        return;
    platform::Transform* t = image->transform();
    _tween = platform::Tweens::NewSequence(*this);
    // One round takes 1 + 0.35 + 0.35 = 1.7 seconds: back to the centre, up to 15, down to -15,
    // then again without end.
    _tween.Append(platform::TweenLocalPosition(t, {0, 0, 0}, 1))
        .Append(platform::TweenLocalPosition(t, {0, 15, 0}, 0.35f).SetEase(platform::Ease::OutSine))
        .Append(platform::TweenLocalPosition(t, {0, -15, 0}, 0.35f).SetEase(platform::Ease::InSine))
        .SetLoops(-1);
}

// The subscription is cut first, so no new count can start a tween after the two are killed.
void PiggyBankMetaButton::OnDestroy() {
    subscription.Disconnect();
    if (_tween.IsActive())
        _tween.Kill();
    _progressTween.Kill();
}

}  // namespace game
