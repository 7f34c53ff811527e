// The progress of a scene load or unload, observed frame by frame.
#pragma once

#include "platform/core/event.h"

namespace platform {

struct AsyncOperation;

struct AsyncOperation {
    float progress = 0;  // loads stop at 0.9 until activation is allowed
    bool isDone = false;
    bool allowSceneActivation = true;
    int priority = 0;
    Event<AsyncOperation&> completed;
};

}  // namespace platform
