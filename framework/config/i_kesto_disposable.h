// Two-phase tear-down of a framework object on restart and shutdown (the remote-config
// records); the disposer calls every bound one.
#pragma once

namespace framework {

class IKestoDisposable {
  public:
    virtual ~IKestoDisposable() = default;
    virtual void BeforeDispose() = 0;
    virtual void Dispose() = 0;
};

}  // namespace framework
