/*
 * Builds one wallet per currency definition and finds it by index, key or definition. The returned
 * pointers are owned by the service.
 */
#include "game/meta/economy/currency_service.h"
#include "game/meta/economy/currency_section.h"

namespace game {

void CurrencyService::Initialize() {
    // Running this again destroys the earlier wallets, so pointers obtained before are no longer
    // valid.
    currencies.clear();
    for (const auto& scriptable : Settings()->Section<CurrencySection>().currencyScriptables)
        currencies.push_back(std::make_unique<KestoCurrency>(scriptable));
}

KestoCurrency* CurrencyService::GetCurrency(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= currencies.size())
        return nullptr;
    return currencies[static_cast<std::size_t>(index)].get();
}

KestoCurrency* CurrencyService::GetCurrency(std::string_view key) {
    for (auto& c : currencies)
        if (c->Scriptable() && c->Scriptable()->key == key)
            return c.get();
    return nullptr;
}

KestoCurrency* CurrencyService::GetCurrency(const CurrencyScriptable* scriptable) {
    if (!scriptable)
        return nullptr;
    // Compares addresses, not contents: a copy of a definition with the same key finds nothing.
    for (auto& c : currencies)
        if (c->Scriptable().get() == scriptable)
            return c.get();
    return nullptr;
}

}  // namespace game
