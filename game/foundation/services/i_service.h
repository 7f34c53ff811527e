// The contract of a game service: started once when it comes alive or is first looked
// up, ended when its component is destroyed.
#pragma once

namespace game {

class IService {
  public:
    virtual ~IService() = default;
    virtual void Initialize() = 0;
    virtual void DeInitialize() = 0;
};

}  // namespace game
