// The level progress (the level the player is on, how often each progression key was
// started), the choice and loading of the current level, and the route from its
// handler's completion to the game state. A component of the game scene, made anew with
// every load of it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/foundation/player/i_current_level.h"
#include "game/foundation/services/base_service.h"
#include "game/foundation/services/interface_ref.h"
#include "game/gameplay/levels/i_level_handler.h"
#include "game/gameplay/levels/level_base.h"
#include "game/gameplay/levels/level_set.h"
#include "game/gameplay/levels/level_setup.h"
#include "platform/core/signal.h"

namespace game {

class LevelService final : public BaseService<LevelService>, public ICurrentLevel {
  public:
    static constexpr const char* kLevelCompletePlacement = "LevelStartInterstitial.LevelComplete";

    std::string SaveKeyPrefix() const override { return "Kesto.LevelService"; }
    // Copies the setup, picks the current level and loads it (or the meta scene).
    void Initialize() override;
    // Stops the routines on the service's object.
    void DeInitialize() override;

    // The setup asset the scene gives the service; read at Initialize.
    void SetLevelSetup(std::shared_ptr<LevelSetup> setup) { levelSetup = std::move(setup); }

    int CurrentLevelNumber() const override;
    std::string CurrentLevelId() const override {
        return currentLevel ? currentLevel->ID() : std::string();
    }
    void SetCurrentLevelNumber(int value);
    int GetLevelPlayCount(std::string_view levelID) const;
    void IncrementLevelPlayCount(std::string_view levelID);
    bool IsLevelPlayed(std::string_view levelID) const { return GetLevelPlayCount(levelID) > 0; }

    LevelBase* CurrentLevel() const { return currentLevel.get(); }
    ILevelHandler<LevelBase>* CurrentLevelHandler() const { return currentLevelHandler.Get(); }
    // The setup copy's set to play.
    std::shared_ptr<::game::LevelSet> LevelSet();
    // Resolved once per service.
    std::shared_ptr<::game::LevelSet> CurrentLevelSet();

    // Called by every level handler when it is enabled.
    template <class T>
    void RegisterLevelHandler(ILevelHandler<T>* levelHandler) {
        RegisterHandler(static_cast<ILevelHandler<LevelBase>*>(levelHandler));
    }
    void RegisterLevelHandler(ILevelHandler<LevelBase>* levelHandler) {
        RegisterHandler(levelHandler);
    }

    // The levels in order, then the repeatable ones in a seeded shuffle per cycle.
    void SetCurrentLevel();
    void LoadLevel(LevelBase* level);
    void UnloadLevel(LevelBase* level);
    void SkipLevel();
    void LevelCompleteOperations(bool isFail);
    static bool IsLevelNull(const LevelBase* level) { return level == nullptr; }
    static bool IsLevelHandlerNull(const ILevelHandler<LevelBase>* handler);

    // Raised at the end of each registration.
    platform::Sink<> OnInitializationComplete() { return initializationComplete.GetSink(); }

  private:
    platform::Signal<> initializationComplete;
    std::string Key(std::string_view suffix) const;
    std::shared_ptr<::game::LevelSet> GetCurrentLevelSet();
    void RegisterHandler(ILevelHandler<LevelBase>* levelHandler);
    void OnLevelStarted(int levelIndex, ILevelHandler<LevelBase>* handler);
    void OnMiniGameStarted(int miniGameIndex, IMiniGameHandler<MiniGameBase>* handler);
    void OnMiniGameCompleted(int miniGameIndex, IMiniGameHandler<MiniGameBase>* handler,
                             bool isFail);
    void OnLevelCompleted(int levelIndex, ILevelHandler<LevelBase>* handler, bool isFail);

    std::shared_ptr<LevelSetup> levelSetup;
    std::shared_ptr<LevelSetup> levelSetupInstance;
    InterfaceRef<ILevelHandler<LevelBase>> currentLevelHandler;
    std::shared_ptr<LevelBase> currentLevel;
    std::shared_ptr<::game::LevelSet> currentLevelSet;
    // The registered handler's events; a new registration replaces them.
    platform::Connection levelStartConnection;
    platform::Connection miniGameStartConnection;
    platform::Connection miniGameCompleteConnection;
    platform::Connection levelCompleteConnection;
};

}  // namespace game
