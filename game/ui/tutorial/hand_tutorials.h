// The hand hints: a tap in place or from position to position, a tap and hold with a
// growing circle, a slide towards a point, and a figure eight played by an animator.
#pragma once

#include "game/ui/tutorial/base_hand_tutorial.h"

namespace game {

class TapHandTutorial final : public BaseHandTutorial {
  protected:
    void SetDefaults() override;
    void PlayHandAnimation(bool isFirst) override;
};

class TapAndHoldHandTutorial final : public BaseHandTutorial {
  public:
    platform::Ref<platform::Image> circleImage;  // set by the template

  protected:
    void SetDefaults() override;
    void PlayHandAnimation(bool isFirst) override;
};

class SlideHandTutorial final : public BaseHandTutorial {
  public:
    platform::Vector2 To() const { return to; }
    void SetTo(platform::Vector2 value) { to = value; }
    bool HasTapAnimation() const { return hasTapAnimation; }
    void SetHasTapAnimation(bool value) { hasTapAnimation = value; }

  protected:
    void SetDefaults() override;
    void PlayHandAnimation(bool isFirst) override;

  private:
    platform::Vector2 to{200, 0};
    bool hasTapAnimation = true;
};

class EightSlideHandTutorial final : public BaseHandTutorial {
  protected:
    void SetDefaults() override;
    void PlayHandAnimation(bool isFirst) override;
};

}  // namespace game
