// Put in a scene loaded behind the loading panel: when it comes alive it tells the scene
// service, which then lifts the panel without waiting for the time-out.
#pragma once

#include "platform/core/component.h"

namespace game {

class SceneActivationHandler : public platform::Component {
  protected:
    void Awake() override;
};

}  // namespace game
