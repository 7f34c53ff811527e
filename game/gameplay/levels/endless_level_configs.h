// The gameplay config record asset, fed by the section "EndlessLevelConfigsData" of the
// remote configuration; its JSON-text tables are read and checked as each section comes.
#pragma once

#include "framework/config/vantix_config_wrapper.h"
#include "game/foundation/config/i_free_spin_settings.h"
#include "game/foundation/config/i_reward_multipliers.h"
#include "game/foundation/config/i_skin_configs.h"
#include "game/foundation/player/i_level_list_source.h"
#include "game/gameplay/levels/endless_level_configs_data.h"

namespace game {

class EndlessLevelConfigs final : public framework::VantixConfigWrapper<EndlessLevelConfigsData>,
                                  public ILevelListSource,
                                  public IRewardMultipliers,
                                  public IFreeSpinSettings,
                                  public ISkinConfigs {
  public:
    using VantixConfigWrapper::VantixConfigWrapper;
    // What the player's data service reads.
    bool IsClassicEndlessDefault() const override { return data.isClassicEndlessDefault; }
    std::vector<LevelSettings> LevelListSettings() const override {
        return data.LevelListSettings();
    }
    // What the meta screens' rewarded claims multiply by.
    int TaskMultiplier() const override { return data.TaskMultiplier(); }
    int DailyMultiplier() const override { return data.DailyMultiplier(); }
    // What the free-spin screens read.
    int SpinIntervalInSeconds() const override { return data.SpinIntervalInSeconds(); }
    float SpinWinPercentage() const override { return data.SpinWinPercentage(); }
    // What the skins and the shop read.
    int SkinGemCost() const override { return data.SkinGemCost(); }
    int ScoreToUnlockSkin() const override { return data.ScoreToUnlockSkin(); }
    bool IsScoreUnlockEnabled() const override { return data.IsScoreUnlockEnabled(); }
    std::vector<float> SkinBasicPrices() const override { return data.SkinBasicPriceSettings(); }
    std::string_view RuleName() const override { return "EndlessLevel Configs"; }
    std::string_view ConfigName() const override { return "EndlessLevelConfigsData"; }

  protected:
    // The tables are read once per configuration, keeping the last good ones.
    void OnDataLoaded(const EndlessLevelConfigsData& previous) override {
        data.AdoptTables(previous);
    }
};

}  // namespace game
