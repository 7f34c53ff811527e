/*
 * Counts taps through a row of sprites and pays out the bank on the tap after the last one.
 * Initialize wires the button and shows the first sprite; OnClaimButtonClicked does the rest.
 * Closing comes from a refused payout, from the payout's callback or from a timer.
 */
#include "game/meta/piggy_bank/piggy_bank_claim_popup.h"

#include "game/foundation/services/kesto.h"
#include "game/meta/piggy_bank/piggy_bank_service.h"
#include "platform/core/random.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"

namespace game {

void PiggyBankClaimPopup::Initialize() {
    BasePopup::Initialize();
    platform::Ref<PiggyBankClaimPopup> self(this);
    if (BaseButton* button = claimButton.Get())
        button->OnPointerClickEvent()
            .Connect([self] {
                if (PiggyBankClaimPopup* popup = self.Get())
                    popup->OnClaimButtonClicked();
            })
            .BindTo(*button);
    if (platform::Image* image = piggy.Get(); image && !piggySprites.empty())
        image->SetSprite(piggySprites.front());
}

// With three sprites, taps one and two show sprites 1 and 2, and the third tap breaks the piggy.
// With one sprite or none the first tap breaks it.
void PiggyBankClaimPopup::OnClaimButtonClicked() {
    if (!_isActive)
        return;
    _currentSpriteIndex += 1;
    platform::Image* image = piggy.Get();
    if (_currentSpriteIndex < static_cast<int>(piggySprites.size())) {
        if (image) {
            image->SetSprite(piggySprites[static_cast<std::size_t>(_currentSpriteIndex)]);
            // Undoes the running shake before the next begins, so quick taps do not start from a
            // tilted piggy.
            if (_tween.IsActive())
                _tween.Rewind();
            _tween = platform::TweenShakeRotation(
                         image->transform(), 0.15f,
                         static_cast<float>(platform::Random::Range(-20, 20)), 10, 90, true)
                         .SetOwner(this);
        }
        return;
    }
    // Cleared before the payout, so further taps return at the top and cannot ask for the gems
    // again.
    _isActive = false;
    if (image)
        image->gameObject()->SetActive(false);
    if (platform::GameObject* burst = particle.Get())
        burst->SetActive(true);
    platform::Ref<PiggyBankService> bank = Kesto::GetService<PiggyBankService>();
    platform::Ref<PiggyBankClaimPopup> self(this);
    // Shared by the payout and the timer, either of which may run it after the popup is gone; the
    // reference is then null and nothing happens.
    auto close = [self] {
        if (PiggyBankClaimPopup* popup = self.Get())
            popup->Disappear();
    };
    // A refused payout pays nothing and calls nothing back: the popup closes all the same.
    if (!bank || !bank->TransferGemsToThePlayer(image ? image->transform() : transform(), close)) {
        Disappear();
        return;
    }
    // Nor does the screen wait for ever on a flight nobody lands.
    platform::Tweens::DelayedCall(*this, kCloseTimeoutSeconds, close);
}

}  // namespace game
