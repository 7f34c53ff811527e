// A named object in a scene: a transform, components, an active switch, tag and layer.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/scene.h"
#include "platform/core/transform.h"

namespace platform {

// Owns its components. The constructor is private, so code outside the friends obtains objects
// through Create.
class GameObject : public Object {
  public:
    ~GameObject() override;

    // Creates an object in the scene that receives new objects (the scene being built,
    // else the active scene), under the parent when one is given (local values kept).
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void SetLayer(int l) { layer_ = l; }

    // The object's own switch only: it can be true while an inactive ancestor keeps
    // activeInHierarchy false.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool value);

    Transform* transform() const { return transform_; }
    Scene scene() const;
    int sceneHandle() const { return sceneHandle_; }

    // The component is constructed before Attach sets its owner, so T's constructor cannot use
    // gameObject_. The returned pointer is borrowed; the object keeps ownership.
    template <class T, class... A>
    T* AddComponent(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    // Returns the first match in the order of attachment. The dynamic_cast lets T be a base class
    // or interface. Components whose destruction was requested are skipped even while they are
    // still in the list.
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (!c->IsDestroyRequested())
                if (auto* t = dynamic_cast<T*>(c.get()))
                    return t;
        return nullptr;
    }
    template <class T>
    bool TryGetComponent(T*& out) const {
        // Overwrites out with null when nothing is found.
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->IsDestroyRequested())
                if (auto* t = dynamic_cast<T*>(c.get()))
                    out.push_back(t);
        return out;
    }
    // Depth first, self first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        // An inactive object ends the search of its whole branch, since its descendants are
        // inactive in the hierarchy too.
        if (!includeInactive && !activeInHierarchy())
            return nullptr;
        if (auto* t = GetComponent<T>())
            return t;
        // Searches the first child's whole subtree before the second child, so a deep match in an
        // early branch wins over a shallow one in a later branch.
        for (auto* child : transform_->children())
            if (auto* t = child->gameObject()->GetComponentInChildren<T>(includeInactive))
                return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        // One vector is passed down the recursion, so the results keep depth-first order without
        // merging lists.
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        // Starts with this object itself, then climbs to the root.
        for (const Transform* t = transform_; t; t = t->parent()) {
            auto* go = t->gameObject();
            // Skips rather than stops, because an ancestor can be active above an inactive object.
            // With an inactive child under an active root, the child is passed over and the root
            // is still searched.
            if (!includeInactive && !go->activeInHierarchy())
                continue;
            if (auto* c = go->GetComponent<T>())
                return c;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const Transform* t = transform_; t; t = t->parent()) {
            auto* go = t->gameObject();
            if (!includeInactive && !go->activeInHierarchy())
                continue;
            // Results run from the nearest object up to the root.
            for (auto* c : go->GetComponents<T>())
                out.push_back(c);
        }
        return out;
    }

    // The raw list, including components whose destruction was requested, which the lookups above
    // leave out.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  private:
    friend class World;
    friend class Transform;
    GameObject() = default;
    void Attach(std::unique_ptr<Component> c);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        // Tested again at every level, because a child may be switched off under an active parent.
        if (!includeInactive && !activeInHierarchy())
            return;
        for (auto* c : GetComponents<T>())
            out.push_back(c);
        for (auto* child : transform_->children())
            child->gameObject()->CollectInChildren(out, includeInactive);
    }

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    int sceneHandle_ = 0;
    // The child searches follow this pointer without a null check, so it must be set before they
    // are used.
    Transform* transform_ = nullptr;
    // Order matters: GetComponent returns the earliest match.
    std::vector<std::unique_ptr<Component>> components_;
};

// Component's lookups are defined here because they need the full GameObject type. They forward to
// the owner, so they must not be called before the component is attached.
template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}

}  // namespace platform
