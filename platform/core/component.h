// Base of every behaviour attached to a GameObject, with the engine's life-cycle hooks.
#pragma once

#include <vector>

#include "platform/core/object.h"

namespace platform {

class GameObject;
class Transform;

class Component : public Object {
  public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled and on an object that is active in its hierarchy.
    bool isActiveAndEnabled() const;

    // Runs before or after others: negative first, ties by creation order. Read once
    // when the component is added.
    virtual int ExecutionOrder() const { return 0; }

    // The name of the object it is on.
    const std::string& name() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

  protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

  private:
    friend class World;
    friend class GameObject;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not since
    bool inUpdateList_ = false;
    bool hasUpdate_ = true;
    int order_ = 0;
    std::uint64_t seq_ = 0;
};

}  // namespace platform
