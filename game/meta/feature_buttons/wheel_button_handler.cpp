/*
 * Lights the wheel button's dot while the ticket balance is above zero and opens the wheel's popup
 * on a tap. The watch polls HasTicket and reports only a changed answer: going from 0 tickets to 1
 * lights the dot, going from 1 to 2 reports nothing.
 */
#include "game/meta/feature_buttons/wheel_button_handler.h"

#include "game/foundation/services/kesto.h"
#include "game/meta/economy/currency_service.h"
#include "game/meta/economy/kesto_currency.h"
#include "game/meta/fortune_wheel/spin_wheel_popup.h"
#include "game/ui/popups/popup_service.h"
#include "platform/core/log.h"
#include "platform/reactive/value_observers.h"

namespace game {

void WheelButtonHandler::WatchAvailability() {
    platform::Ref<WheelButtonHandler> self(this);
    dotWatch = platform::ValueObservers::EveryValueChanged<bool>(
        this,
        [self] {
            WheelButtonHandler* button = self.Get();
            return button && button->HasTicket();
        },
        [self](const bool& available) {
            if (WheelButtonHandler* button = self.Get())
                button->OnAvailabilityChange(available);
        });
}

bool WheelButtonHandler::HasTicket() {
    // The watch calls this again and again, so the service is looked up once and kept.
    if (!_currencyService)
        _currencyService = Kesto::GetService<CurrencyService>();
    CurrencyService* currencies = _currencyService.Get();
    KestoCurrency* tickets =
        currencies ? currencies->GetCurrency(CurrencyService::SkipItTickets) : nullptr;
    // No service or no wallet counts as no ticket.
    return tickets && tickets->Currency() > 0;
}

void WheelButtonHandler::OnWheelButtonClick() {
    platform::Ref<PopupService> popups = Kesto::GetService<PopupService>();
    if (!popups || !popups->Show<SpinWheelPopup>())
        platform::Log::Error("WheelButtonHandler: no fortune-wheel popup to show");
}

}  // namespace game
