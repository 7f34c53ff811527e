// Base of everything that lives in a scene (objects and components), and Ref<T>,
// the generational handle that reads empty once its target is destroyed.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/connection.h"

namespace platform {

using InstanceId = std::int64_t;

// A slot in the object table and the generation it held when the id was handed out.
// {0, 0} names nothing.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    bool operator==(const ObjectId&) const = default;
};

namespace detail {
// The generation each slot of the object table holds now. A slot's generation moves on
// when its object dies, so every id handed out before reads dead; a freed slot is
// reused by a later object under the new generation. Slot 0 is never used: it holds a
// generation no id carries, so the empty id {0, 0} reads dead without a test of its own.
inline constexpr std::uint32_t kEmptySlotGeneration = 0xFFFFFFFFu;
extern std::vector<std::uint32_t> gSlotGenerations;
// Reports an empty handle being dereferenced and ends the program: never undefined.
[[noreturn]] void EmptyRefDereferenced(const std::type_info& type);
}  // namespace detail

class Object {
  public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    InstanceId GetInstanceID() const { return instanceId_; }
    ObjectId Id() const { return id_; }
    // False once the object has been destroyed (at the end of the frame of Destroy,
    // or at once for DestroyImmediate).
    bool IsAlive() const { return IsLive(id_); }
    // True from the call to Destroy on, before the destruction takes effect.
    bool IsDestroyRequested() const { return destroyRequested_; }

    // True while the object the id was handed out for is alive.
    static bool IsLive(ObjectId id) {
        const std::vector<std::uint32_t>& generations = detail::gSlotGenerations;
        return id.index < generations.size() && generations[id.index] == id.generation;
    }

  protected:
    Object();

  private:
    friend class World;
    friend class Connection;
    // Marks the object dead and ends the connections bound to it.
    void EndLife();

    InstanceId instanceId_;
    ObjectId id_;
    bool destroyRequested_ = false;
    mutable std::vector<Connection> bound_;
};

// Non-owning handle to a scene thing: the object's id and a pointer. Reads empty
// (Get() == nullptr) once the target is destroyed; copying and storing it is always
// safe. T may be an interface a component implements. Dereferencing an empty handle
// (operator* or ->) is a checked error that stops the program with the type's name.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT
    Ref(T* target) {        // NOLINT: handles are made from pointers everywhere
        if (!target)
            return;
        const Object* object = nullptr;
        if constexpr (std::is_base_of_v<Object, T>)
            object = static_cast<const Object*>(target);
        else
            object = dynamic_cast<const Object*>(target);
        if (object && object->IsAlive()) {
            ptr_ = target;
            id_ = object->Id();
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {  // NOLINT
        if (U* p = other.Get()) {
            ptr_ = p;
            id_ = other.Id();
        }
    }

    T* Get() const { return Object::IsLive(id_) ? ptr_ : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* p = Get();
        if (!p)
            detail::EmptyRefDereferenced(typeid(T));
        return *p;
    }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    void Reset() {
        ptr_ = nullptr;
        id_ = {};
    }
    // Casts to a related type; empty when the target is not a U.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }
    // The id of the object named when the handle was made ({} for none).
    ObjectId Id() const { return id_; }

  private:
    ObjectId id_;
    T* ptr_ = nullptr;
};

}  // namespace platform
