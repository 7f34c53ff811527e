// STAND-IN until the game state and the home menu land: sets the run up when the scene
// starts and starts play at the first tap, as the home screen's play button will.
#pragma once

#include <cstdint>

#include "platform/core/component.h"

namespace platform {
class Finger;
}

namespace game {

class EndlessLevelHandler;

class RunAutoStart final : public platform::Component {
  public:
    bool HasStarted() const { return started_; }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void OnFingerDown(const platform::Finger& finger);
    std::uint64_t token_ = 0;
    bool started_ = false;
};

}  // namespace game
