/*
 * Keeps one currency's balance as text in the preferences and reports changes in one of two ways.
 * The short overloads emit signals at once; the long ones emit none and pass the change to a flow
 * handler that plays the pieces. The balance is read from storage each time, so no cached copy can
 * go stale.
 */
#include "game/meta/economy/kesto_currency.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/foundation/save/preference_text.h"
#include "platform/storage/preferences.h"

namespace game {

// The key reads the member because the argument has already been moved from. Without a scriptable
// the key is just the prefix.
KestoCurrency::KestoCurrency(std::shared_ptr<const CurrencyScriptable> scriptable)
    : currencyScriptable(std::move(scriptable)),
      saveKey(
          fmt::format("{0}{1}", CurrencyKey, currencyScriptable ? currencyScriptable->key : "")) {}

double KestoCurrency::Currency() const {
    return PreferenceText::GetDouble(saveKey, 0);
}

// Negative balances are stored as 0.
void KestoCurrency::StoreCurrency(double value) {
    platform::Preferences::SetString(saveKey, PreferenceText::FromDouble(std::max(value, 0.0)));
}

double KestoCurrency::SetCurrency(double amount, bool isInstant) {
    const double old = Currency();
    StoreCurrency(amount);
    // Read back so that the reported change is the real one: setting -20 on a balance of 30 stores
    // 0 and emits -30.
    const double stored = Currency();
    visibleCurrencyUpdate.Emit(stored - old, isInstant);
    customCurrencyUpdate.Emit(stored);
    return stored;
}

void KestoCurrency::ShowPieceArrival(double value) {
    visibleCurrencyUpdate.Emit(value, true);
}

double KestoCurrency::AddCurrency(double amount, bool isInstant) {
    return SetCurrency(Currency() + amount, isInstant);
}

// Real flights store the balance before any piece moves. A fake one, asked for 150 on a balance of
// 100, sends 50 to the handler and still returns 100. Without a handler onComplete is not called.
double KestoCurrency::SetCurrency(
    double amount, platform::Vector2 senderPos, std::function<void()> onComplete,
    std::shared_ptr<DistortedMovementSettings> movementSettingsOverride,
    std::uint32_t kestoFlowOverride, bool isFake) {
    const double old = Currency();
    if (!isFake)
        StoreCurrency(amount);
    // A fake flight only plays the pieces: it carries the requested change.
    const double delta = isFake ? amount - old : Currency() - old;
    if (flowHandler) {
        KestoFlowHandler handler = flowHandler;  // the handler may replace itself
        handler(delta, senderPos, std::move(onComplete), std::move(movementSettingsOverride),
                kestoFlowOverride);
    }
    return Currency();
}

double KestoCurrency::AddCurrency(
    double amount, platform::Vector2 senderPos, std::function<void()> onComplete,
    std::shared_ptr<DistortedMovementSettings> movementSettingsOverride,
    std::uint32_t kestoFlowOverride, bool isFake) {
    return SetCurrency(Currency() + amount, senderPos, std::move(onComplete),
                       std::move(movementSettingsOverride), kestoFlowOverride, isFake);
}

std::uint64_t KestoCurrency::SetKestoFlowHandler(KestoFlowHandler handler) {
    flowHandler = std::move(handler);
    flowHandlerToken = ++nextFlowHandlerToken;
    return flowHandlerToken;
}

// A token from a handler that has since been replaced no longer matches, so its late removal
// cannot clear the newer one.
void KestoCurrency::RemoveKestoFlowHandler(std::uint64_t token) {
    if (token != 0 && token == flowHandlerToken) {
        flowHandler = nullptr;
        flowHandlerToken = 0;
    }
}

}  // namespace game
