// The pool of gameplay targets, a service of the main scene that outlives every game
// scene: it hands out a free target of the asked kind, making one from its template
// when none is free, and takes them all back before the game scene is reloaded.
#pragma once

#include <vector>

#include "game/foundation/player/target_type.h"
#include "game/foundation/scenes/i_target_pool.h"
#include "game/foundation/services/base_service.h"
#include "platform/core/object.h"
#include "platform/core/template.h"

namespace game {

class TargetBase;

class TargetPoolService final : public BaseService<TargetPoolService>, public ITargetPool {
  public:
    // Every target instance the pool ever made.
    std::vector<platform::Ref<TargetBase>> targets;

    platform::Template targetStandardTemplate;
    platform::Template targetBreakableIceTemplate;
    platform::Template targetBreakableWoodTemplate;
    platform::Template targetBreakableRockTemplate;
    platform::Template targetBreakableIronTemplate;

    // The first free target of the kind (a breakable of kind bType), else a new one;
    // null for any other type.
    TargetBase* GetTarget(TargetType type, int bType);
    // A new target from the kind's template, kept in targets.
    TargetBase* SpawnTarget(TargetType type, int bType);
    // The template SpawnTarget uses: breakables by kind 1 to 4, anything else standard.
    const platform::Template& GetBaseByType(TargetType type, int bType) const;

    // Every pooled target is cleaned up (which switches it off) and put back under the
    // pool.
    void CleanupAllTargets() override;

    // The templates of the targets view.
    void UseDefaultTemplates();
};

}  // namespace game
