// One gem pick-up of the level-up sweep: the arm's touch collects it, and the gem flies
// to the gem counter from where it stood.
#pragma once

#include "platform/core/component.h"
#include "platform/physics2d/trigger_listener2d.h"

namespace game {

class SpriteKesto final : public platform::Component, public platform::ITriggerListener2D {
  public:
    void OnTriggerEnter2D(platform::Collider2D* other) override;
};

}  // namespace game
