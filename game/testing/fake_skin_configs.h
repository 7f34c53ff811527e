// Test support: a remote-config record with the skin economy's values, as the run
// configuration hands them, without the gameplay record.
#pragma once

#include <string_view>
#include <vector>

#include "framework/config/i_configurable.h"
#include "framework/config/vantix_config.h"
#include "game/foundation/config/i_skin_configs.h"

namespace game::testing {

// Serves the skin economy's values from public fields that a test fills in, both as a
// configuration record and through the skin interface. The getters read the fields on each call,
// so a later change shows at the next read.
class FakeSkinConfigs final : public framework::VantixConfig, public ISkinConfigs {
  public:
    int skinGemCost = 0;
    int scoreToUnlockSkin = 0;
    bool isScoreUnlockEnabled = true;
    std::vector<float> prices;

    std::string_view RuleName() const override { return "Fake skin configs"; }
    std::string_view ConfigName() const override { return "FakeSkinConfigsData"; }
    const framework::IConfigurable& ConfigData() const override { return data_; }
    // Ignores what it is given, so incoming configuration data cannot overwrite the test's values.
    void SetConfigData(const framework::IConfigurable&) override {}

    int SkinGemCost() const override { return skinGemCost; }
    int ScoreToUnlockSkin() const override { return scoreToUnlockSkin; }
    bool IsScoreUnlockEnabled() const override { return isScoreUnlockEnabled; }
    std::vector<float> SkinBasicPrices() const override { return prices; }

  private:
    // Empty, there only because ConfigData must return a reference to something.
    struct Data final : framework::IConfigurable {};
    Data data_;
};

}  // namespace game::testing
