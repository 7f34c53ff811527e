// The game scene's run services: the scene context with the scene's signals, the game
// state, level and difficulty services; the current level brings its own handler.
#pragma once

#include <memory>

#include "platform/core/game_object.h"

namespace game {

class LevelSetup;

class GameStateView {
  public:
    static constexpr const char* kServicesName = "GameplayServices";

    // Builds in the scene being built (else the active one); the services come alive
    // once the construction ends, after the context has injected them.
    static platform::GameObject* Build(std::shared_ptr<LevelSetup> setup = nullptr);
};

}  // namespace game
