// The progress of a scene load or unload, observed frame by frame.
#pragma once

#include "platform/core/signal.h"

namespace platform {

struct AsyncOperation {
    float progress = 0;  // loads stop at 0.9 until activation is allowed
    bool isDone = false;
    bool allowSceneActivation = true;
    int priority = 0;
    // Raised once, when the operation is done.
    Sink<AsyncOperation&> OnCompleted() { return completed_.GetSink(); }

  private:
    friend class SceneManager;
    Signal<AsyncOperation&> completed_;
};

}  // namespace platform
