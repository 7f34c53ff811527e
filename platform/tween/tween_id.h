// What a tween is known by for kill, complete and is-tweening calls: nothing, an integer,
// a text or an object (scene objects by instance id, other objects by address).
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/object.h"

namespace platform {

class TweenId {
  public:
    enum class Kind : std::uint8_t { None, Int, String, Object, Pointer };

    TweenId() = default;
    TweenId(std::nullptr_t) {}  // NOLINT
    template <std::integral I>
    TweenId(I value) : kind_(Kind::Int), number_(static_cast<std::int64_t>(value)) {}  // NOLINT
    TweenId(const char* text) : kind_(Kind::String), text_(text ? text : "") {}        // NOLINT
    TweenId(std::string_view text) : kind_(Kind::String), text_(text) {}               // NOLINT
    TweenId(std::string text) : kind_(Kind::String), text_(std::move(text)) {}         // NOLINT
    // A scene object is known by its instance id, which is never handed out twice, so a
    // new object at a freed address never answers for an old one.
    template <class T>
    TweenId(const T* object) {  // NOLINT
        if (!object)
            return;
        if constexpr (std::is_base_of_v<Object, T>) {
            kind_ = Kind::Object;
            number_ = static_cast<const Object*>(object)->GetInstanceID();
        } else {
            kind_ = Kind::Pointer;
            pointer_ = static_cast<const void*>(object);
        }
    }
    template <class T>
    TweenId(const Ref<T>& object) : TweenId(object.Get()) {}  // NOLINT

    Kind kind() const { return kind_; }
    bool IsNone() const { return kind_ == Kind::None; }

    bool operator==(const TweenId& o) const {
        if (kind_ != o.kind_)
            return false;
        switch (kind_) {
            case Kind::None:
                return true;
            case Kind::Int:
            case Kind::Object:
                return number_ == o.number_;
            case Kind::String:
                return text_ == o.text_;
            case Kind::Pointer:
                return pointer_ == o.pointer_;
        }
        return false;
    }

    std::string ToString() const;

  private:
    Kind kind_ = Kind::None;
    std::int64_t number_ = 0;
    std::string text_;
    const void* pointer_ = nullptr;
};

}  // namespace platform
