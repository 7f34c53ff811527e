/*
 * Drives one level and its stages through a chain of signals. The level service hands the handler
 * its dependencies and then the level, and the game state turning to Playing starts it. A stage's
 * completion event moves a shared index and starts the next stage, until the index reaches the
 * level's stage count or a stage fails; then the level completes. Two flags make starting and
 * completing happen once per handler. Initialize has to come before StartLevel, because it builds
 * the ordered handler list that the index points into.
 */
#include "game/gameplay/levels/level_handler_core.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "framework/config/kesto_standard_setup_configs.h"
#include "framework/contracts/i_kesto_framework_gateway.h"
#include "game/foundation/services/kesto.h"
#include "game/gameplay/game_state/game_service.h"
#include "game/gameplay/levels/level_service.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace game {

void LevelHandlerCore::OnEnable() {
    if (platform::Ref<GameService> game = Kesto::GetService<GameService>())
        gameStateToken = game->OnGameStateChanged().Connect(
            [this](GameState state) { OnGameStateChange(state); });
    if (platform::Ref<LevelService> levels = Kesto::GetService<LevelService>())
        levels->RegisterLevelHandler(static_cast<ILevelHandler<LevelBase>*>(this));
    else
        platform::Log::Warning("Level handler: there is no level service to register with");
}

void LevelHandlerCore::OnDisable() {
    // The scene's objects go together: the game state service may already be gone.
    gameStateToken.Disconnect();
}

void LevelHandlerCore::SetDependencies(
    std::shared_ptr<framework::KestoStandardSetupConfigs> standardSetup,
    std::shared_ptr<framework::IKestoFrameworkGateway> frameworkGateway) {
    // A null argument keeps the value already held, so one dependency can be replaced without
    // clearing the other.
    if (standardSetup)
        standardSetupConfigs = std::move(standardSetup);
    if (frameworkGateway)
        gateway = std::move(frameworkGateway);
}

const std::vector<std::shared_ptr<MiniGameBase>>& LevelHandlerCore::MiniGames() const {
    // The result is a reference, so the case without a level needs an empty vector that outlives
    // the call.
    static const std::vector<std::shared_ptr<MiniGameBase>> none;
    return level ? level->MiniGames() : none;
}

// Playing may be reported more than once in a run; the started flag in StartLevel makes the
// repeats harmless.
void LevelHandlerCore::OnGameStateChange(GameState state) {
    if (state == GameState::Playing)
        StartLevel();
}

void LevelHandlerCore::Initialize(LevelBase* newLevel) {
    // Null when the level is of another kind. The steps below then see an empty stage list, so
    // HasMiniGame is false and StartLevel starts no stage.
    level = AcceptLevel(newLevel);
    FetchMiniGames();
    // Runs when the handler lists are filled and sorted, but before the stage handlers receive
    // their assets.
    Init();
    InitializeMiniGames();
    levelCanvasHandler = gameObject()->GetComponentInChildren<LevelCanvasHandler>(true);
    if (LevelCanvasHandler* canvas = levelCanvasHandler.Get())
        canvas->Initialize(this);
}

void LevelHandlerCore::StartLevel() {
    if (isStarted)
        return;
    // Set before the signal, so a listener that calls StartLevel again returns at the check above.
    isStarted = true;
    platform::Ref<LevelService> levels = Kesto::GetService<LevelService>();
    onLevelStart.Emit(levels ? levels->CurrentLevelNumber() : 0, this);
    LevelStarted();
    if (currentMiniGameHandlerCountInLevel > 0) {
        miniGameIndex = 0;
        TryStartNextMiniGame();
    }
}

void LevelHandlerCore::CompleteLevel(bool isFail) {
    if (isComplete)
        return;
    isComplete = true;
    // The concrete handler finishes its own work before the signal below, through which the level
    // service ends the run.
    LevelCompleted(isFail);
    platform::Ref<LevelService> levels = Kesto::GetService<LevelService>();
    onLevelComplete.Emit(levels ? levels->CurrentLevelNumber() : 0, this, isFail);
}

// --- the stages ---

void LevelHandlerCore::FetchMiniGames() {
    allMiniGameHandlers.clear();
    currentMiniGameHandlers.clear();
    const auto& miniGames = MiniGames();
    for (MiniGameHandler* handler : gameObject()->GetComponentsInChildren<MiniGameHandler>(true))
        allMiniGameHandlers.emplace_back(handler);
    // Pairs handlers with stages by id. A handler is switched off for each stage it does not
    // match, even if it matches another: with stages A and B, the handler of B is switched off at
    // A and added at B. The active states are therefore settled later, in InitializeMiniGames.
    for (const auto& handlerRef : allMiniGameHandlers) {
        MiniGameHandler* handler = handlerRef.Get();
        for (const auto& miniGame : miniGames) {
            if (miniGame && handler->MiniGameID() == miniGame->miniGameID)
                currentMiniGameHandlers.push_back(handlerRef);
            else
                handler->SetActiveState(false);
        }
    }
    // Scene order need not be play order, so handlers are sorted by their stage's place in the
    // level. With stages A, B, C and handlers found as C, A, the positions are 2 and 0 and the
    // result is A, C. The stable sort keeps scene order between handlers that share an id.
    auto position = [&miniGames](const InterfaceRef<MiniGameHandler>& handler) {
        for (std::size_t i = 0; i < miniGames.size(); ++i)
            if (miniGames[i] && miniGames[i]->miniGameID == handler->MiniGameID())
                return i;
        return miniGames.size();
    };
    std::stable_sort(
        currentMiniGameHandlers.begin(), currentMiniGameHandlers.end(),
        [&position](const auto& a, const auto& b) { return position(a) < position(b); });
    miniGameCountInLevel = static_cast<int>(miniGames.size());
    totalMiniGameHandlerCountInLevel = static_cast<int>(allMiniGameHandlers.size());
    currentMiniGameHandlerCountInLevel = static_cast<int>(currentMiniGameHandlers.size());
}

