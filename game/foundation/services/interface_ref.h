// A handle to a scene component seen through one of its interfaces (a panel as IPanel,
// an extension as IPanelExtension): reads empty once the component is destroyed, like
// Ref<T>, which cannot hold an interface that is not itself a scene object.
#pragma once

#include <cstddef>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace game {

template <class I>
class InterfaceRef {
  public:
    InterfaceRef() = default;
    InterfaceRef(std::nullptr_t) {}  // NOLINT
    // Every implementer of the game's panel interfaces is a component.
    InterfaceRef(I* target)  // NOLINT: made from pointers everywhere
        : component_(dynamic_cast<platform::Component*>(target)),
          target_(component_ ? target : nullptr) {}

    I* Get() const { return component_ ? target_ : nullptr; }
    I* operator->() const { return Get(); }
    I& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const InterfaceRef& o) const { return Get() == o.Get(); }
    bool operator==(const I* p) const { return Get() == p; }
    platform::Component* Component() const { return component_.Get(); }

  private:
    platform::Ref<platform::Component> component_;
    I* target_ = nullptr;
};

}  // namespace game
