// A level as the level-set file lists it: an id and whether it repeats. Authoring only, so
// it has nothing to load into a scene.
#pragma once

#include "framework/config/json_record.h"
#include "game/gameplay/levels/level_base.h"

namespace devtools {

class AuthoredLevel : public game::LevelBase {
  public:
    void LoadLevel() override {}
    void UnloadLevel() override {}

    static const framework::JsonFields<AuthoredLevel>& Fields();
};

}  // namespace devtools
