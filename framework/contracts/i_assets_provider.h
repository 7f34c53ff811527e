// Downloadable assets handed out by the gateway; the backend layer gives it its members.
#pragma once

namespace framework {

class IAssetsProvider {
  public:
    virtual ~IAssetsProvider() = default;
};

}  // namespace framework
