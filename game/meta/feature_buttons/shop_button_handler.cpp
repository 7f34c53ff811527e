/*
 * Keeps the skin shop button's dot in line with whether a gem skin can be bought, and opens the
 * shop on a tap. The unlockable service's own signal and a watch on the gem balance both end in
 * OnAvailabilityChange. Both callbacks hold a reference they check first, so a late call on a
 * destroyed button does nothing.
 */
#include "game/meta/feature_buttons/shop_button_handler.h"

#include "game/foundation/services/kesto.h"
#include "game/meta/economy/currency_service.h"
#include "game/meta/economy/kesto_currency.h"
#include "game/meta/shop/shop_popup.h"
#include "game/meta/unlockables/unlockable_service.h"
#include "game/ui/popups/popup_service.h"
#include "platform/core/log.h"
#include "platform/reactive/value_observers.h"

namespace game {

void ShopButtonHandler::WatchAvailability() {
    // Makes repeated calls harmless. If the service was missing the first time nothing got
    // connected, and a later call tries again.
    if (gemAvailability.IsConnected())
        return;
    if (!service)
        service = Kesto::GetService<UnlockableService>();
    UnlockableService* unlockables = service.Get();
    if (!unlockables)
        return;
    platform::Ref<ShopButtonHandler> self(this);
    gemAvailability =
        unlockables->OnUnlockableGemAvailabilityChange().Connect([self](bool available) {
            if (ShopButtonHandler* button = self.Get())
                button->OnAvailabilityChange(available);
        });
    // The service tells after unlocks; a change of the gems held changes the answer too.
    gemWatch = platform::ValueObservers::EveryValueChanged<double>(
        this,
        [] {
            platform::Ref<CurrencyService> currencies = Kesto::GetService<CurrencyService>();
            KestoCurrency* gems =
                currencies ? currencies->GetCurrency(CurrencyService::Gems) : nullptr;
            // A missing service or wallet reads as zero gems.
            return gems ? gems->Currency() : 0.0;
        },
        [self](const double&) {
            ShopButtonHandler* button = self.Get();
            UnlockableService* unlockables = button ? button->service.Get() : nullptr;
            // The balance is only the trigger; the service gives the answer, so the price rule
            // stays in one place.
            if (unlockables)
                button->OnAvailabilityChange(unlockables->HasAvailableUnlockableWithGem());
        });
}

void ShopButtonHandler::Start() {
    ButtonHandlerBase::Start();
    WatchAvailability();
}

void ShopButtonHandler::OnShopButtonClick() {
    PopupService* popups = Popups();
    if (!popups || !popups->Show<ShopPopup>())
        platform::Log::Error("ShopButtonHandler: the skin shop's popup is not in this build");
}

}  // namespace game
