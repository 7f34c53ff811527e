// Sets up the running application: the frame rate for the device, the tween library
// and its capacity, a screen that never sleeps and, before the first scene, the engine
// log filter. Also names the build's platform and answers device questions.
#pragma once

#include "game/foundation/services/base_service.h"

namespace game {

class ApplicationService final : public BaseService<ApplicationService> {
  public:
    int ExecutionOrder() const override { return -99; }

    // Before the first scene loads: the engine console keeps warnings, errors and
    // exceptions only. The log file and the log hooks still receive every message.
    static void RunTimeInitialize();

    void Initialize() override;
    // 30 frames a second on a single-core device whose screen is at most 600 pixels
    // wide, 60 on any other.
    void SetFrameRate();

    static bool Android() { return true; }
    static bool iOS() { return false; }
    // Any kind of internet reachability.
    static bool HasInternetReachability();
    // Unloads the assets nothing references any more, then runs a full collection.
    void CollectGarbage();
};

}  // namespace game
