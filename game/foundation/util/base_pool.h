// Base of pooled scene components: the pool's spawn and despawn notices run the
// subclass hook and an optional callback, the hook first on spawn and last on despawn,
// so a callback always sees the instance in its spawned state.
#pragma once

#include <functional>

#include "platform/core/component.h"
#include "platform/core/poolable.h"

namespace game {

class BasePool : public platform::Component, public platform::IPoolable {
  public:
    std::function<void()> OnSpawnEvent;    // may be empty
    std::function<void()> OnDespawnEvent;  // may be empty

    void OnSpawn() final;
    void OnDespawn() final;

  protected:
    virtual void OnDespawned() = 0;
    virtual void OnSpawned() = 0;
};

}  // namespace game
