// The contract of a pooled component: the object pool tells it when its object is
// handed out and when it is taken back, so it can reset itself for reuse.
#pragma once

namespace platform {

class IPoolable {
  public:
    virtual ~IPoolable() = default;
    // The object has just been handed out (after it was activated and parented).
    virtual void OnSpawn() = 0;
    // The object is about to be taken back (before it is deactivated).
    virtual void OnDespawn() = 0;
};

}  // namespace platform
