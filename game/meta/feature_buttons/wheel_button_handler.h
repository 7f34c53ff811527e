// The fortune wheel's button on the meta screen: open from the "spin" unlock, with a dot
// while the player holds a skip-it ticket, and the wheel's popup on a tap.
#pragma once

#include <string_view>

#include "game/meta/feature_buttons/button_handler_base.h"

namespace game {

class CurrencyService;

class WheelButtonHandler final : public ButtonHandlerBase {
  public:
    static constexpr std::string_view kFeatureId = "spin";

    std::string_view FeatureId() const override { return kFeatureId; }
    void OnButtonClick() override { OnWheelButtonClick(); }
    void OnWheelButtonClick();
    // The dot's rule: a ticket is held.
    bool HasTicket();

  protected:
    void WatchAvailability() override;

  private:
    platform::Connection dotWatch;
    platform::Ref<CurrencyService> _currencyService;
};

}  // namespace game
