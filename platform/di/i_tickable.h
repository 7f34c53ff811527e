// Bound under this contract, a service is ticked by its container every frame, after
// LateUpdate, in binding order.
#pragma once

namespace platform {

class ITickable {
  public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

}  // namespace platform
