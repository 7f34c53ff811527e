// Helpers on scene objects: get-or-add, renderer boxes, scaling to a box, template test.
#pragma once

#include "platform/core/game_object.h"
#include "platform/render/bounds.h"

namespace game {

class SceneObjectExtensions {
  public:
    SceneObjectExtensions() = delete;

    template <class T>
    static T* GetOrAddComponent(platform::GameObject* go) {
        if (T* existing = go->GetComponent<T>())
            return existing;
        return go->AddComponent<T>();
    }

    // The box around every enabled renderer of the object and its active descendants;
    // the zero box when there is none.
    static platform::Bounds GetVisibleBounds(const platform::GameObject* go);
    // The same over every renderer, enabled or not.
    static platform::Bounds GetBounds(const platform::GameObject* go);
    // Multiplies the local scale by the smallest target / visible size ratio over the axes
    // on which the visible box is not flat; nothing when it is flat on every axis.
    static void ScaleToBounds(platform::GameObject* go, const platform::Bounds& targetBounds);
    // True when the object's scene is not one of the build's (negative build index).
    static bool IsTemplate(const platform::GameObject* go);
};

}  // namespace game
