// The pool of gameplay targets as the scene stack sees it: before the game scene is
// reloaded, every pooled target is taken back so it outlives the scene.
#pragma once

namespace game {

class ITargetPool {
  public:
    virtual ~ITargetPool() = default;
    virtual void CleanupAllTargets() = 0;
};

}  // namespace game
