/*
 * Writes the level settings as JSON without the level's name; SerializeJSON wraps that text as a
 * one-element array and overwrites outputJson, so later edits need a new call.
 */
#include "devtools/levels/level_data.h"

namespace devtools {

std::string LevelData::LevelJson() const {
    return framework::JsonRecord::ToText(levelSettings);
}

std::string LevelData::SerializeJSON() {
    outputJson = "[" + LevelJson() + "]";
    return outputJson;
}

const framework::JsonFields<LevelData>& LevelData::Fields() {
    static const framework::JsonFields<LevelData> fields{
        {"name", &LevelData::name},
        {"levelSettings", &LevelData::levelSettings},
        {"outputJson", &LevelData::outputJson},
    };
    return fields;
}

}  // namespace devtools
