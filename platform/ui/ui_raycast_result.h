// One UI element under a screen point, as found by a raycast.
#pragma once

#include "platform/core/math.h"

namespace platform {

class Canvas;
class GameObject;
class Graphic;

struct UiRaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;  // the canvas whose sorting it draws with
    Vector2 screenPosition;
    int depth = 0;  // place in the draw order; higher is on top
};

}  // namespace platform
