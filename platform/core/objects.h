// The engine-style free functions over the current world: create, instantiate, destroy,
// find by type and tag, keep across scene loads.
#pragma once

#include <string_view>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace platform {

inline GameObject* Instantiate(const Template& tmpl, Transform* parent = nullptr,
                               bool worldPositionStays = false) {
    return World::Current().Instantiate(tmpl, parent, worldPositionStays);
}
GameObject* Instantiate(const Template& tmpl, Vector3 position, float rotation,
                        Transform* parent = nullptr);
template <class T>
T* Instantiate(const Template& tmpl, Transform* parent = nullptr, bool worldPositionStays = false) {
    // T cannot be deduced from the arguments, so this picks the plain overload above and does not
    // recurse.
    GameObject* go = Instantiate(tmpl, parent, worldPositionStays);
    // The object exists before T is looked up, so a null result does not mean that nothing was
    // created.
    return go ? go->GetComponent<T>() : nullptr;
}

inline void Destroy(Object* target, float delaySeconds = 0) {
    World::Current().Destroy(target, delaySeconds);
}
// Handles to the target read empty on return, while after a plain Destroy they still read it until
// the frame ends.
inline void DestroyImmediate(Object* target) {
    World::Current().DestroyImmediate(target);
}
inline bool IsDestroyPending(const GameObject* go) {
    return World::Current().IsDestroyPending(go);
}
inline void DontDestroyOnLoad(GameObject* go) {
    World::Current().DontDestroyOnLoad(go);
}

// T may be an interface, since components are matched by dynamic_cast rather than by exact type.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    World::Current().ForEachObject(
        [&](GameObject* go) {
            if (found)
                return;
            for (auto& c : go->components()) {
                // A component already asked to go is still in the list until its destruction takes
                // effect, so it is passed over.
                if (c->IsDestroyRequested())
                    continue;
                if (auto* t = dynamic_cast<T*>(c.get())) {
                    found = t;
                    return;
                }
            }
        },
        includeInactive);
    return found;
}

// An object with two matching components adds both. The pointers own nothing; keep a Ref to hold a
// result across frames.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    World::Current().ForEachObject(
        [&](GameObject* go) {
            for (auto& c : go->components()) {
                if (c->IsDestroyRequested())
                    continue;
                if (auto* t = dynamic_cast<T*>(c.get()))
                    out.push_back(t);
            }
        },
        includeInactive);
    return out;
}

GameObject* FindWithTag(std::string_view tag);
std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
GameObject* FindObjectByName(std::string_view name);

}  // namespace platform