void LevelHandlerCore::InitializeMiniGames() {
    const auto& miniGames = MiniGames();
    for (std::size_t i = 0; i < currentMiniGameHandlers.size(); ++i) {
        MiniGameHandler* handler = currentMiniGameHandlers[i].Get();
        if (!handler)
            continue;
        auto found = std::find_if(miniGames.begin(), miniGames.end(), [handler](const auto& m) {
            return m && m->miniGameID == handler->MiniGameID();
        });
        if (found == miniGames.end())
            continue;
        // The asset goes in before the handler can be activated. The first stage is switched on
        // whatever its flag says; later ones follow isActiveOnInit.
        handler->Initialize(this, found->get());
        handler->SetActiveState(i == 0 || (*found)->isActiveOnInit);
    }
}

void LevelHandlerCore::TryStartNextMiniGame() {
    if (miniGameIndex >= currentMiniGameHandlerCountInLevel)
        return;
    currentMiniGame = currentMiniGameHandlers[static_cast<std::size_t>(miniGameIndex)];
    MiniGameHandler* handler = currentMiniGame.Get();
    if (!handler)
        return;
    // Both connections are made before StartMiniGame, so an event raised inside that call is still
    // heard.
    miniGameStartConnection =
        handler->OnMiniGameStart().Connect([this](MiniGameHandler* h) { OnMiniGameStarted(h); });
    miniGameCompleteConnection = handler->OnMiniGameComplete().Connect(
        [this](MiniGameHandler* h, bool isFail) { OnMiniGameCompleted(h, isFail); });
    handler->SetActiveState(true);
    handler->StartMiniGame();
}

void LevelHandlerCore::OnMiniGameStarted(MiniGameHandler*) {
    miniGameStartConnection.Disconnect();
    onMiniGameStart.Emit(miniGameIndex, currentMiniGame.Get());
}

void LevelHandlerCore::OnMiniGameCompleted(MiniGameHandler*, bool isFail) {
    miniGameCompleteConnection.Disconnect();
    const auto* setup = standardSetupConfigs.get();
    const bool hasAd = setup && setup->data.hasAdOnMiniGameComplete;
    const bool firstLevelAllowed = setup && setup->data.hasAdInFirstLevel;
    platform::Ref<LevelService> levels = Kesto::GetService<LevelService>();
    // Read before the operations below, because they may complete the level and a win moves the
    // number.
    const int levelNumber = levels ? levels->CurrentLevelNumber() : 0;
    MiniGameCompleteOperations(isFail);
    // Level numbers start at 0, so the first level shows an ad only when hasAdInFirstLevel is set;
    // from number 1 on, hasAd alone decides.
    if (hasAd && (levelNumber >= 1 || firstLevelAllowed))
        ShowMiniGameInterstitial(platform::Ref<LevelHandlerCore>(this), isFail).Forget();
}

platform::Task<void> LevelHandlerCore::ShowMiniGameInterstitial(
    platform::Ref<LevelHandlerCore> self, bool isFail) {
    if (!self || !self->gateway)
        co_return;
    // The coroutine's own share keeps the gateway alive across the wait, and self is not touched
    // after this line.
    std::shared_ptr<framework::IKestoFrameworkGateway> facade = self->gateway;
    bool shown = false;
    try {
        if (const auto& ad = facade->Services().Ad()) {
            auto show = ad->ShowInterstitial(kMiniGameCompletePlacement, true, {});
            shown = co_await show;
        }
    } catch (const std::exception& e) {
        platform::Log::Warningf("Level handler: the stage interstitial failed: {}", e.what());
        shown = false;
    }
    try {
        // The prompt gets true only for a won stage with no ad shown. An ad that threw or had no
        // service counts as not shown.
        if (const auto& rating = facade->Services().Rating())
            rating->OnReadyToShowRating(!shown && !isFail);
    } catch (const std::exception& e) {
        platform::Log::Warningf("Level handler: the rating prompt failed: {}", e.what());
    }
}

void LevelHandlerCore::MiniGameCompleteOperations(bool isFail) {
    InterfaceRef<MiniGameHandler> finished = currentMiniGame;
    // Listeners get the index of the finished stage, so the signal must precede the increment.
    onMiniGameComplete.Emit(miniGameIndex, finished.Get(), isFail);
    miniGameIndex += 1;
    if (MiniGameHandler* handler = finished.Get()) {
        MiniGameBase* miniGame = handler->MiniGame();
        handler->SetActiveState(miniGame && miniGame->isActiveOnComplete);
    }
    // With three stages, winning index 0 gives 1 and starts the next stage, while winning index 2
    // gives 3 and completes the level as won. A failure at index 0 completes it as failed at once.
    if (miniGameIndex >= miniGameCountInLevel || isFail)
        CompleteLevel(isFail);
    else
        TryStartNextMiniGame();
}

}  // namespace game
