// A screen that shows whether the player holds a shield (the home screen implements it):
// told when a prize has just granted one, so its shield offers make way.
#pragma once

namespace game {

class IShieldStatusView {
  public:
    virtual ~IShieldStatusView() = default;
    virtual void CheckPlayerShieldStatus() = 0;
};

}  // namespace game
