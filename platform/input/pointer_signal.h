// One finger event as the input layer raises it before anyone else hears of it. The
// listener that routes pointers (the UI's event system) answers in the signal whether it
// takes the finger and whether the finger is over it; the input layer knows no UI.
#pragma once

#include "platform/core/math.h"

namespace platform {

enum class PointerPhase { Down, Move, Up, Cancel };

struct PointerSignal {
    PointerPhase phase = PointerPhase::Down;
    Vector2 screenPosition;  // pixels, origin bottom-left
    int fingerId = 0;
    double timestamp = 0;  // seconds
    // Answers: a press the listener took, with every later event of that finger; and
    // whether the finger's position is over the listener's elements.
    bool taken = false;
    bool over = false;
};

}  // namespace platform
