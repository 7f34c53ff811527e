// The shine that sweeps across the loading bar, again and again, with a short pause
// between sweeps, for as long as its object lives.
#pragma once

#include "platform/async/routine.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace platform {
class RectTransform;
}

namespace framework {

class ProgressBarShineEffect : public platform::Component {
  public:
    // Horizontal anchored positions of one sweep.
    float start = -320;
    float end = 320;
    // Seconds of scaled time for one sweep, and the pause between sweeps.
    float traverseDuration = 0.75f;
    float loopDelay = 0.15f;

  protected:
    void Awake() override;
    void Start() override;

  private:
    platform::Routine Sweep();

    platform::Ref<platform::RectTransform> shineRect_;
};

}  // namespace framework
