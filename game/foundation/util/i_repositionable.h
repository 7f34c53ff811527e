// An on-screen element that can lay itself out again for the current screen (after a
// resolution or safe-area change).
#pragma once

namespace game {

class IRepositionable {
  public:
    virtual ~IRepositionable() = default;
    virtual void Reposition() = 0;
};

}  // namespace game
