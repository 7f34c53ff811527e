/*
 * Chooses which level to play from a saved level number, brings it into the scene and connects the
 * handler that plays it. Initialize resolves the level set, picks the level and loads it, unless a
 * returning user goes to the meta scene first. When a handler registers, it receives its
 * dependencies and the current level, and its signals are connected here. The level's completion
 * signal comes back to end the run through the game state service, and may start an ad. The level
 * number and play counts live in preferences under a shared key prefix.
 */
#include "game/gameplay/levels/level_service.h"

#include <exception>
#include <utility>
#include <vector>

#include "framework/config/kesto_standard_setup_configs.h"
#include "framework/contracts/i_kesto_framework_gateway.h"
#include "game/foundation/extensions/sequence_extensions.h"
#include "game/foundation/player/data_service.h"
#include "game/foundation/scenes/scene_service.h"
#include "game/gameplay/game_state/game_service.h"
#include "platform/async/routines.h"
#include "platform/async/tasks.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/storage/preferences.h"

namespace game {
namespace {

// The level-complete interstitial is not waited for; its failure is only logged.
platform::Task<void> ShowLevelCompleteInterstitial(
    std::shared_ptr<framework::IKestoFrameworkGateway> gateway) {
    // The task is started without a caller waiting on it, so an exception has to be dealt with
    // here. Taking the gateway by value keeps it alive until the ad ends.
    try {
        if (const auto& ad = gateway->Services().Ad()) {
            auto show = ad->ShowInterstitial(LevelService::kLevelCompletePlacement, true, {});
            co_await show;
        }
    } catch (const std::exception& e) {
        platform::Log::Warningf("LevelService: the level-complete interstitial failed: {}",
                                e.what());
    }
}

}  // namespace

std::string LevelService::Key(std::string_view suffix) const {
    return SaveKeyPrefix() + std::string(suffix);
}

// Zero-based: a player with nothing saved is at number 0, the first level of the set.
int LevelService::CurrentLevelNumber() const {
    return platform::Preferences::GetInt(Key(".CurrentLevelNumber"), 0);
}

void LevelService::SetCurrentLevelNumber(int value) {
    platform::Preferences::SetInt(Key(".CurrentLevelNumber"), value);
}

int LevelService::GetLevelPlayCount(std::string_view levelID) const {
    return platform::Preferences::GetInt(Key(".LevelPlayCounts." + std::string(levelID)), 0);
}

// A level with no saved count reads as 0, so its first increment stores 1.
void LevelService::IncrementLevelPlayCount(std::string_view levelID) {
    platform::Preferences::SetInt(Key(".LevelPlayCounts." + std::string(levelID)),
                                  GetLevelPlayCount(levelID) + 1);
}

bool LevelService::IsLevelHandlerNull(const ILevelHandler<LevelBase>* handler) {
    if (!handler)
        return true;
    // The interface knows nothing of object lifetime, so the cast crosses over to the component
    // side. A handler awaiting destruction counts as null though its pointer is set; one that is
    // not a component counts as present.
    const auto* component = dynamic_cast<const platform::Component*>(handler);
    return component && component->IsDestroyRequested();
}

void LevelService::Initialize() {
    BaseService<LevelService>::Initialize();
    // Works on a copy, because GetCurrentLevelSet writes the configured JSON into the instance and
    // the assigned setup must stay as it was.
    levelSetupInstance = levelSetup ? std::make_shared<LevelSetup>(*levelSetup) : nullptr;
    currentLevelSet = GetCurrentLevelSet();
    SetCurrentLevel();
    platform::Ref<SceneService> scenes = Kesto::GetService<SceneService>();
    platform::Ref<DataService> data = Kesto::GetService<DataService>();
    // A returning user starts in the meta scene and no level is loaded here, though currentLevel
    // is already chosen. A new user goes straight to the level.
    if (scenes && scenes->ShouldLoadMetaScene() && data && !data->IsNewUser()) {
        scenes->LoadMetaScene(false);
        return;
    }
    if (currentLevel)
        LoadLevel(currentLevel.get());
}

void LevelService::DeInitialize() {
    platform::Routines::StopAll(this);
    BaseService<LevelService>::DeInitialize();
}

std::shared_ptr<LevelSet> LevelService::LevelSet() {
    return levelSetupInstance ? levelSetupInstance->Set() : nullptr;
}

std::shared_ptr<LevelSet> LevelService::GetCurrentLevelSet() {
    if (!levelSetupInstance) {
        platform::Log::Warning("Level setup instance is null!");
        return nullptr;
    }
    // Has to precede Set(), so that the set is asked for after the configured setup is applied.
    if (auto standardSetup = Config<framework::KestoStandardSetupConfigs>())
        levelSetupInstance->SetLevelSetupJson(standardSetup->data.activeGameSetup);
    // Inside the class, LevelSet names the method, so the type needs its full qualification. An
    // empty set is turned into null below, which gives callers one case to check.
    std::shared_ptr<::game::LevelSet> set = levelSetupInstance->Set();
    if (!set) {
        platform::Log::Warning("Level set is null!");
        return nullptr;
    }
    if (!set->Levels().empty()) {
        platform::Log::Info("Current level set id: " + set->ID());
        return set;
    }
    platform::Log::Warning("Level set is empty!");
    return nullptr;
}

std::shared_ptr<LevelSet> LevelService::CurrentLevelSet() {
    // A null result is not remembered: the next call tries again, while a set once found is kept.
    if (!currentLevelSet)
        currentLevelSet = GetCurrentLevelSet();
    return currentLevelSet;
}

// Plays the list in order once, then cycles through the repeatable levels in a shuffled order. The
// choice depends on the saved number and the set alone, so a restart gives the same level. When
// there is no set or it is empty, currentLevel stays as it was.
void LevelService::SetCurrentLevel() {
    std::shared_ptr<::game::LevelSet> set = CurrentLevelSet();
    if (!set) {
        platform::Log::Warning("Level set is null!");
        return;
    }
    const auto& levels = set->Levels();
    if (levels.empty()) {
        platform::Log::Warning("There are no levels!");
        return;
    }
    std::vector<std::shared_ptr<LevelBase>> repeatable;
    for (const auto& level : levels)
        if (level && level->CanRepeat())
            repeatable.push_back(level);
    const int count = static_cast<int>(levels.size());
    const int n = static_cast<int>(repeatable.size());
    // A level number below 0 can only come from a damaged preference: play from the start.
    const int k = std::max(0, CurrentLevelNumber());
    // Without repeatable levels the whole list wraps around: number 7 of 5 levels gives index 2.
    // Otherwise k is below count here and the modulo changes nothing.
    if (n == 0 || k < count) {
        currentLevel = levels[static_cast<std::size_t>(k % count)];
        return;
    }
    // Counts the levels played past the first pass. With 5 levels, 3 of them repeatable, number 9
    // gives e = 4: cycle 4 / 3 = 1, seed 17 * 1 + 23454 = 23471, and place 4 % 3 = 1 in that
    // cycle's order.
    const int e = k - count;
    // Every level number of one cycle sees the same order; nothing else sees the seeding.
    const platform::Random::State saved = platform::Random::state();
    platform::Random::InitState(17 * (e / n) + 23454);
    // The halves are shuffled apart, so a cycle ends with a level of the second half and the next
    // begins with one of the first. With two or more distinct levels, none is played twice in a
    // row across that border. Three levels split into one and two.
    std::vector<std::shared_ptr<LevelBase>> firstHalf(repeatable.begin(),
                                                      repeatable.begin() + n / 2);
    std::vector<std::shared_ptr<LevelBase>> secondHalf(repeatable.begin() + n / 2,
                                                       repeatable.end());
    SequenceExtensions::Shuffle(firstHalf);
    SequenceExtensions::Shuffle(secondHalf);
    // The restore must follow both shuffles, since they draw from the seeded state.
    platform::Random::SetState(saved);
    std::vector<std::shared_ptr<LevelBase>> order = std::move(firstHalf);
    order.insert(order.end(), secondHalf.begin(), secondHalf.end());
    currentLevel = order[static_cast<std::size_t>(e % n)];
}

void LevelService::LoadLevel(LevelBase* level) {
    if (level)
        level->LoadLevel();
}

void LevelService::UnloadLevel(LevelBase* level) {
    if (level)
        level->UnloadLevel();
}

void LevelService::SkipLevel() {
    if (platform::Ref<GameService> game = Kesto::GetService<GameService>())
        game->SkipGame();
}

void LevelService::RegisterHandler(ILevelHandler<LevelBase>* levelHandler) {
    currentLevelHandler = InterfaceRef<ILevelHandler<LevelBase>>(levelHandler);
    if (IsLevelHandlerNull(levelHandler))
        return;
    // Dependencies come before Initialize, so the handler's Init can already use them.
    levelHandler->SetDependencies(Config<framework::KestoStandardSetupConfigs>(), gateway);
    levelHandler->Initialize(currentLevel.get());
    // Level() is null when the handler plays another kind of level; the level then gets no link
    // back to it.
    if (LevelBase* level = levelHandler->Level())
        level->Init(levelHandler);
    levelStartConnection = levelHandler->OnLevelStart().Connect(
        [this](int index, ILevelHandler<LevelBase>* h) { OnLevelStarted(index, h); });
    miniGameStartConnection = levelHandler->OnMiniGameStart().Connect(
        [this](int index, IMiniGameHandler<MiniGameBase>* h) { OnMiniGameStarted(index, h); });
    miniGameCompleteConnection = levelHandler->OnMiniGameComplete().Connect(
        [this](int index, IMiniGameHandler<MiniGameBase>* h, bool isFail) {
            OnMiniGameCompleted(index, h, isFail);
        });
    levelCompleteConnection = levelHandler->OnLevelComplete().Connect(
        [this](int index, ILevelHandler<LevelBase>* h, bool isFail) {
            OnLevelCompleted(index, h, isFail);
        });
    // Sent after the four connections, so a level started by a listener is already heard here.
    initializationComplete.Emit();
    if (platform::Ref<SceneService> scenes = Kesto::GetService<SceneService>())
        scenes->SetIsSceneActivated(true);
}

void LevelService::OnLevelStarted(int, ILevelHandler<LevelBase>*) {}

void LevelService::OnMiniGameStarted(int, IMiniGameHandler<MiniGameBase>*) {}

void LevelService::OnMiniGameCompleted(int, IMiniGameHandler<MiniGameBase>*, bool) {}

void LevelService::OnLevelCompleted(int, ILevelHandler<LevelBase>*, bool isFail) {
    // Dropped first, so a further completion signal from this handler cannot end the run twice.
    levelStartConnection.Disconnect();
    levelCompleteConnection.Disconnect();
    auto standardSetup = Config<framework::KestoStandardSetupConfigs>();
    const bool hasAd = standardSetup && standardSetup->data.hasAdOnLevelComplete;
    // The run ends before the ad is requested, and the ad setting was read beforehand, so nothing
    // in this call can change that decision.
    LevelCompleteOperations(isFail);
    if (hasAd && gateway)
        ShowLevelCompleteInterstitial(gateway).Forget();
    if (!isFail)
        if (platform::Ref<DataService> data = Kesto::GetService<DataService>())
            data->IsLevelChanged = true;
}

void LevelService::LevelCompleteOperations(bool isFail) {
    platform::Ref<GameService> game = Kesto::GetService<GameService>();
    // Returning here leaves the run's state alone, but OnLevelCompleted still goes on to the ad
    // and the level-changed flag.
    if (!game) {
        platform::Log::Warning("LevelService: no game state service to end the run");
        return;
    }
    if (isFail)
        game->FailGame();
    else
        game->WinGame();
}

}  // namespace game
