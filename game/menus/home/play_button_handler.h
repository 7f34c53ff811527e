// Draws the eye to the play button: it pulses exactly while the skip offer is hidden.
#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/tween/sequence.h"

namespace game {

class PlayButtonHandler final : public platform::Component {
  public:
    platform::Ref<platform::GameObject> skipButton;  // watched; set by the builder

    bool IsPulsing() const { return seq.IsActive(); }

  protected:
    void Update() override;
    void OnDestroy() override;

  private:
    void StartButtonAnimation(float scale);
    void StopButtonAnimation();

    platform::Sequence seq;
    bool observed = false;
    bool skipShown = false;
};

}  // namespace game
