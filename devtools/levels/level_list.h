// The authored level list: its levels in play order and the level-list JSON that goes into
// the run configuration's levelListSettings. LevelGenerator is the same list kept in a scene.
#pragma once

#include <string>
#include <vector>

#include "devtools/levels/level_data.h"
#include "framework/config/json_record.h"

namespace devtools {

class LevelGenerator {
  public:
    std::vector<LevelData> levels;
    std::string outputJson;

    // "[" + every level's LevelJson joined by "," + "]", kept in outputJson.
    void GenerateJson();
};

class LevelList : public LevelGenerator {
  public:
    std::string ListJson() {
        GenerateJson();
        return outputJson;
    }
    // Logs the first level without batches or batch without targets; true when none.
    bool Validate() const;

    static const framework::JsonFields<LevelList>& Fields();
};

}  // namespace devtools
