// Reuses instances of object templates: Spawn hands out an inactive instance (or makes
// a new one when none is free), Despawn takes it back. Free instances wait, inactive,
// under a pool object that survives scene loads. One pool per world.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/core/template.h"
#include "platform/core/world_service.h"

namespace platform {

class World;

class ObjectPool final : public WorldService {
  public:
    explicit ObjectPool(World& world);

    // The current world's pool.
    static ObjectPool& Current();

    // An instance of the template, active, under the parent (local values kept) or at the
    // root of the active scene. IPoolable components in its tree get OnSpawn. Templates
    // are told apart by name: a template without a name cannot be pooled (nullptr).
    GameObject* Spawn(const Template& tmpl, Transform* parent = nullptr);
    template <class T>
    T* Spawn(const Template& tmpl, Transform* parent = nullptr);

    // Takes a spawned instance back: OnDespawn, then inactive under the pool. An object
    // the pool did not hand out is destroyed instead (with a warning); a second despawn
    // of the same instance is ignored.
    void Despawn(GameObject* go);
    // Takes back every instance that is out, in the order they were handed out.
    void DespawnAll();

    // Makes free instances ahead of need so that later spawns do not build.
    void Prewarm(const Template& tmpl, std::size_t count);

    bool IsSpawned(const GameObject* go) const;
    std::size_t SpawnedCount(const std::string& templateName) const;
    std::size_t FreeCount(const std::string& templateName) const;
    std::size_t SpawnedCount() const;

    void OnWorldShutdown() override;

  private:
    struct Entry {
        Ref<GameObject> object;
        std::string templateName;
        bool spawned = false;
        std::uint64_t spawnSeq = 0;
    };
    Transform* Root();
    Entry* Find(const GameObject* go);
    const Entry* Find(const GameObject* go) const;
    void Prune();
    GameObject* Build(const Template& tmpl);
    static void NotifySpawn(GameObject* go);
    static void NotifyDespawn(GameObject* go);

    World& world_;
    Ref<GameObject> root_;
    std::vector<Entry> entries_;
    std::uint64_t nextSeq_ = 0;
};

template <class T>
T* ObjectPool::Spawn(const Template& tmpl, Transform* parent) {
    GameObject* go = Spawn(tmpl, parent);
    return go ? go->template GetComponent<T>() : nullptr;
}

}  // namespace platform
