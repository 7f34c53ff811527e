// A looping attention animation for any button: after a short wait, two elastic punches
// of its scale, again and again while the button is enabled.
#pragma once

#include "platform/core/component.h"
#include "platform/tween/sequence.h"

namespace game {

class ButtonTweenAnimation final : public platform::Component {
  public:
    static constexpr float kLeadingWait = 0.5f;
    static constexpr float kPunch = 0.1f;
    static constexpr float kPunchSeconds = 0.5f;
    static constexpr int kVibrato = 5;
    static constexpr float kElasticity = 2;

    // --- set by the view builder ---
    bool workOnEnable = true;

    // Restarts the loop from its leading wait.
    void Play();
    // Stops the loop and puts the scale back.
    void Kill();
    bool IsPlaying() const { return _animation.IsActive(); }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    platform::Sequence _animation;
};

}  // namespace game
