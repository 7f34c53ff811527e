// Implemented by components that want to hear when a trigger contact of a collider on
// their object begins or ends. Raised once a frame, after transforms have settled.
#pragma once

namespace platform {

class Collider2D;

class ITriggerListener2D {
  public:
    virtual ~ITriggerListener2D() = default;
    // other: the collider on the other object of the contact.
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
};

}  // namespace platform
