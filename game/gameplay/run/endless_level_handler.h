// The run controller: sets a run up when play starts, turns every hit into points,
// keeps the score and the bests, spawns the finish at the level target, plays the
// level-up sweep when the finish is hit, offers a second chance on a fail, and closes
// the run. Plays both the level mode and the endless mode.
#pragma once

#include <memory>
#include <vector>

#include "game/foundation/player/level_settings.h"
#include "game/gameplay/letters/clickable_key.h"
#include "game/gameplay/levels/endless_level_configs.h"
#include "game/gameplay/levels/level_handler_base.h"
#include "game/gameplay/run/endless_level.h"
#include "game/gameplay/run/gameplay_signals.h"
#include "game/gameplay/run/i_second_chance_offer.h"
#include "platform/async/task.h"
#include "platform/core/clock.h"
#include "platform/core/component.h"
#include "platform/core/connection.h"
#include "platform/di/i_injectable.h"
#include "platform/di/signal_bus.h"

namespace framework {
class IKestoFrameworkGateway;
}

namespace platform {
class ParticleSystem;
class SpriteRenderer;
}  // namespace platform

namespace game {

class GameModeHandler;
class ICameraHandler;
class KestoSpawner;
class PlayerController;
class ScoreBoard;
class TargetManager;

// The level framework calls Init, then LevelStarted, then LevelCompleted, and the player reports
// hits, keys and fails in between. Scene parts are raw pointers that others own; services are
// shared and may be null. The coroutines are static and take a Ref, so that they can outlive the
// handler.
class EndlessLevelHandler final : public LevelHandlerBase<EndlessLevel>,
                                  public platform::IInjectable,
                                  public IKeyCollector {
  public:
    // Also stands in for a level whose target is missing or not positive.
    static constexpr int kEndlessTarget = 999999;
    // The most keys the wallet holds after a pick-up; CollectedKey cuts any surplus.
    static constexpr int kMaxKeys = 3;
    // The arm's speed from Init until the run starts.
    static constexpr float kIdleSpeed = 75;

    void Inject(platform::Container& container) override;
    // The same from ready parts, for runs built without a context.
    void SetCollaborators(
        std::shared_ptr<platform::SignalBus> bus, std::shared_ptr<GameModeHandler> gameMode,
        std::shared_ptr<EndlessLevelConfigs> configs,
        std::shared_ptr<ICameraHandler> camera = nullptr,
        std::shared_ptr<framework::IKestoFrameworkGateway> frameworkGateway = nullptr);
    // Any pointer may be null. A player that is given gets a pointer back to this handler.
    void SetSceneParts(PlayerController* player, platform::SpriteRenderer* icon,
                       KestoSpawner* spawner, std::vector<platform::ParticleSystem*> confetti,
                       ScoreBoard* board, TargetManager* targets);

    // --- the level framework's hooks ---
    void Init() override;
    void LevelStarted() override;
    // Adds the run's score to the stored total each time it runs, so end a run through
    // CompleteLevel, which lets a second call pass without effect on the total.
    void LevelCompleted(bool isFail) override;

    int CurrentScore() const { return currentScore; }
    // Cuts the value at the target and updates the bests, but does not bring the finish; only
    // IncreaseScore checks for that.
    void SetCurrentScore(int value);
    // Returns a copy of the whole list.
    std::vector<LevelSettings> LevelSettingsList() const { return levelDataList; }
    // Refers to the member itself, so its content changes when the next run picks its level.
    const LevelSettings& CurrentLevelData() const { return currentLevelData; }
    int LevelTarget() const { return levelTarget; }
    bool IsEndless() const { return isEndless; }
    bool HasFiredTargetHit() const { return hasFiredTargetHit; }
    bool IsNewHighScore() const { return isNewHighScore; }
    bool IsNewDailyHighScore() const { return isNewDailyHighScore; }
    // The level number of the run (0-based), from the level service.
    int CurrentLevelNumber() const;

    // With true it gives the start point; otherwise the points depend on the time since the
    // previous hit.
    void IncreaseScore(bool isStart);
    void PlayerHitArea();
    void PlayerHitFinish();
    void PlayerCollectKey() override;
    void CollectedKey();
    void PlayerFail();
    void FirstTouch(bool isSuccess);
    void OnSecondChanceAccepted();
    void OnEndlessToggle(const ThemeSetRequested& signal);
    void OnFeverModeStarted();
    void OnFeverModeEnded();
    void OnPlayerTookDamageInFever();

    // Needs a live handler at the call, as self is read before the first wait; it may go away
    // during the wait.
    static platform::Task<void> FailWithDelay(platform::Ref<EndlessLevelHandler> self);

    PlayerController* Player() const { return playerController; }
    TargetManager* Targets() const { return targetManager; }
    const platform::Stopwatch& Watch() const { return stopwatch; }

  protected:
    void OnDestroy() override;

  private:
    void CheckForCompletion();
    void SetLevelTarget();
    void InitializeScoreBoard();
    void PlayConfettis();
    void MakeOffer(HeaderMessageType kind, bool& flag);
    float StartSpeed() const;
    float MaxSpeed() const;
    float SpeedIncrease() const;
    void DifficultySuccess();
    void DifficultyFail();
    static platform::Task<void> StartLevelAsync(platform::Ref<EndlessLevelHandler> self);
    static platform::Task<void> LevelUpAsync(platform::Ref<EndlessLevelHandler> self);

    PlayerController* playerController = nullptr;
    platform::SpriteRenderer* playIcon = nullptr;
    KestoSpawner* kestoSpawner = nullptr;
    std::vector<platform::ParticleSystem*> confettis;
    ScoreBoard* scoreBoard = nullptr;
    TargetManager* targetManager = nullptr;
    std::shared_ptr<platform::SignalBus> signalBus;
    std::shared_ptr<GameModeHandler> gameModeHandler;
    std::shared_ptr<ICameraHandler> cameraHandler;
    std::shared_ptr<framework::IKestoFrameworkGateway> _kestoGateway;
    std::shared_ptr<EndlessLevelConfigs> endlessLevelConfigs;
    // Positive from the start, because Init sets the score, and so divides by the target, before a
    // level is chosen.
    int levelTarget = 999;
    platform::Stopwatch stopwatch;
    std::vector<LevelSettings> levelDataList;
    LevelSettings currentLevelData;
    // Holds until the first ThemeSetRequested says otherwise.
    bool isEndless = true;
    // One flag per kind of offer, this one for the plain offer; a used kind ends the run instead
    // of being offered again.
    bool secondChangeShowed = false;
    bool dailyBestChanceShowed = false;
    bool allTimeBestChanceShowed = false;
    bool isNewHighScore = false;
    bool isNewDailyHighScore = false;
    int currentScore = 0;
    // The lowest score that can still get an offer, copied from the configs by Init.
    int secondChanceThreshold = 0;
    // Limits the finish to one per handler; it is not cleared again.
    bool hasFiredTargetHit = false;
    // True only while the start point is being added, so that its signal can be told from a hit's.
    bool isStart = false;

    // Lasts from the first Init to OnDestroy, so that mode changes between runs are heard; the two
    // below last for one run.
    platform::Connection themeSubscription_;
    platform::Connection feverStartSubscription_;
    platform::Connection feverEndSubscription_;
};

}  // namespace game
