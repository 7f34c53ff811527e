/*
 * Keeps an ordered list of levels together with a dictionary by id that is built on demand. An
 * empty dictionary stands for "not built", so the methods that change the list clear it and the
 * next lookup rebuilds it. Code that changes the public list directly has to call
 * GenerateDictionary itself. The JSON holds only ids and their order; reading it back selects and
 * reorders levels already in the set and cannot create new ones.
 */
#include "game/gameplay/levels/level_set.h"

#include <set>
#include <utility>

#include "platform/core/log.h"
#include "platform/json/json.h"

namespace game {

// One table serves both writing and reading the JSON, so renaming the key here also changes which
// stored lists can be read.
const framework::JsonFields<LevelSet::IDContainer>& LevelSet::IDContainer::Fields() {
    static const framework::JsonFields<IDContainer> fields{{"id", &IDContainer::id}};
    return fields;
}

// The reference is to the member itself: a later AddLevel, ClearLevels or SerializeLevelSet
// empties the map the caller is holding.
const std::map<std::string, std::shared_ptr<LevelBase>>& LevelSet::LevelDictionary() {
    if (levelDictionary.empty())
        GenerateDictionary();
    return levelDictionary;
}

void LevelSet::GenerateDictionary() {
    levelDictionary.clear();
    // try_emplace leaves an existing key alone, which is what makes the first of two equal ids
    // win.
    for (const auto& level : levels)
        if (level && !level->ID().empty())
            levelDictionary.try_emplace(level->ID(), level);
}

void LevelSet::ClearLevels() {
    levels.clear();
    levelDictionary.clear();
}

void LevelSet::AddLevel(std::shared_ptr<LevelBase> level) {
    levels.push_back(std::move(level));
    levelDictionary.clear();
}

// Besides returning the JSON this rewrites the list, dropping null entries and later duplicates. A
// first level with an empty id is kept and written. An empty list returns early and leaves the
// stored JSON as it was.
std::string LevelSet::SerializeLevelSet() {
    if (levels.empty()) {
        platform::Log::Warning("There are no levels to serialize. Returning empty string!");
        return "";
    }
    std::set<std::string> seen;
    std::vector<std::shared_ptr<LevelBase>> kept;
    for (const auto& level : levels) {
        if (!level) {
            platform::Log::Error("Levels list includes null elements. Will remove null values!");
            continue;
        }
        if (!seen.insert(level->ID()).second) {
            platform::Log::Error("There are more than one level with id:" + level->ID() +
                                 ". Will remove duplicates!");
            continue;
        }
        kept.push_back(level);
    }
    levels = std::move(kept);
    levelDictionary.clear();
    std::vector<IDContainer> ids;
    for (const auto& level : levels)
        ids.push_back({level->ID()});
    levelSetJson = platform::Json::Dump(framework::JsonCodec<std::vector<IDContainer>>::Write(ids));
    platform::Log::Info("Serialization succeeded!");
    return levelSetJson;
}

// Each early return comes before the list is replaced, so a failed read leaves the levels
// unchanged.
void LevelSet::DeserializeLevelSet() {
    if (levelSetJson.empty()) {
        platform::Log::Error("Level set json is null or empty!");
        return;
    }
    // Rebuilt even when a dictionary exists, since the public list may have been changed without
    // clearing it.
    GenerateDictionary();
    if (levelDictionary.empty())
        platform::Log::Warning("Level dictionary is null or empty!");
    platform::JsonParseResult parsed = platform::Json::Parse(levelSetJson);
    std::vector<IDContainer> ids;
    // Starts with the parser's message. When parsing fails the codec is not called, and this
    // message is the one logged.
    std::string error = parsed.error;
    if (!parsed ||
        !framework::JsonCodec<std::vector<IDContainer>>::Read(parsed.value, ids, "levels", error)) {
        platform::Log::Error(error);
        platform::Log::Error(
            "Specified string is not a valid JSON string that defines a level set!");
        return;
    }
    if (!IsListValid(&ids)) {
        platform::Log::Error("Deserialized level set is null or empty!");
        return;
    }
    std::set<std::string> taken;
    std::vector<std::shared_ptr<LevelBase>> collected;
    for (const IDContainer& entry : ids) {
        if (entry.id.empty() || taken.count(entry.id))
            continue;
        auto found = levelDictionary.find(entry.id);
        if (found == levelDictionary.end() || !found->second)
            continue;
        taken.insert(entry.id);
        collected.push_back(found->second);
    }
    if (collected.empty()) {
        platform::Log::Warning("There are no levels with IDs that matches the JSON definition!");
        return;
    }
    levels = std::move(collected);
    levelDictionary.clear();
    platform::Log::Info("Deserialization succeeded!");
}

// Stored JSON is returned as it is, even if levels were added since. Only when it is empty may
// this serialize, which then also prunes the list.
std::string LevelSet::GetJson(bool serializeIfEmpty) {
    if (levelSetJson.empty() && serializeIfEmpty)
        return SerializeLevelSet();
    return levelSetJson;
}

}  // namespace game
