// Marks the panels that are tutorial hints, so the live hints can be found among the
// panels of the registry.
#pragma once

namespace game {

class IHandTutorial {
  public:
    virtual ~IHandTutorial() = default;
};

}  // namespace game
