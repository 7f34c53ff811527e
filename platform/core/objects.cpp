/*
 * Searches the current world by tag or name and places new instances at a given position and
 * rotation. The searches walk the world through ForEachObject and pass false for its
 * include-inactive argument, so inactive objects are not found.
 */
#include "platform/core/objects.h"

namespace platform {

GameObject* Instantiate(const Template& tmpl, Vector3 position, float rotation, Transform* parent) {
    GameObject* go = World::Current().Instantiate(tmpl, parent, false);
    if (go) {
        // Applied once the object exists, so code run during its creation does not see these
        // values yet.
        go->transform()->SetPosition(position);
        go->transform()->SetRotation(rotation);
    }
    return go;
}

GameObject* FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    World::Current().ForEachObject(
        [&](GameObject* go) {
            // The callback cannot stop the walk, so this test keeps the first match.
            if (!found && go->CompareTag(tag))
                found = go;
        },
        false);
    return found;
}

std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    World::Current().ForEachObject(
        [&](GameObject* go) {
            if (go->CompareTag(tag))
                out.push_back(go);
        },
        false);
    return out;
}

GameObject* FindObjectByName(std::string_view name) {
    GameObject* found = nullptr;
    World::Current().ForEachObject(
        [&](GameObject* go) {
            if (!found && go->name() == name)
                found = go;
        },
        false);
    return found;
}

}  // namespace platform
