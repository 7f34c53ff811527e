// Cloud key-value storage handed out by the gateway; the backend layer gives it its members.
#pragma once

namespace framework {

class IStorageProvider {
  public:
    virtual ~IStorageProvider() = default;
};

}  // namespace framework
