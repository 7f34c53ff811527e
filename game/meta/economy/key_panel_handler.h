// The key row: one image per key slot, lit for each key held, and the target of the
// key pieces while it is the row shown last. Stays hidden while the chest is locked.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/meta/economy/currency_scriptable.h"
#include "game/meta/economy/flow/distorted_movement_settings.h"
#include "game/ui/panels/base_panel.h"
#include "platform/core/connection.h"
#include "platform/core/math.h"

namespace platform {
class Image;
}

namespace game {

class CurrencyService;
class KestoCurrency;
class KestoFlowHandler;

class KeyPanelHandler : public BasePanel {
  public:
    // Whether a feature is open; the row asks for "chest". Unset: every feature is open.
    using FeatureGate = std::function<bool(std::string_view feature)>;
    static void SetFeatureGate(FeatureGate gate);

    // --- set by the view builder ---
    std::shared_ptr<const CurrencyScriptable> currencyScriptable;
    platform::Ref<platform::Image> currencyIcon;
    std::vector<platform::Ref<platform::Image>> keys;
    std::string keyOff = "key";
    std::string keyOn = "key";
    platform::Color keyOffColor{1, 1, 1, 0.25f};
    platform::Color keyOnColor{1, 1, 1, 1};

    // A key piece is in flight (shared by every row).
    static bool HasMovingKey();

    // Slot i is lit when i < amount.
    void SetImages(int amount);
    KestoCurrency* Currency() const;
    KestoFlowHandler* FlowHandler();

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void PreAppear() override;
    void PreDisappear() override;

  private:
    void Unsubscribe();
    void Redraw();
    void OnKestoReach(double value);
    void OnKestoFlow(double delta, platform::Vector2 senderPos, std::function<void()> onComplete,
                     std::shared_ptr<DistortedMovementSettings> movementSettingsOverride,
                     std::uint32_t kestoFlowOverride);

    platform::Ref<CurrencyService> service;
    KestoCurrency* currency = nullptr;
    platform::Ref<KestoFlowHandler> flowHandler;
    bool isInitialized = false;
    bool isSubscribed = false;
    platform::Connection customConnection;
    platform::Connection reachConnection;
    std::uint64_t flowToken = 0;
};

}  // namespace game
