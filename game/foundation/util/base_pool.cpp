/*
 * Runs the subclass hooks, and the callbacks only if set: calling an empty std::function throws.
 */
#include "game/foundation/util/base_pool.h"

namespace game {

void BasePool::OnSpawn() {
    OnSpawned();
    if (OnSpawnEvent)
        OnSpawnEvent();
}

void BasePool::OnDespawn() {
    if (OnDespawnEvent)
        OnDespawnEvent();
    OnDespawned();
}

}  // namespace game
