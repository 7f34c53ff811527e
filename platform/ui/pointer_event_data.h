// What one finger is doing, as handed to the UI's pointer handlers: where it is, where it
// went down, what it pressed and whether it is dragging.
#pragma once

#include <cstdint>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/input/pointer_signal.h"

namespace platform {

class GameObject;

struct PointerEventData {
    int fingerId = 0;
    Vector2 position;  // screen pixels, origin bottom-left
    Vector2 delta;     // since the previous event of this finger
    Vector2 pressPosition;
    double timestamp = 0;  // seconds, as given by the input layer
    double pressTimestamp = 0;
    int clickCount = 0;  // taps in a row on the same object
    double clickTime = 0;

    Ref<GameObject> pointerEnter;     // the top-most UI element under the finger
    Ref<GameObject> rawPointerPress;  // what the finger went down on
    Ref<GameObject> pointerPress;     // the object that took the press
    Ref<GameObject> pointerDrag;      // the object that takes the drag, if any
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    // A handler may mark the event used; the scroll view uses it to keep a drag to itself.
    bool used = false;
};

}  // namespace platform
