/*
 * Carries out the run's wallet calls on the economy's currency objects. Each operation looks its
 * currency up afresh through Find and keeps no balance here. When the service or the currency is
 * absent, Find logs a warning, reads give 0 and changes do nothing.
 */
#include "app/currency_wallet.h"

#include "game/foundation/services/kesto.h"
#include "game/meta/economy/currency_service.h"
#include "game/meta/economy/kesto_currency.h"
#include "platform/core/log.h"

namespace app {
namespace {

game::KestoCurrency* Find(int currency) {
    platform::Ref<game::CurrencyService> service = game::Kesto::GetService<game::CurrencyService>();
    game::KestoCurrency* found = service ? service->GetCurrency(currency) : nullptr;
    if (!found)
        platform::Log::Warning("The run's wallet has no currency " + std::to_string(currency));
    return found;
}

// Lives as long as the program, so the pointer Install registers doesn't dangle when that call
// returns.
CurrencyWallet gWallet;

}  // namespace

double CurrencyWallet::Balance(int currency) const {
    game::KestoCurrency* c = Find(currency);
    return c ? c->Currency() : 0;
}

void CurrencyWallet::Add(int currency, double amount, platform::Vector2 from, int flowOverride) {
    game::KestoCurrency* c = Find(currency);
    if (!c)
        return;
    // A flow override alone is enough to leave the plain path, even with the source at 0, 0.
    if (flowOverride == 0 && from.x == 0 && from.y == 0)
        c->AddCurrency(amount, false);
    else
        c->AddCurrency(amount, from, {}, {}, static_cast<std::uint32_t>(flowOverride));
}

void CurrencyWallet::SetBalance(int currency, double amount) {
    if (game::KestoCurrency* c = Find(currency))
        c->SetCurrency(amount, true);
}

void CurrencyWallet::Install() {
    game::RunWallet::Register(&gWallet);
}

}  // namespace app
