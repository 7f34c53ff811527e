// Clips everything below it to its rectangle, for drawing and for taps.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform {

class RectMask : public Component {
  public:
    // The rectangle in screen pixels (the bounds of its corners on screen).
    Rect ScreenRect() const;

  protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace platform
