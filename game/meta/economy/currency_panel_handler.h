// The on-screen counter of one currency: its balance as a number that counts up over a
// second, a background fitted to the text, and the target of that currency's flying
// reward pieces while it is the counter shown last.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/meta/economy/currency_scriptable.h"
#include "game/meta/economy/flow/distorted_movement_settings.h"
#include "game/ui/panels/base_panel.h"
#include "platform/async/routine.h"
#include "platform/core/connection.h"
#include "platform/core/math.h"

namespace platform {
class Image;
class RectTransform;
class Text;
}  // namespace platform

namespace game {

class CurrencyService;
class KestoCurrency;
class KestoFlowHandler;

class CurrencyPanelHandler : public BasePanel {
  public:
    static constexpr float CountUpSeconds = 1.0f;

    // --- set by the view builder ---
    std::shared_ptr<const CurrencyScriptable> currencyScriptable;
    platform::Ref<platform::Text> currencyText;
    platform::Ref<platform::Image> currencyIcon;  // also the flight target
    platform::Ref<platform::RectTransform> backgroundRect;
    float backgroundWidthModifier = 0;  // added to the text width

    // The counter text of a value: abbreviated, grouped or a bare integer, then the
    // currency's special format when it has one.
    static std::string FormatCurrency(const CurrencyScriptable& currency, double value);

    double ShownCurrency() const { return shownCurrency; }
    double AnimatingCurrency() const { return animatingCurrency; }
    bool IsCounting() const { return currentRoutine.IsRunning(); }
    KestoCurrency* Currency() const;
    KestoFlowHandler* FlowHandler();

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void PreAppear() override;
    void PreDisappear() override;
    void Update() override;
    void LateUpdate() override;

  private:
    static platform::Routine CountUp(platform::Ref<CurrencyPanelHandler> self, double from,
                                     double to);
    void Unsubscribe();
    void OnVisibleCurrencyUpdate(double delta, bool isInstant);
    void OnKestoReach(double value);
    void OnKestoFlow(double delta, platform::Vector2 senderPos, std::function<void()> onComplete,
                     std::shared_ptr<DistortedMovementSettings> movementSettingsOverride,
                     std::uint32_t kestoFlowOverride);
    void SettleCountUp();
    void ShowValue(double value);

    platform::Ref<CurrencyService> service;
    KestoCurrency* currency = nullptr;
    platform::Ref<KestoFlowHandler> flowHandler;
    platform::RoutineHandle currentRoutine;
    double shownCurrency = 0;
    double animatingCurrency = 0;
    bool isInitialized = false;
    bool isSubscribed = false;
    bool fitBackground = false;
    platform::Connection visibleConnection;
    platform::Connection reachConnection;
    std::uint64_t flowToken = 0;
};

}  // namespace game
