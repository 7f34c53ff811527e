// Synchronous start of a framework object before the loading steps run (the remote-config
// records); the initializer calls every bound one.
#pragma once

namespace framework {

class IKestoInitializable {
  public:
    virtual ~IKestoInitializable() = default;
    virtual void Init() = 0;
};

}  // namespace framework
