// The services object of the main scene: one object holding the core game services,
// given their dependencies before any of them comes alive.
#pragma once

#include "game/foundation/services/service_dependencies.h"
#include "platform/core/game_object.h"

namespace game {

// Builds "Services" in the scene being built (else the active one) with the game's core
// services (data, score, scenes, application, quality, sound and music) and the named
// sound and music objects; they start in execution order once the object is complete.
platform::GameObject* BuildCoreServices(const ServiceDependencies& dependencies = {});

}  // namespace game
