// Decides which level set the game plays: a set generated from a JSON list of level ids
// that comes with the remote configuration, else the fallback set, else the pool of
// every authored level.
#pragma once

#include <memory>
#include <string>

#include "game/gameplay/levels/level_set.h"

namespace game {

class LevelSetup {
  public:
    using IDContainer = LevelSet::IDContainer;
    // The developer options' switch that plays the pool set whatever the JSON says.
    static constexpr const char* kForcePoolSetKey = "ForcePoolSetKey";
    // The standard setup's coded game setup: a name, not a level list.
    static constexpr const char* kDefaultSetupName = "default";

    // The set to play, evaluated at every access.
    std::shared_ptr<LevelSet> Set();
    // On only for a stored 1.
    static bool ForcePoolSet();
    static void SetForcePoolSet(bool value);

    // A new set with the levels of levelSetToUse named by the JSON, in its order; none
    // when there is nothing to build from, the JSON is the default setup's name or it is
    // not a level list.
    static std::shared_ptr<LevelSet> GenerateLevelSet(
        const std::shared_ptr<LevelSet>& levelSetToUse, const std::string& jsonToUse);
    void SetLevelSetupJson(std::string newLevelSetupJson) {
        levelSetupJson = std::move(newLevelSetupJson);
    }
    const std::string& LevelSetupJson() const { return levelSetupJson; }

    std::shared_ptr<LevelSet> poolSet;
    std::shared_ptr<LevelSet> fallbackSet;
    std::shared_ptr<LevelSet> targetSet;  // authoring only

  private:
    std::string levelSetupJson;
    // Kept once built, also when empty; a failed build is tried again at the next access.
    std::shared_ptr<LevelSet> generatedSet;
};

}  // namespace game
