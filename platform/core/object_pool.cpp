/*
 * Keeps one entry per built instance, holding a non-owning handle, the template's name and whether
 * the instance is out. Spawn drops dead entries, takes the first free one of that name or builds
 * one, then parents it, activates it and runs the spawn hooks. Despawn goes the opposite way:
 * hooks, deactivation, then back under the pool's root object. Activation and hooks run component
 * code that may destroy the instance or call the pool again, so handles are tested again after
 * such calls and entry pointers are not used past them.
 */
#include "platform/core/object_pool.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/poolable.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"

namespace platform {

ObjectPool::ObjectPool(World& world) : world_(world) {}

ObjectPool& ObjectPool::Current() {
    return World::Current().Service<ObjectPool>();
}

Transform* ObjectPool::Root() {
    // The handle still reads set between a Destroy request and the end of the frame, so a root on
    // its way out is replaced here too. Otherwise free instances parented to it would die with it.
    if (!root_ || root_->IsDestroyRequested()) {
        root_ = world_.CreateObject("ObjectPool", nullptr);
        world_.DontDestroyOnLoad(root_.Get());
    }
    return root_->transform();
}

// Erasing moves entries, so this must run before an Entry pointer is taken, not while one is in
// use.
void ObjectPool::Prune() {
    std::erase_if(entries_,
                  [](const Entry& e) { return !e.object || e.object->IsDestroyRequested(); });
}

// A destroyed instance's handle reads null, so a new object that lands at the same address does
// not match the old entry.
ObjectPool::Entry* ObjectPool::Find(const GameObject* go) {
    for (auto& e : entries_)
        if (e.object.Get() == go)
            return &e;
    return nullptr;
}

const ObjectPool::Entry* ObjectPool::Find(const GameObject* go) const {
    for (auto& e : entries_)
        if (e.object.Get() == go)
            return &e;
    return nullptr;
}

void ObjectPool::NotifySpawn(GameObject* go) {
    // Handles, not pointers: a hook may destroy a sibling component or the object.
    std::vector<Ref<Component>> comps;
    for (auto* c : go->GetComponentsInChildren<Component>(true))
        comps.emplace_back(c);
    // The list is complete before the first hook runs. A component destroyed by an earlier hook
    // reads null, and dynamic_cast of null gives null, so it is skipped.
    for (auto& r : comps)
        if (auto* p = dynamic_cast<IPoolable*>(r.Get()))
            p->OnSpawn();
}

void ObjectPool::NotifyDespawn(GameObject* go) {
    std::vector<Ref<Component>> comps;
    for (auto* c : go->GetComponentsInChildren<Component>(true))
        comps.emplace_back(c);
    for (auto& r : comps)
        if (auto* p = dynamic_cast<IPoolable*>(r.Get()))
            p->OnDespawn();
}

// The new instance is not in entries_ yet; the caller has to add it, or the pool will treat it as
// a stranger.
GameObject* ObjectPool::Build(const Template& tmpl) {
    // Built inactive under the pool, so a free instance wakes only when first handed out.
    world_.BeginConstruction();
    GameObject* go = tmpl.build ? tmpl.build() : nullptr;
    if (go) {
        go->SetActive(false);
        go->transform()->SetParent(Root(), false);
    }
    // Reached also when the builder returned null, so the BeginConstruction above is matched.
    world_.EndConstruction();
    return go;
}

GameObject* ObjectPool::Spawn(const Template& tmpl, Transform* parent) {
    if (tmpl.name.empty() || !tmpl.build) {
        Log::Error("ObjectPool: cannot spawn a template without a name or a builder");
        return nullptr;
    }
    Prune();
    Entry* free = nullptr;
    for (auto& e : entries_) {
        if (!e.spawned && e.templateName == tmpl.name) {
            free = &e;
            break;
        }
    }
    if (!free) {
        GameObject* made = Build(tmpl);
        if (!made) {
            Log::Errorf("ObjectPool: the template '{}' built nothing", tmpl.name);
            return nullptr;
        }
        // Adding may reallocate entries_, so the pointer is taken from back() afterwards.
        entries_.push_back(Entry{Ref<GameObject>(made), tmpl.name, false, 0});
        free = &entries_.back();
    }
    GameObject* go = free->object.Get();
    // Marked before activation, so a Spawn made by code that activation runs cannot pick the same
    // instance.
    free->spawned = true;
    free->spawnSeq = ++nextSeq_;
    Transform* t = go->transform();
    if (parent) {
        t->SetParent(parent, false);
    } else {
        t->SetParent(nullptr, false);
        // Out of the survivors' scene into the scene that receives new objects.
        int handle = world_.Scenes().CreationSceneHandle();
        if (go->sceneHandle() != handle) {
            world_.DetachRoot(go);
            world_.MoveToScene(go, handle);
            world_.AttachRoot(go);
        }
    }
    Ref<GameObject> ref(go);
    go->SetActive(true);
    // The handle is tested first, so go is read only while the object is alive. An instance
    // destroyed during activation gets no OnSpawn and is not handed out.
    if (!ref || go->IsDestroyRequested())
        return nullptr;
    NotifySpawn(go);
    return ref.Get();
}

void ObjectPool::Despawn(GameObject* go) {
    // These tests read through go, so the pointer itself must still be valid; callers that keep an
    // instance across frames should hold a Ref.
    if (!go || !go->IsAlive() || go->IsDestroyRequested())
        return;
    Entry* e = Find(go);
    if (!e) {
        Log::Warningf("ObjectPool: '{}' was not spawned by the pool; destroying it", go->name());
        world_.Destroy(go);
        return;
    }
    if (!e->spawned)
        return;
    // Cleared before the hooks, so an OnDespawn that despawns its own object returns at the test
    // above instead of recursing.
    e->spawned = false;
    Ref<GameObject> ref(go);
    NotifyDespawn(go);
    if (!ref || go->IsDestroyRequested())
        return;
    go->SetActive(false);
    if (!ref || go->IsDestroyRequested())
        return;
    go->transform()->SetParent(Root(), false);
}

void ObjectPool::DespawnAll() {
    Prune();
    // Copied out because the hooks run by Despawn may add or erase entries. Handles let the loop
    // pass over an instance that an earlier hook destroyed.
    std::vector<std::pair<std::uint64_t, Ref<GameObject>>> out;
    for (auto& e : entries_)
        if (e.spawned)
            out.emplace_back(e.spawnSeq, e.object);
    // Entry order is build order, not hand-out order. If A gets 1, B gets 2 and A is taken back
    // and spawned again as 3, B goes first.
    std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (auto& [seq, ref] : out)
        if (GameObject* go = ref.Get())
            Despawn(go);
}

void ObjectPool::Prewarm(const Template& tmpl, std::size_t count) {
    if (tmpl.name.empty() || !tmpl.build) {
        Log::Error("ObjectPool: cannot prewarm a template without a name or a builder");
        return;
    }
    Prune();
    // count is the number of free instances wanted, not the number to add: with one free and a
    // count of 2, one is built. Instances that are out do not count.
    std::size_t have = FreeCount(tmpl.name);
    for (; have < count; ++have) {
        GameObject* made = Build(tmpl);
        if (!made)
            return;
        entries_.push_back(Entry{Ref<GameObject>(made), tmpl.name, false, 0});
    }
}

bool ObjectPool::IsSpawned(const GameObject* go) const {
    const Entry* e = Find(go);
    return e && e->spawned;
}

// Does not prune, so an instance awaiting destruction still counts until it dies or its entry is
// dropped.
std::size_t ObjectPool::SpawnedCount(const std::string& templateName) const {
    return std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.object && e.spawned && e.templateName == templateName;
    });
}

// Leaves out instances awaiting destruction, since Spawn would prune them rather than hand them
// out.
std::size_t ObjectPool::FreeCount(const std::string& templateName) const {
    return std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.object && !e.object->IsDestroyRequested() && !e.spawned &&
               e.templateName == templateName;
    });
}

std::size_t ObjectPool::SpawnedCount() const {
    return std::count_if(entries_.begin(), entries_.end(),
                         [](const Entry& e) { return e.object && e.spawned; });
}

// Forgets the instances without destroying them, as the handles own nothing.
void ObjectPool::OnWorldShutdown() {
    entries_.clear();
    root_.Reset();
}

}  // namespace platform
