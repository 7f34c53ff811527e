// STAND-IN until letters and keys land: the letter a standard target may carry. Shown
// with its character; a tap that touches it takes it away.
#pragma once

#include "game/gameplay/targets/i_clickable.h"
#include "platform/core/component.h"

namespace game {

class ClickableLetter final : public platform::Component, public IClickable {
  public:
    platform::GameObject* ClickableObject() const override { return gameObject(); }
    void OnClickDown() override;
    void OnClickUp() override {}

    void Show(char letter);
    // The animated hide: the letter shrinks away over 0.2 s, then its object goes off.
    void HideAnimated();
    void HideImmediate();
    bool IsShown() const;
    char Letter() const { return letter_; }

  private:
    char letter_ = 0;
};

}  // namespace game
