// The level asset the run is played from: it brings the run controller into the scene
// from its template, under the level service.
#pragma once

#include "game/gameplay/levels/level_base.h"
#include "platform/core/template.h"

namespace game {

class EndlessLevel final : public LevelBase {
  public:
    const platform::Template& LevelHandlerTemplate() const { return levelHandlerTemplate; }

    // The controller from the template, as a child of the level service's object.
    void LoadLevel() override;
    // Destroys the object of the registered level handler, if there is one.
    void UnloadLevel() override;

    platform::Template levelHandlerTemplate;
};

}  // namespace game
