// A level asset: its id, whether it comes back once every level was played, its header
// hint and its stages. A concrete kind knows how to bring its handler into the scene.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/gameplay/levels/mini_game_base.h"

namespace game {

template <class T>
class ILevelHandler;

class LevelBase {
  public:
    virtual ~LevelBase() = default;

    const std::string& ID() const { return id; }
    virtual std::string DynamicID() const { return id; }
    bool CanRepeat() const { return canRepeat; }
    const std::string& HeaderText() const { return headerText; }
    const std::vector<std::shared_ptr<MiniGameBase>>& MiniGames() const { return miniGames; }
    void SetID(std::string newID) { id = std::move(newID); }

    // The handler playing this level, set when it registers.
    ILevelHandler<LevelBase>* LevelHandler() const { return levelHandler; }
    template <class T>
    void Init(T* handler) {
        levelHandler = handler;
    }

    virtual void LoadLevel() = 0;
    virtual void UnloadLevel() = 0;

    std::string id;
    bool canRepeat = false;
    std::string headerText;
    std::vector<std::shared_ptr<MiniGameBase>> miniGames;

  private:
    ILevelHandler<LevelBase>* levelHandler = nullptr;
};

}  // namespace game
