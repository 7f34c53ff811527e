// Player messaging handed out by the gateway; the backend layer gives it its members.
#pragma once

namespace framework {

class IPlayerCommProvider {
  public:
    virtual ~IPlayerCommProvider() = default;
};

}  // namespace framework
