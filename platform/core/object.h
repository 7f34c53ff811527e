// Base of everything that lives in a scene (objects and components), and Ref<T>,
// the handle that reads empty once its target is destroyed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/connection.h"

namespace platform {

using InstanceId = std::int64_t;

// Shared between an Object and every Ref to it; outlives the Object.
struct LifeState {
    bool alive = true;
};

class Object {
  public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    InstanceId GetInstanceID() const { return id_; }
    // False once the object has been destroyed (at the end of the frame of Destroy,
    // or at once for DestroyImmediate).
    bool IsAlive() const { return life_->alive; }
    // True from the call to Destroy on, before the destruction takes effect.
    bool IsDestroyRequested() const { return destroyRequested_; }
    const std::shared_ptr<LifeState>& Life() const { return life_; }

  protected:
    Object();

  private:
    friend class World;
    friend class Connection;
    // Marks the object dead and ends the connections bound to it.
    void EndLife();

    InstanceId id_;
    std::shared_ptr<LifeState> life_ = std::make_shared<LifeState>();
    bool destroyRequested_ = false;
    mutable std::vector<Connection> bound_;
};

// Non-owning handle to a scene thing. Reads empty (Get() == nullptr) once the target
// is destroyed; copying and storing it is always safe.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT
    Ref(T* target) {        // NOLINT: handles are made from pointers everywhere
        if (target) {
            ptr_ = target;
            life_ = static_cast<const Object*>(target)->Life();
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {  // NOLINT
        if (U* p = other.Get()) {
            ptr_ = p;
            life_ = other.LifeHandle();
        }
    }

    T* Get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    void Reset() {
        ptr_ = nullptr;
        life_.reset();
    }
    // Casts to a related type; empty when the target is not a U.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }
    const std::shared_ptr<LifeState>& LifeHandle() const { return life_; }

  private:
    T* ptr_ = nullptr;
    std::shared_ptr<LifeState> life_;
};

}  // namespace platform
