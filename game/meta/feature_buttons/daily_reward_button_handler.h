// The daily reward's button on the meta screen: open from the "daily" unlock, with a dot
// while a gift waits to be claimed, and the daily reward's popup on a tap.
#pragma once

#include <string_view>

#include "game/meta/feature_buttons/button_handler_base.h"
#include "platform/core/connection.h"

namespace game {

class DailyRewardService;

class DailyRewardButtonHandler final : public ButtonHandlerBase {
  public:
    static constexpr std::string_view kFeatureId = "daily";

    std::string_view FeatureId() const override { return kFeatureId; }
    void OnButtonClick() override { OnShopButtonClick(); }
    void OnShopButtonClick();

  protected:
    void WatchAvailability() override;
    void Start() override;
    void OnDestroy() override;

  private:
    platform::Connection pending;
    platform::Ref<DailyRewardService> _dailyRewardService;
};

}  // namespace game
