/*
 * Drives a run through its states, with each step reporting, saving and announcing in a fixed
 * order. A step first works out the progression key and builds its events, then changes play
 * counts, level number and player data, then emits the new state, and shows the menu last. The
 * order matters: events must describe the level just played, and listeners must find the data
 * already updated. Failures in analytics or menus are caught and logged here, so they do not keep
 * the state from moving.
 */
#include "game/gameplay/game_state/game_service.h"

#include <exception>
#include <utility>

#include <fmt/format.h>

#include "framework/contracts/i_kesto_analytics_provider.h"
#include "game/foundation/player/data_service.h"
#include "game/foundation/scenes/scene_service.h"
#include "game/foundation/services/interface_ref.h"
#include "game/foundation/services/world_static.h"
#include "game/gameplay/levels/level_base.h"
#include "game/gameplay/levels/level_service.h"
#include "game/gameplay/mode_switch/endless_toggle_handler.h"
#include "game/ui/panels/base_panel.h"
#include "platform/async/tasks.h"
#include "platform/core/log.h"

namespace game {
namespace {

constexpr const char* kProgression01 = "levelprogress";

// An empty tag type that gives the menus a static slot of their own, apart from any other
// WorldStatic holding the same reference type.
struct MenusTag {};
using MenusStatic = WorldStatic<InterfaceRef<IGameMenus>, MenusTag>;

// The order must match MenuKind, so 2 gives "PauseMenu", and kind must be 0 to 3. It takes an int
// because MenuKind is private to GameService and cannot be named here.
const char* MenuName(int kind) {
    static constexpr const char* names[] = {"HomeMenu", "GamePlayMenu", "PauseMenu",
                                            "GameFailMenu"};
    return names[kind];
}

}  // namespace

void GameService::SetMenus(IGameMenus* menus) {
    MenusStatic::Get() = InterfaceRef<IGameMenus>(menus);
}

IGameMenus* GameService::Menus() {
    // Null both when no slot exists yet and when the stored menus are gone or were set to null.
    InterfaceRef<IGameMenus>* menus = MenusStatic::TryGet();
    return menus ? menus->Get() : nullptr;
}

void GameService::Initialize() {
    BaseService<GameService>::Initialize();
    // Panels run their appear on this object while the game scene is up, so a panel's
    // own object being switched off does not cut its appear short.
    BasePanel::SetAppearHostProvider(
        []() -> platform::Component* { return Kesto::GetService<GameService>().Get(); });
    // The task is detached, so InitGame gets a Ref to check instead of relying on this object
    // outliving the wait.
    InitGame(platform::Ref<GameService>(this)).Forget();
}

void GameService::DeInitialize() {
    BaseService<GameService>::DeInitialize();
}

void GameService::SetCurrentGameState(GameState state) {
    // Stored before the emit, so a listener that asks for the current state gets the new one.
    // Equal states are not filtered out: setting Playing twice emits twice.
    currentGameState = state;
    gameStateChanged.Emit(state);
}

// Static, with the Ref passed by value: the copy lives in the coroutine and can still be tested
// after the service is destroyed.
platform::Task<void> GameService::InitGame(platform::Ref<GameService> self) {
    if (!self)
        co_return;
    self->SetCurrentGameState(GameState::Ready);
    // The token ties the wait to the service's object, so destroying it cancels the wait.
    auto endOfFrame = platform::Tasks::EndOfFrame(platform::Tasks::TokenOnDestroy(self.Get()));
    co_await endOfFrame;
    // Checked again because the service may have gone during the wait. ShowMenu looks the menus up
    // only now, so menus registered later in the same frame are found too.
    if (self)
        self->ShowMenu(MenuKind::Home);
}

void GameService::ShowMenu(MenuKind kind) {
    IGameMenus* menus = Menus();
    const char* name = MenuName(static_cast<int>(kind));
    platform::Log::Infof("GameService: showing {}", name);
    // Callers have already set the state, so a missing menu costs only the display.
    if (!menus) {
        platform::Log::Warningf("GameService: no menus are known; {} is not shown", name);
        return;
    }
    // A menu that fails to show must not stop the state change behind it.
    try {
        switch (kind) {
            case MenuKind::Home:
                menus->ShowHome();
                break;
            case MenuKind::GamePlay:
                menus->ShowGamePlay();
                break;
            case MenuKind::Pause:
                menus->ShowPause();
                break;
            case MenuKind::GameFail:
                menus->ShowGameFail();
                break;
        }
    } catch (const std::exception& e) {
        platform::Log::Errorf("GameService: showing {} failed: {}", name, e.what());
    }
}

std::string GameService::GetProgression02() const {
    platform::Ref<LevelService> levels = Kesto::GetService<LevelService>();
    const int levelNumber = levels ? levels->CurrentLevelNumber() : 0;
    int endlessCount = 0;
    try {
        // An injected source takes precedence over the data service; with neither, the count stays
        // 0. The count is read in level mode too, so an unreadable one is logged there as well.
        if (endlessPlayCountSource)
            endlessCount = endlessPlayCountSource();
        else if (platform::Ref<DataService> data = Kesto::GetService<DataService>())
            endlessCount = data->GetEndlessDataPlayEndlessCount();
    } catch (const std::exception& e) {
        platform::Log::Warningf("GameService: the endless play count is unreadable ({}); using 0",
                                e.what());
        endlessCount = 0;
    }
    // The padding sets a minimum of five digits and cuts nothing: 12 gives 00012, 123456 stays
    // whole.
    if (IsEndless())
        return fmt::format("endless_level_{:05}", endlessCount);
    return fmt::format("level_{:05}", levelNumber);
}

std::string GameService::GetStartType(std::string_view progressionKey) const {
    // Depends on the play count, so it must be asked before StartGame raises that count. Endless
    // runs skip the check and count as first each time.
    if (!IsEndless() && IsLevelPlayed(progressionKey))
        return "Retry";
    return "First";
}

bool GameService::IsSecondChanceUsed() const {
    platform::Ref<DataService> data = Kesto::GetService<DataService>();
    return data && data->IsSecondChanceUsed;
}

bool GameService::IsEndless() const {
    return EndlessToggleHandler::IsEndless();
}

bool GameService::IsLevelPlayed(std::string_view progressionKey) const {
    platform::Ref<LevelService> levels = Kesto::GetService<LevelService>();
    return levels && levels->GetLevelPlayCount(progressionKey) > 0;
}

void GameService::SetEndlessPlayCountSource(std::function<int()> source) {
    endlessPlayCountSource = std::move(source);
}

std::shared_ptr<framework::GameEvent> GameService::BuildEvent(
    const std::string& progressionKey, std::string_view progressionType) const {
    // Without a level service the event carries index 0 and an empty level id, so it can still be
    // sent.
    platform::Ref<LevelService> levels = Kesto::GetService<LevelService>();
    const int levelIndex = levels ? levels->CurrentLevelNumber() : 0;
    LevelBase* level = levels ? levels->CurrentLevel() : nullptr;
    auto gameEvent =
        std::make_shared<framework::GameEvent>(levelIndex, level ? level->ID() : std::string());
    // The same first part goes into each event; only the key and the type tell them apart.
    gameEvent->Progression01 = kProgression01;
    gameEvent->Progression02 = progressionKey;
    gameEvent->ProgressionType = std::string(progressionType);
    return gameEvent;
}

// An analytics failure is logged and never stops the run's own steps.
void GameService::SendStarted(const std::shared_ptr<framework::GameEvent>& gameEvent) const {
    // Having no gateway or no analytics provider is a normal case and is passed over without a log
    // line.
    if (!gateway || !gateway->Services().KestoAnalytics())
        return;
    try {
        gateway->Services().KestoAnalytics()->OnGameStarted(gameEvent);
    } catch (const std::exception& e) {
        platform::Log::Errorf("GameService: the start event was not sent: {}", e.what());
    }
}

void GameService::SendPlayed(const std::shared_ptr<framework::GameEvent>& gameEvent) const {
    if (!gateway || !gateway->Services().KestoAnalytics())
        return;
    try {
        gateway->Services().KestoAnalytics()->OnGamePlayed(gameEvent);
    } catch (const std::exception& e) {
        platform::Log::Errorf("GameService: the end event was not sent: {}", e.what());
    }
}

void GameService::StartGame() {
    const std::string key = GetProgression02();
    // Sent before the count goes up: at count 0 the first start of a level says "First", and the
    // next one finds 1 and says "Retry".
    SendStarted(BuildEvent(key, GetStartType(key)));
    if (platform::Ref<LevelService> levels = Kesto::GetService<LevelService>())
        levels->IncrementLevelPlayCount(key);
    if (platform::Ref<DataService> data = Kesto::GetService<DataService>()) {
        data->SetIsNewUser(false);
        // Cleared with each start, so the end event reports only a second chance used in this run.
        data->IsSecondChanceUsed = false;
    }
    SetCurrentGameState(GameState::Playing);
    ShowMenu(MenuKind::GamePlay);
}

void GameService::PauseGame() {
    // Pausing and resuming change only the state and the menu; no event is sent and no play is
    // counted.
    SetCurrentGameState(GameState::Paused);
    ShowMenu(MenuKind::Pause);
}

void GameService::ResumeGame() {
    SetCurrentGameState(GameState::Playing);
    ShowMenu(MenuKind::GamePlay);
}

void GameService::EndRun(bool isWon) {
    // Key and event are fixed before the level number moves: winning level 4 reports "level_00004"
    // and then sets 5.
    const std::string key = GetProgression02();
    std::shared_ptr<framework::GameEvent> gameEvent = BuildEvent(key, isWon ? "Success" : "Fail");
    platform::Ref<DataService> data = Kesto::GetService<DataService>();
    gameEvent->AddParam("score", data ? data->CurrentScore : 0);
    // The condition groups as (data && used) ? 1 : 0, so a missing data service reports 0.
    gameEvent->AddParam("second_chance", data && data->IsSecondChanceUsed ? 1 : 0);
    SendPlayed(gameEvent);
    if (isWon) {
        if (platform::Ref<LevelService> levels = Kesto::GetService<LevelService>()) {
            const int next = levels->CurrentLevelNumber() + 1;
            levels->SetCurrentLevelNumber(next);
            // Only a win writes the saga level count, keeping it equal to the new level number; a
            // fail leaves both unchanged.
            if (data) {
                data->SetSagaDataLevelCount(next);
                data->SetSagaDataCollectKestoCount(11);
            }
        }
    }
    SetCurrentGameState(isWon ? GameState::Won : GameState::Failed);
    // Wins and fails open the same menu; the state emitted just before tells them apart.
    ShowMenu(MenuKind::GameFail);
}

void GameService::WinGame() {
    EndRun(true);
}

void GameService::FailGame() {
    EndRun(false);
}

void GameService::SkipGame() {
    // Read once, so the start and the end event share a key although the level number changes
    // below.
    const std::string key = GetProgression02();
    // The end event always has a start, also for a skip from outside a run.
    if (!IsGamePlaying())
        SendStarted(BuildEvent(key, GetStartType(key)));
    SendPlayed(BuildEvent(key, "Skip"));
    // A skip moves the level number on but leaves the play count and the saga level count as they
    // are.
    if (platform::Ref<LevelService> levels = Kesto::GetService<LevelService>())
        levels->SetCurrentLevelNumber(levels->CurrentLevelNumber() + 1);
    SetCurrentGameState(GameState::Skipped);
    // Set before the reload is requested, so the flag is already up when the scene loads again.
    if (platform::Ref<DataService> data = Kesto::GetService<DataService>())
        data->IsLevelChanged = true;
    OnHomeButtonPressed();
}

void GameService::OnHomeButtonPressed() {
    platform::Ref<SceneService> scenes = Kesto::GetService<SceneService>();
    // Without a scene service the state stays as it was and no menu is switched.
    if (!scenes) {
        platform::Log::Warning("GameService: no scene service to reload the game scene");
        return;
    }
    scenes->LoadGameScene(true);
}

}  // namespace game
