// A per-world subsystem (scheduler, tweens, input, rendering, preferences...) with hooks
// at the fixed points of the frame. Created on first use by World::Service<T>().
#pragma once

namespace platform {

class World;

// Where a service runs within each frame phase: lower first, ties by creation. Stated
// here so that the order never depends on which service happened to be used first.
namespace service_order {
// Poll input: fingers and keys before anything reads them, then finished HTTP exchanges
// hand over their replies.
inline constexpr int kInput = -100;
inline constexpr int kNetwork = 0;
// Late tick: trigger callbacks see this frame's positions, observed values follow the
// triggers' changes, sources follow what the frame decided, and DI tickables come last.
inline constexpr int kPhysicsTriggers = -300;
inline constexpr int kValueObservers = -200;
inline constexpr int kAudio = -100;
inline constexpr int kContainerTick = 100;
}  // namespace service_order

class WorldService {
  public:
    virtual ~WorldService() = default;

    // Lower first within each frame phase; ties by creation (see service_order).
    virtual int PhaseOrder() const { return 0; }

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
    // The world is going away; objects are already destroyed. Heard in phase order; the
    // services are then freed in reverse creation order.
    virtual void OnWorldShutdown() {}
};

}  // namespace platform
