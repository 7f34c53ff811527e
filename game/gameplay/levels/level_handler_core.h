// What every level handler does whatever its level kind: it starts its level when the
// run starts, completes it once, and runs the level's stages one after another.
// LevelHandlerBase<T> adds the level kind; concrete handlers supply Init, LevelStarted
// and LevelCompleted.
#pragma once

#include <memory>
#include <vector>

#include "game/foundation/services/interface_ref.h"
#include "game/gameplay/game_state/game_state.h"
#include "game/gameplay/level_canvas/level_canvas_handler.h"
#include "game/gameplay/levels/i_level_handler.h"
#include "game/gameplay/levels/i_mini_game_handler.h"
#include "platform/async/task.h"
#include "platform/core/component.h"
#include "platform/core/connection.h"
#include "platform/core/object.h"
#include "platform/core/signal.h"

namespace game {

class LevelHandlerCore : public platform::Component, public virtual ILevelHandler<LevelBase> {
  public:
    static constexpr const char* kMiniGameCompletePlacement =
        "LevelStartInterstitial.MiniGameComplete";

    platform::Sink<int, Handler*> OnLevelStart() override { return onLevelStart.GetSink(); }
    platform::Sink<int, MiniGameHandler*> OnMiniGameStart() override {
        return onMiniGameStart.GetSink();
    }
    platform::Sink<int, MiniGameHandler*, bool> OnMiniGameComplete() override {
        return onMiniGameComplete.GetSink();
    }
    platform::Sink<int, Handler*, bool> OnLevelComplete() override {
        return onLevelComplete.GetSink();
    }
    platform::GameObject* HandlerObject() const override { return gameObject(); }
    LevelBase* Level() const override { return level; }
    bool HasMiniGame() const override { return currentMiniGameHandlerCountInLevel > 0; }
    bool IsStarted() const override { return isStarted; }
    bool IsComplete() const override { return isComplete; }
    void Initialize(LevelBase* newLevel) override;
    void StartLevel() override;
    void CompleteLevel(bool isFail) override;
    void SetDependencies(
        std::shared_ptr<framework::KestoStandardSetupConfigs> standardSetup,
        std::shared_ptr<framework::IKestoFrameworkGateway> frameworkGateway) override;

    const std::vector<std::shared_ptr<MiniGameBase>>& MiniGames() const;
    // The level's canvas among the handler's children, found at Initialize, or none.
    LevelCanvasHandler* LevelCanvas() const { return levelCanvasHandler.Get(); }
    int MiniGameIndex() const { return miniGameIndex; }

  protected:
    // Subscribes to the game state, then registers with the level service.
    void OnEnable() override;
    void OnDisable() override;

    virtual void Init() = 0;
    virtual void LevelStarted() = 0;
    virtual void LevelCompleted(bool isFail) = 0;
    // The level as this handler's kind, as LevelBase; none when it is of another kind.
    virtual LevelBase* AcceptLevel(LevelBase* candidate) = 0;

    std::shared_ptr<framework::KestoStandardSetupConfigs> standardSetupConfigs;
    std::shared_ptr<framework::IKestoFrameworkGateway> gateway;

  private:
    void OnGameStateChange(GameState state);
    void FetchMiniGames();
    void InitializeMiniGames();
    void TryStartNextMiniGame();
    void OnMiniGameStarted(MiniGameHandler* handler);
    void OnMiniGameCompleted(MiniGameHandler* handler, bool isFail);
    void MiniGameCompleteOperations(bool isFail);
    // The interstitial after a stage, then the rating prompt's chance; a failure of either
    // is logged and changes nothing else.
    static platform::Task<void> ShowMiniGameInterstitial(platform::Ref<LevelHandlerCore> self,
                                                         bool isFail);

    platform::Signal<int, Handler*> onLevelStart;
    platform::Signal<int, MiniGameHandler*> onMiniGameStart;
    platform::Signal<int, MiniGameHandler*, bool> onMiniGameComplete;
    platform::Signal<int, Handler*, bool> onLevelComplete;
    LevelBase* level = nullptr;
    platform::Ref<LevelCanvasHandler> levelCanvasHandler;
    bool isStarted = false;
    bool isComplete = false;
    std::vector<InterfaceRef<MiniGameHandler>> allMiniGameHandlers;
    std::vector<InterfaceRef<MiniGameHandler>> currentMiniGameHandlers;
    InterfaceRef<MiniGameHandler> currentMiniGame;
    int miniGameIndex = 0;
    int miniGameCountInLevel = 0;
    int totalMiniGameHandlerCountInLevel = 0;
    int currentMiniGameHandlerCountInLevel = 0;
    platform::Connection gameStateToken;
    // The running stage's events; each ends once it has been heard, or with the stage.
    platform::Connection miniGameStartConnection;
    platform::Connection miniGameCompleteConnection;
};

}  // namespace game
