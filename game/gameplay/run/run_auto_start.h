// STAND-IN until the home menu lands: the first tap on the screen starts the game, as the
// home screen's play button will.
#pragma once

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/connection.h"

namespace platform {
class Finger;
}

namespace game {

class RunAutoStart final : public platform::Component {
  public:
    bool HasStarted() const { return started_; }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void OnFingerDown(const platform::Finger& finger);
    platform::Connection fingerDown_;
    bool started_ = false;
};

}  // namespace game
