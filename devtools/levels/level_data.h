// One authored level of the level list: its settings and the JSON written from them.
#pragma once

#include <string>

#include "framework/config/json_record.h"
#include "game/foundation/player/level_settings.h"

namespace devtools {

class LevelData {
  public:
    std::string name;  // the asset's name, used in messages
    game::LevelSettings levelSettings;
    std::string outputJson;

    const game::LevelSettings& LevelSettings() const { return levelSettings; }
    std::string LevelJson() const;
    // "[" + LevelJson + "]", kept in outputJson.
    std::string SerializeJSON();

    static const framework::JsonFields<LevelData>& Fields();
};

}  // namespace devtools
