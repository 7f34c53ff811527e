// Test support: a remote-config record that hands the data service a level list and the
// classic-endless default, as the run configuration does, without the gameplay record.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "framework/config/i_configurable.h"
#include "framework/config/vantix_config.h"
#include "game/foundation/player/i_level_list_source.h"
#include "game/foundation/services/service_dependencies.h"

namespace game::testing {

class FakeLevelListRecord final : public framework::VantixConfig, public ILevelListSource {
  public:
    bool classicEndlessDefault = false;
    std::vector<LevelSettings> levels;

    std::string_view RuleName() const override { return "Fake level list"; }
    std::string_view ConfigName() const override { return "FakeLevelListData"; }
    const framework::IConfigurable& ConfigData() const override { return data_; }
    void SetConfigData(const framework::IConfigurable&) override {}

    bool IsClassicEndlessDefault() const override { return classicEndlessDefault; }
    std::vector<LevelSettings> LevelListSettings() const override { return levels; }

  private:
    struct Data final : framework::IConfigurable {};
    Data data_;
};

// Dependencies holding just the given records.
inline ServiceDependencies WithRecords(
    std::vector<std::shared_ptr<framework::VantixConfig>> records) {
    ServiceDependencies d;
    d.records = std::move(records);
    return d;
}

}  // namespace game::testing
