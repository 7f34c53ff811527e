// One finger on the screen (the mouse counts as finger 0) from the frame it goes down
// to the frame after it comes up. Positions in screen pixels and in design
// coordinates (1080 x 1920), both with the origin at the bottom left, y up.
#pragma once

#include "platform/core/math.h"

namespace platform {

class Finger {
  public:
    int Id() const { return id_; }
    bool IsMouse() const { return id_ == 0; }

    // Down now (false from the event that lifted it).
    bool IsSet() const { return set_; }
    bool WentDownThisFrame() const { return downFrame_; }
    bool WentUpThisFrame() const { return upFrame_; }
    // Lifted by the system (focus lost), not by the player.
    bool IsCancelled() const { return cancelled_; }

    Vector2 ScreenPosition() const { return screen_; }
    Vector2 LastScreenPosition() const { return lastScreen_; }
    Vector2 StartScreenPosition() const { return startScreen_; }
    Vector2 ScreenDelta() const { return screen_ - lastScreen_; }
    Vector2 DesignPosition() const { return design_; }
    Vector2 StartDesignPosition() const { return startDesign_; }

    // Seconds on the world's clock: of the latest event, and of the press.
    double Timestamp() const { return timestamp_; }
    double DownTimestamp() const { return downTimestamp_; }
    double Age() const { return timestamp_ - downTimestamp_; }

    // The UI took the press: the finger went down on a UI element.
    bool StartedOverGui() const { return startedOverGui_; }
    // The finger's latest position is over a UI element.
    bool IsOverGui() const { return overGui_; }

  private:
    friend class InputSystem;
    int id_ = 0;
    bool set_ = false;
    bool downFrame_ = false;
    bool upFrame_ = false;
    bool cancelled_ = false;
    Vector2 screen_, lastScreen_, startScreen_;
    Vector2 design_, startDesign_;
    double timestamp_ = 0, downTimestamp_ = 0;
    bool startedOverGui_ = false;
    bool overGui_ = false;
};

}  // namespace platform
