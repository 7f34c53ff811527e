// One wallet: the balance of one currency in the preferences, never below 0, with the
// events that counters and the flight of reward pieces listen to.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/meta/economy/currency_scriptable.h"
#include "game/meta/economy/flow/distorted_movement_settings.h"
#include "platform/core/math.h"
#include "platform/core/signal.h"

namespace game {

class KestoCurrency {
  public:
    static constexpr const char* CurrencyKey = "Kesto.CurrencyService.Currencies.";

    // The single handler of a flight: carries delta from senderPos (currency-canvas
    // space) to a counter. The settings may be null; a piece count of 0 lets the
    // counter choose.
    using KestoFlowHandler = std::function<void(
        double delta, platform::Vector2 senderPos, std::function<void()> onComplete,
        std::shared_ptr<DistortedMovementSettings> movementSettingsOverride,
        std::uint32_t kestoFlowOverride)>;

    explicit KestoCurrency(std::shared_ptr<const CurrencyScriptable> scriptable);

    const std::shared_ptr<const CurrencyScriptable>& Scriptable() const {
        return currencyScriptable;
    }
    const std::string& SaveKey() const { return saveKey; }

    // Read from the preferences at every access; 0 when absent. Storing clamps at 0 and
    // raises nothing.
    double Currency() const;
    void StoreCurrency(double value);

    // Stores max(amount, 0) and tells the counters the change that was stored, so an
    // overspend never shows a counter below the balance. Returns the stored balance.
    double SetCurrency(double amount, bool isInstant);
    double AddCurrency(double amount, bool isInstant);

    // The flight form: stores (unless fake) and raises only the flight, whose pieces tell
    // the counters as they land. Returns the stored balance.
    double SetCurrency(double amount, platform::Vector2 senderPos, std::function<void()> onComplete,
                       std::shared_ptr<DistortedMovementSettings> movementSettingsOverride,
                       std::uint32_t kestoFlowOverride, bool isFake);
    double AddCurrency(double amount, platform::Vector2 senderPos,
                       std::function<void()> onComplete = {},
                       std::shared_ptr<DistortedMovementSettings> movementSettingsOverride = {},
                       std::uint32_t kestoFlowOverride = 0, bool isFake = false);

    // A counter should move by delta, at once or with its count-up.
    platform::Sink<double, bool> OnVisibleCurrencyUpdate() {
        return visibleCurrencyUpdate.GetSink();
    }
    // The stored balance after a plain change.
    platform::Sink<double> OnCustomCurrencyUpdate() { return customCurrencyUpdate.GetSink(); }

    // A piece of a flight landed on a counter: every counter of this currency steps by
    // its value at once. Stores nothing: a flight stores its change when it starts.
    void ShowPieceArrival(double value);

    // One flight handler at a time: the counter shown last owns it. A handler token
    // lets an owner remove only its own handler.
    std::uint64_t SetKestoFlowHandler(KestoFlowHandler handler);
    void RemoveKestoFlowHandler(std::uint64_t token);
    bool HasKestoFlowHandler() const { return static_cast<bool>(flowHandler); }

  private:
    std::shared_ptr<const CurrencyScriptable> currencyScriptable;
    std::string saveKey;
    platform::Signal<double, bool> visibleCurrencyUpdate;
    platform::Signal<double> customCurrencyUpdate;
    KestoFlowHandler flowHandler;
    std::uint64_t flowHandlerToken = 0;
    std::uint64_t nextFlowHandlerToken = 0;
};

}  // namespace game
