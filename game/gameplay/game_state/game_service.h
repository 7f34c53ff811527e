// The state of the current run and the one place where a run starts, pauses, resumes,
// ends or is skipped: each reports the run to analytics, moves the level progress,
// publishes the new state and switches the menu. A component of the game scene, made
// anew with every load of it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "framework/contracts/game_event.h"
#include "game/foundation/services/base_service.h"
#include "game/gameplay/game_state/game_state.h"
#include "game/gameplay/game_state/i_game_menus.h"
#include "platform/async/task.h"
#include "platform/core/signal.h"

namespace game {

class GameService final : public BaseService<GameService> {
  public:
    std::string SaveKeyPrefix() const override { return "Kesto.GameService."; }
    // Starts InitGame without waiting for it; also makes this service's object the host
    // of the panels' appear routines.
    void Initialize() override;
    void DeInitialize() override;

    GameState CurrentGameState() const { return currentGameState; }
    // Stores the state, then tells the listeners, in subscription order.
    void SetCurrentGameState(GameState state);
    bool IsGamePlaying() const { return currentGameState == GameState::Playing; }
    bool IsGamePaused() const { return currentGameState == GameState::Paused; }
    bool IsGameWon() const { return currentGameState == GameState::Won; }
    bool IsGameFailed() const { return currentGameState == GameState::Failed; }
    bool IsGameSkipped() const { return currentGameState == GameState::Skipped; }

    // Ready, then the home menu once the frame has ended. A failure inside is logged
    // and leaves the state Ready.
    static platform::Task<void> InitGame(platform::Ref<GameService> self);

    void StartGame();
    void PauseGame();
    void ResumeGame();
    void WinGame();
    void FailGame();
    void SkipGame();
    // Reloads the game scene, which starts again in Ready with the home menu.
    void OnHomeButtonPressed();

    // "level_00007" in level mode, "endless_level_00012" with the endless play count in
    // endless mode; an unreadable play count counts as 0.
    std::string GetProgression02() const;
    // "Retry" for a level already started with this key outside endless mode, else
    // "First".
    std::string GetStartType(std::string_view progressionKey) const;
    bool IsSecondChanceUsed() const;
    bool IsEndless() const;
    bool IsLevelPlayed(std::string_view progressionKey) const;
    // Where the endless play count is read from; by default the data service (tests
    // give one that fails).
    void SetEndlessPlayCountSource(std::function<int()> source);

    // The menus the state switches to; none is known until the menu service says so,
    // and a switch without menus is logged and skipped. Shared by every load of the
    // game scene.
    static void SetMenus(IGameMenus* menus);
    static IGameMenus* Menus();

    platform::Sink<GameState> OnGameStateChanged() { return gameStateChanged.GetSink(); }

  private:
    platform::Signal<GameState> gameStateChanged;
    enum class MenuKind { Home, GamePlay, Pause, GameFail };
    void ShowMenu(MenuKind kind);
    std::shared_ptr<framework::GameEvent> BuildEvent(const std::string& progressionKey,
                                                     std::string_view progressionType) const;
    void SendStarted(const std::shared_ptr<framework::GameEvent>& gameEvent) const;
    void SendPlayed(const std::shared_ptr<framework::GameEvent>& gameEvent) const;
    void EndRun(bool isWon);

    GameState currentGameState = GameState::Ready;
    std::function<int()> endlessPlayCountSource;
};

}  // namespace game
