// Keeps its scene object only on the platforms ticked for it: at creation the object
// is deactivated unless the build's platform is one of them.
#pragma once

#include "platform/core/component.h"

namespace game {

class PlatformDependencyHandler final : public platform::Component {
  public:
    // Set on the scene object.
    bool isIOS = false;
    bool isAndroid = false;

    // Kept on this build's platform.
    bool KeepsObject() const;

  protected:
    void Awake() override;
};

}  // namespace game
