// The key chest's button on the meta screen: open from the "chest" unlock, with a dot
// once the player holds the three keys that open the chest, and the chest's popup on a
// tap.
#pragma once

#include <string_view>

#include "game/meta/feature_buttons/button_handler_base.h"

namespace game {

class CurrencyService;

class ChestMetaButtonHandler final : public ButtonHandlerBase {
  public:
    static constexpr std::string_view kFeatureId = "chest";
    static constexpr double kKeysToOpen = 3;

    std::string_view FeatureId() const override { return kFeatureId; }
    void OnButtonClick() override { OnShopButtonClick(); }
    void OnShopButtonClick();
    // The dot's rule: enough keys for the chest.
    bool HasEnoughKeys();

  protected:
    void WatchAvailability() override;

  private:
    platform::Connection dotWatch;
    platform::Ref<CurrencyService> _currencyService;
};

}  // namespace game
