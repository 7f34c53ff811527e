/*
 * Shows a snapshot of the bank and leads on to the payout popup. Initialize copies the three
 * amounts, wires both buttons and then calls SetVisuals, which draws from those copies. The
 * amounts are not watched, so gems added while the popup is open do not appear. PreAppear records
 * in the player data that the popup has been shown.
 */
#include "game/meta/piggy_bank/piggy_bank_popup.h"

#include <cmath>
#include <string>

#include "game/foundation/services/kesto.h"
#include "game/meta/piggy_bank/piggy_bank_claim_popup.h"
#include "game/meta/piggy_bank/piggy_bank_service.h"
#include "game/ui/popups/popup_service.h"

namespace game {
namespace {

// Cuts the fraction instead of rounding, so 30.7 reads "30" and a gem not yet complete is not
// counted.
std::string Whole(float value) {
    return std::to_string(static_cast<long long>(std::trunc(value)));
}

}  // namespace

void PiggyBankPopup::Initialize() {
    BasePopup::Initialize();
    bank = Kesto::GetService<PiggyBankService>();
    if (bank) {
        EnoughGemAmount = bank->ClaimableGemCount();
        MaxGemAmount = bank->MaxGemCount();
        CurrentGemAmount = bank->CurrentGems();
    }
    // The click handlers hold this reference and check it, as a click may outlive the popup.
    platform::Ref<PiggyBankPopup> self(this);
    if (BaseButton* button = noThanksButton.Get())
        button->OnPointerClickEvent()
            .Connect([self] {
                if (PiggyBankPopup* popup = self.Get())
                    popup->Disappear();
            })
            .BindTo(*button);
    if (BaseButton* button = claimButton.Get())
        button->OnPointerClickEvent()
            .Connect([self] {
                if (PiggyBankPopup* popup = self.Get())
                    popup->OnClaimButtonClicked();
            })
            .BindTo(*button);
    // Comes last because it reads the amounts copied above; without a bank they keep their zero
    // defaults.
    SetVisuals();
}

void PiggyBankPopup::SetVisuals() {
    if (platform::Image* image = piggyImage.Get(); image && bank)
        image->SetSprite(bank->GetPiggySprite());
    // No capacity, no bar to place the mark on: the mark stays away and the bar empty.
    const bool hasCapacity = MaxGemAmount > 0;
    if (platform::RectTransform* mark = locatorEnough.Get()) {
        mark->gameObject()->SetActive(hasCapacity);
        // The mark is placed within its direct parent, so that parent has to be as wide as the
        // bar. Without a parent rect the mark keeps its position.
        auto* parent =
            mark->transform()->parent()
                ? mark->transform()->parent()->gameObject()->GetComponent<platform::RectTransform>()
                : nullptr;
        if (hasCapacity && parent) {
            // FillOf gives a share from the left end, and half the width is taken off to measure
            // from the centre: 25 of 100 on a width of 400 gives 100 - 200 = -100.
            const float width = parent->rect().width;
            const float x =
                PiggyBankService::FillOf(EnoughGemAmount, MaxGemAmount) * width - width / 2;
            mark->SetAnchoredPosition({x, mark->anchoredPosition().y});
        }
    }
    if (platform::Text* text = currentGemAmountText.Get())
        text->SetText(Whole(CurrentGemAmount));
    if (platform::Text* text = maxGemAmountText.Get())
        text->SetText(Whole(MaxGemAmount));
    if (platform::Text* text = enoughGemAmountText.Get())
        text->SetText(Whole(EnoughGemAmount));
    if (platform::Image* bar = filler.Get())
        bar->SetFillAmount(PiggyBankService::FillOf(CurrentGemAmount, MaxGemAmount));
    // The amount is tested as well, so an empty bank offers no claim even if it reports itself
    // claimable.
    if (BaseButton* button = claimButton.Get())
        button->SetActive(bank && bank->IsClaimable() && CurrentGemAmount > 0);
}

void PiggyBankPopup::PreAppear() {
    BasePopup::PreAppear();
    if (platform::Ref<DataService> data = GetDataService())
        data->SetIsShownPiggyBankPopup(true);
}

// This popup starts to leave before the payout popup is requested; the gems are untouched until
// the piggy there is broken.
void PiggyBankPopup::OnClaimButtonClicked() {
    Disappear();
    if (platform::Ref<PopupService> popups = Kesto::GetService<PopupService>())
        popups->Show<PiggyBankClaimPopup>();
}

}  // namespace game
