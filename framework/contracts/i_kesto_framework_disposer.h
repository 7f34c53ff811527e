// Tears the framework services down: first the config records' BeforeDispose, then every
// framework-disposable service and the config records themselves.
#pragma once

namespace framework {

class IKestoFrameworkDisposer {
  public:
    virtual ~IKestoFrameworkDisposer() = default;
    virtual void Dispose() = 0;
    virtual void BeforeDispose() = 0;
};

}  // namespace framework
