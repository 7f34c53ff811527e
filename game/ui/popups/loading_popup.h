// A blocking wait: it fades in and moves from the popup canvas up to that canvas's
// parent, on top of everything there, so nothing on screen can be tapped; its opener
// hides it.
#pragma once

#include "game/ui/popups/base_popup.h"

namespace game {

class LoadingPopup final : public BasePopup {
  public:
    static constexpr float kFadeSeconds = 0.3f;

  protected:
    void PreAppear() override;
};

}  // namespace game
