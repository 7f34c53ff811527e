// The record the data service reads the level list and the classic-endless default
// from (the run configuration implements it), found among the injected records.
#pragma once

#include <vector>

#include "game/foundation/player/level_settings.h"

namespace game {

class ILevelListSource {
  public:
    virtual ~ILevelListSource() = default;
    virtual bool IsClassicEndlessDefault() const = 0;
    virtual std::vector<LevelSettings> LevelListSettings() const = 0;
};

}  // namespace game
