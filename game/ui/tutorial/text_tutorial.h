// The text-only hints: a bubble that scales in at its position (or at an anchor it
// follows) and scales out. The level canvas shows its header text with one.
#pragma once

#include "game/ui/tutorial/base_hand_tutorial.h"

namespace game {

class TextTutorialBase : public BaseHandTutorial {
  public:
    // Follows the anchor: its local position becomes the appear position.
    void SetAnchor(platform::RectTransform* anchor);
    // Moves to the anchor's current local position, when there is one.
    void Reposition();

  protected:
    void SetDefaults() override;
    void PreAppear() override;
    void PreDisappear() override;
    void PlayHandAnimation(bool /*isFirst*/) override {}

    platform::Ref<platform::RectTransform> anchorRT;
};

class HeaderTextTutorial final : public TextTutorialBase {};
class TextTutorial final : public TextTutorialBase {};

}  // namespace game
