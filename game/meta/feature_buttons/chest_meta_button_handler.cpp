/*
 * Polls the key wallet for the dot and opens the chest popup on a tap. The watch compares a yes or
 * no and not the balance itself, so the base's OnAvailabilityChange hears of the limit being
 * crossed: going from 2 to 3 keys reports, going from 3 to 4 does not.
 */
#include "game/meta/feature_buttons/chest_meta_button_handler.h"

#include "game/foundation/services/kesto.h"
#include "game/meta/chest/chest_popup.h"
#include "game/meta/economy/currency_service.h"
#include "game/meta/economy/kesto_currency.h"
#include "game/ui/popups/popup_service.h"
#include "platform/core/log.h"
#include "platform/reactive/value_observers.h"

namespace game {

void ChestMetaButtonHandler::WatchAvailability() {
    platform::Ref<ChestMetaButtonHandler> self(this);
    dotWatch = platform::ValueObservers::EveryValueChanged<bool>(
        this,
        [self] {
            ChestMetaButtonHandler* button = self.Get();
            return button && button->HasEnoughKeys();
        },
        [self](const bool& available) {
            if (ChestMetaButtonHandler* button = self.Get())
                button->OnAvailabilityChange(available);
        });
}

bool ChestMetaButtonHandler::HasEnoughKeys() {
    if (!_currencyService)
        _currencyService = Kesto::GetService<CurrencyService>();
    CurrencyService* currencies = _currencyService.Get();
    KestoCurrency* keys = currencies ? currencies->GetCurrency(CurrencyService::Keys) : nullptr;
    // A missing service or wallet counts as too few keys. The limit itself is enough: 2 gives
    // false, 3 gives true.
    return keys && keys->Currency() >= kKeysToOpen;
}

void ChestMetaButtonHandler::OnShopButtonClick() {
    PopupService* popups = Popups();
    // Made first and shown after: the popup must know it was opened from here before it
    // appears, so its key refill asks the home screen's placement.
    platform::Ref<ChestPopup> popup =
        popups ? popups->Create<ChestPopup>() : platform::Ref<ChestPopup>();
    // Empty both when there is no popup service and when the popup could not be made.
    if (!popup) {
        platform::Log::Error("ChestMetaButtonHandler: no chest popup to show");
        return;
    }
    popup->IsAppearedFromUI = true;
    popup->Appear();
}

}  // namespace game
