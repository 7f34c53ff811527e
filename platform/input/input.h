// Engine-style static reads of the current world's input: keys held, pressed and
// released this frame, and the primary pointer as mouse button 0 (a touch counts).
#pragma once

#include "platform/core/math.h"
#include "platform/input/key_code.h"

namespace platform {

class Input {
  public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    // Only button 0 (the primary pointer) exists; other buttons read false.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Screen pixels, origin at the bottom left; the last place the primary pointer was.
    static Vector2 mousePosition();
    // Fingers down now.
    static int touchCount();
};

}  // namespace platform
