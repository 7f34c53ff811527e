#include "game/meta/feature_buttons/chest_meta_button_handler.h"

#include "game/foundation/services/kesto.h"
#include "game/meta/economy/currency_service.h"
#include "game/meta/economy/kesto_currency.h"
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
    return keys && keys->Currency() >= kKeysToOpen;
}

void ChestMetaButtonHandler::OnShopButtonClick() {
    platform::Log::Error("ChestMetaButtonHandler: the chest's popup is not in this build");
}

}  // namespace game
