// The privacy facade handed out by the gateway (consents, tracking status, erasure); the privacy
// layer gives it its members.
#pragma once

namespace framework {

class IPrivacyProvider {
  public:
    virtual ~IPrivacyProvider() = default;
};

}  // namespace framework
