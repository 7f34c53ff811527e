// The pool of gameplay targets, which lives with the main scene and outlives every game
// scene. For now it only keeps the instances handed to it and takes them back before a
// reload of the game scene; spawning by target type comes with the gameplay.
#pragma once

#include <vector>

#include "game/foundation/services/base_service.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

namespace game {

class TargetPoolService final : public BaseService<TargetPoolService> {
  public:
    // Every target instance the pool ever made.
    std::vector<platform::Ref<platform::GameObject>> targets;

    // Each live target is switched off and put back under the pool, so it survives the
    // unload of the scene it was playing in.
    void CleanupAllTargets();
};

}  // namespace game
