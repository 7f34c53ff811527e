/*
 * Joins the levels' JSON into one array in list order and checks that levels have batches and
 * batches have targets. The two are independent: generating does not validate first.
 */
#include "devtools/levels/level_list.h"

#include "platform/core/log.h"

namespace devtools {

void LevelGenerator::GenerateJson() {
    std::string json = "[";
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // The comma goes before every level but the first, so none trails and an empty list gives
        // "[]".
        if (i > 0)
            json += ",";
        json += levels[i].LevelJson();
    }
    outputJson = json + "]";
}

bool LevelList::Validate() const {
    for (const LevelData& level : levels) {
        if (level.levelSettings.batches.empty()) {
            platform::Log::Error("Level: " + level.name + " has empty batch list!");
            return false;
        }
        // Levels are finished one by one, so an empty batch in level one is reported before a
        // missing batch list in level two.
        for (const game::BatchData& batch : level.levelSettings.batches) {
            if (batch.targets.empty()) {
                platform::Log::Error("Level: " + level.name + " has empty target list!");
                return false;
            }
        }
    }
    platform::Log::Info("Level list is valid!");
    return true;
}

const framework::JsonFields<LevelList>& LevelList::Fields() {
    static const framework::JsonFields<LevelList> fields{
        {"levels", &LevelList::levels},
        {"outputJson", &LevelList::outputJson},
    };
    return fields;
}

}  // namespace devtools
