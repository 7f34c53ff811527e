// The skin shop's button on the meta screen: open from the "skins" unlock, with a dot
// while a locked skin can be bought with the gems held, and the shop on a tap.
#pragma once

#include <string_view>

#include "game/meta/feature_buttons/button_handler_base.h"
#include "platform/core/connection.h"

namespace game {

class UnlockableService;

class ShopButtonHandler final : public ButtonHandlerBase {
  public:
    static constexpr std::string_view kFeatureId = "skins";

    std::string_view FeatureId() const override { return kFeatureId; }
    void OnButtonClick() override { OnShopButtonClick(); }
    void OnShopButtonClick();

  protected:
    void WatchAvailability() override;
    void Start() override;

  private:
    platform::Ref<UnlockableService> service;
    platform::Connection gemAvailability;
    platform::Connection gemWatch;
};

}  // namespace game
