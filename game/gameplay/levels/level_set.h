// An ordered list of level assets, addressed by id; the level setup picks which set the
// game plays.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/config/json_record.h"
#include "game/gameplay/levels/level_base.h"

namespace game {

class LevelSet {
  public:
    // One entry of the level-set JSON: [{"id": "..."}, ...].
    struct IDContainer {
        std::string id;
        static const framework::JsonFields<IDContainer>& Fields();
    };

    const std::string& ID() const { return id; }
    const std::vector<std::shared_ptr<LevelBase>>& Levels() const { return levels; }
    // Built when missing or empty; empty when the set has no levels.
    const std::map<std::string, std::shared_ptr<LevelBase>>& LevelDictionary();
    // The first level of an id wins; empty entries and levels without an id are skipped.
    void GenerateDictionary();
    void ClearLevels();
    void AddLevel(std::shared_ptr<LevelBase> level);

    // Authoring: the set as level-set JSON and back.
    std::string SerializeLevelSet();
    void DeserializeLevelSet();
    void SetJson(std::string newLevelSetJson) { levelSetJson = std::move(newLevelSetJson); }
    std::string GetJson(bool serializeIfEmpty);
    static bool IsListValid(const std::vector<IDContainer>* list) { return list && !list->empty(); }

    std::string id;
    std::string levelSetJson;
    std::vector<std::shared_ptr<LevelBase>> levels;
    // Authoring only.
    std::string saveName;
    std::string fileToLoad;
    std::string jsonFolder;
    std::vector<std::string> levelFolders;

  private:
    std::map<std::string, std::shared_ptr<LevelBase>> levelDictionary;
};

}  // namespace game
