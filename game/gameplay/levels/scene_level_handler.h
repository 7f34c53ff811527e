// The framework's minimal level handler: plays a SceneLevel and only logs its steps.
#pragma once

#include "game/gameplay/levels/level_handler_base.h"
#include "game/gameplay/levels/scene_level.h"

namespace game {

class SceneLevelHandler : public LevelHandlerBase<SceneLevel> {
  protected:
    void Init() override;
    void LevelStarted() override;
    void LevelCompleted(bool isFail) override;
};

}  // namespace game
