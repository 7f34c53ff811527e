/*
 * Chooses the set to play, building one from the JSON id list when needed. Set tries the forced
 * pool, the generated set, the fallback and the pool in that order, and GenerateLevelSet filters a
 * copy of the pool through the JSON. The JSON has to be given before the first access that builds
 * a set, because a built set is kept.
 */
#include "game/gameplay/levels/level_setup.h"

#include <set>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "platform/core/log.h"
#include "platform/json/json.h"
#include "platform/storage/preferences.h"

namespace game {

bool LevelSetup::ForcePoolSet() {
    return platform::Preferences::GetInt(kForcePoolSetKey, 0) == 1;
}

void LevelSetup::SetForcePoolSet(bool value) {
    platform::Preferences::SetInt(kForcePoolSetKey, value ? 1 : 0);
}

std::shared_ptr<LevelSet> LevelSetup::Set() {
    if (ForcePoolSet())
        return poolSet;
    // Null means the build failed and is tried again at each access. A list such as [{"id":"x"}]
    // with no known id gives an empty set instead, which is kept and passed over below.
    if (!generatedSet)
        generatedSet = GenerateLevelSet(poolSet, levelSetupJson);
    // The dictionary is asked, not the list, so a set whose levels all lack an id counts as empty.
    if (generatedSet && !generatedSet->LevelDictionary().empty())
        return generatedSet;
    if (fallbackSet && !fallbackSet->LevelDictionary().empty())
        return fallbackSet;
    return poolSet;
}

std::shared_ptr<LevelSet> LevelSetup::GenerateLevelSet(
    const std::shared_ptr<LevelSet>& levelSetToUse, const std::string& jsonToUse) {
    if (!levelSetToUse) {
        platform::Log::Warning("Level set to use is null! Stopping...");
        return nullptr;
    }
    const auto& dictionary = levelSetToUse->LevelDictionary();
    if (dictionary.empty()) {
        platform::Log::Warning("Level set to use dictionary is null or empty! Stopping...");
        return nullptr;
    }
    if (jsonToUse.empty()) {
        platform::Log::Warning("JSON to use is null or empty! Stopping...");
        return nullptr;
    }
    // The standard setup's own default names no level list: the fallback set is meant.
    if (jsonToUse == kDefaultSetupName) {
        platform::Log::Info("The game setup is \"default\": no level set to generate");
        return nullptr;
    }
    // Parsed only after the check for the default name, which is not JSON and would otherwise be
    // logged as an error.
    platform::JsonParseResult parsed = platform::Json::Parse(jsonToUse);
    std::vector<IDContainer> ids;
    std::string error = parsed.error;
    if (!parsed ||
        !framework::JsonCodec<std::vector<IDContainer>>::Read(parsed.value, ids, "levels", error)) {
        platform::Log::Error(error);
        platform::Log::Error(
            "Specified string is not a valid JSON string that defines a level set. Stopping...");
        return nullptr;
    }
    if (!LevelSet::IsListValid(&ids)) {
        platform::Log::Error("Deserialized level set is null or empty! Stopping...");
        return nullptr;
    }
    // The copy keeps the source's id and other fields but gets its own list and dictionary.
    // Clearing it therefore leaves the source and the dictionary reference above intact, while the
    // level objects are shared by both sets.
    auto generated = std::make_shared<LevelSet>(*levelSetToUse);
    generated->ClearLevels();
    std::set<std::string> taken;
    // For the pool a, b, c and the ids b, a, b, x the result is b, a: the JSON gives the order,
    // the second b is already taken and x is unknown.
    for (const IDContainer& entry : ids) {
        if (entry.id.empty() || taken.count(entry.id))
            continue;
        auto found = dictionary.find(entry.id);
        if (found == dictionary.end() || !found->second)
            continue;
        taken.insert(entry.id);
        generated->AddLevel(found->second);
    }
    if (!generated->Levels().empty())
        platform::Log::Info(
            fmt::format("Level set generation from {} has succeed! Total level count: {}",
                        levelSetToUse->ID(), generated->Levels().size()));
    else
        platform::Log::Warning(
            "There are no levels with IDs that matches the JSON definition! Stopping...");
    return generated;
}

}  // namespace game
