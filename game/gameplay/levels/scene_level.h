// A level played in a scene of its own, stacked above the game scene.
#pragma once

#include <string>

#include "game/gameplay/levels/level_base.h"

namespace game {

class SceneLevel : public LevelBase {
  public:
    static constexpr int kSceneOrder = 1;

    const std::string& Scene() const { return scene; }

    // Loads the scene at stack order 1 behind the loading panel.
    void LoadLevel() override;
    // Loads no scene at order 1, which unloads every scene stacked there or above.
    void UnloadLevel() override;

    std::string scene;  // the scene's path in the build; empty: plays in the current scene
};

}  // namespace game
