// The read-only view of a reactive value: read it, and hear of its changes.
#pragma once

#include <functional>

#include "platform/core/connection.h"

namespace platform {

template <class T>
class IReadOnlyReactiveProperty {
  public:
    virtual ~IReadOnlyReactiveProperty() = default;
    virtual const T& Value() const = 0;
    // Calls back with the current value at once, then with every notified value.
    virtual Connection Subscribe(std::function<void(const T&)> onValue) const = 0;
    // Calls back with every notified value from now on, not the current one.
    virtual Connection SubscribeToChanges(std::function<void(const T&)> onValue) const = 0;
};

}  // namespace platform
