// Bound under this contract, a service is started by its container once the container is
// built, in binding order.
#pragma once

namespace platform {

class IInitializable {
  public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

}  // namespace platform
