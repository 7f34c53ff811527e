// A per-world subsystem (scheduler, tweens, input, rendering, preferences...) with hooks
// at the fixed points of the frame. Created on first use by World::Service<T>().
#pragma once

namespace platform {

class World;

class WorldService {
  public:
    virtual ~WorldService() = default;

    // Frame phases, in this order (see World::Step).
    virtual void OnPollInput() {}
    virtual void OnSchedulerTick() {}
    virtual void OnTweenTick() {}
    virtual void OnLateTick() {}    // after every LateUpdate
    virtual void OnEndOfFrame() {}  // after destruction and scene loads
    virtual void OnFlush() {}       // preferences and other dirty state
    virtual void OnRender() {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    // The world is going away; objects are already destroyed.
    virtual void OnWorldShutdown() {}
};

}  // namespace platform
