// The loading screen's bar: a fillable image animated towards each new target fill, the
// target mapped from a progress value into a part of the bar.
#pragma once

#include "platform/async/routine.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace platform {
class Image;
}

namespace framework {

class ProgressBar : public platform::Component {
  public:
    // Its fill amount, 0 to 1, is the bar.
    platform::Ref<platform::Image> filler;
    // Seconds of scaled time for each fill animation.
    float fillDuration = 0.2f;

    // Maps percentage (clamped to 0..1) onto begin..end, and animates the fill there from
    // wherever it stands.
    void UpdateProgress(float percentage, float begin, float end);
    // The fill the bar is heading for.
    float CurrentFillAmount() const { return currentFillAmount_; }

  protected:
    void Awake() override;

  private:
    platform::Routine Fill();

    float currentFillAmount_ = 0;
    platform::RoutineHandle fillRoutine_;
};

}  // namespace framework
