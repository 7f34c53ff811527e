// The piggy bank's amounts: its fill, the claimable mark and the capacity, and, once the
// claimable amount is in, the way to crack it open.
#pragma once

#include "game/ui/buttons/base_button.h"
#include "game/ui/popups/base_popup.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace game {

class PiggyBankService;

class PiggyBankPopup final : public BasePopup {
  public:
    // --- set by the template ---
    platform::Ref<BaseButton> noThanksButton;
    platform::Ref<BaseButton> claimButton;  // opens the payout; shown while claimable
    platform::Ref<platform::Text> currentGemAmountText;
    platform::Ref<platform::Text> maxGemAmountText;
    platform::Ref<platform::Text> enoughGemAmountText;
    platform::Ref<platform::RectTransform> locatorEnough;
    platform::Ref<platform::Image> filler;
    platform::Ref<platform::Image> piggyImage;

    float EnoughGemAmount = 0;
    float MaxGemAmount = 0;
    float CurrentGemAmount = 0;

  protected:
    void Initialize() override;
    void PreAppear() override;

  private:
    void SetVisuals();
    void OnClaimButtonClicked();

    platform::Ref<PiggyBankService> bank;
};

}  // namespace game
