// Confetti for a win: coloured pieces that fly out from the object's centre (a burst) or
// fall across the whole object (a shower), spinning and fading as they go.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"

namespace game {

class ConfettiBurst final : public platform::Component {
  public:
    enum class Kind { Burst, Shower };

    // --- set by the template ---
    Kind kind = Kind::Burst;
    float reach = 360;     // how far a burst's pieces fly, design units
    float seconds = 1.4f;  // how long a piece lives
    std::vector<platform::Ref<platform::Image>> pieces;

    // Throws every piece again; the object shows while they fly.
    void Play();
    bool IsPlaying() const { return playing; }

  private:
    bool playing = false;
};

}  // namespace game
