// A celebration screen: confetti, then the game scene reloads after a short wait. No
// game state shows it; a won level goes to the level-end screen.
#pragma once

#include <vector>

#include "game/ui/menus/base_menu.h"
#include "platform/core/object.h"
#include "platform/render/particle_system.h"

namespace game {

class GameWonMenu final : public BaseMenu {
  public:
    static constexpr float kReloadDelay = 1.75f;

    std::vector<platform::Ref<platform::ParticleSystem>> conffeties;  // set by the builder

  protected:
    void PreAppear() override;
    platform::Routine CRAppearProgress() override;
};

}  // namespace game
