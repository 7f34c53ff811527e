// Game state that the design keeps static (the service registry, the save store, a few
// flags), held per world: every new world, in a test or after a restart, starts afresh.
#pragma once

#include "platform/core/world.h"
#include "platform/core/world_service.h"

namespace game {

// Tag tells apart two statics of the same value type.
template <class T, class Tag = T>
class WorldStatic {
  public:
    // The current world's value, made on first use.
    static T& Get() { return platform::World::Current().Service<Holder>().value; }
    // The value when the current world has one; never creates it. Used on paths that
    // run while a world is being torn down.
    static T* TryGet() {
        platform::World* world = platform::World::TryCurrent();
        if (!world)
            return nullptr;
        Holder* holder = world->FindService<Holder>();
        return holder ? &holder->value : nullptr;
    }
    // Back to a fresh value (tests).
    static void Reset() {
        if (T* value = TryGet())
            *value = T{};
    }

  private:
    struct Holder final : platform::WorldService {
        T value{};
    };
};

}  // namespace game
