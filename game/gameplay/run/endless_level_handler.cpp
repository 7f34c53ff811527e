/*
 * Drives a run from its idle set-up to its close. Init prepares the idle scene, LevelStarted picks
 * the target and starts a coroutine that brings the arm up to speed, and hits then pass through
 * IncreaseScore to SetCurrentScore, which clamps the score, keeps the bests and fires the signal.
 * Reaching the target triggers the finish, and hitting that runs the level-up sequence; a fail
 * leads to an offer or to a delayed end. These paths share the score, the target and the one-time
 * flags. The coroutines hold a Ref to the handler and test it after their waits.
 */
#include "game/gameplay/run/endless_level_handler.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <exception>

#include "framework/contracts/i_ad_provider.h"
#include "framework/contracts/i_kesto_framework_gateway.h"
#include "game/foundation/player/data_service.h"
#include "game/foundation/services/kesto.h"
#include "game/gameplay/arm/player_controller.h"
#include "game/gameplay/combo/fever_bar_controller.h"
#include "game/gameplay/combo/game_mode_handler.h"
#include "game/gameplay/combo/progress_bar_controller.h"
#include "game/gameplay/combo/score_board.h"
#include "game/gameplay/difficulty/difficulty_service.h"
#include "game/gameplay/levels/level_service.h"
#include "game/gameplay/mode_switch/endless_toggle_handler.h"
#include "game/gameplay/run/i_camera_handler.h"
#include "game/gameplay/run/i_game_play_menu_view.h"
#include "game/gameplay/run/i_run_wallet.h"
#include "game/gameplay/run/run_feedback.h"
#include "game/gameplay/targets/kesto_spawner.h"
#include "game/gameplay/targets/target_manager.h"
#include "platform/async/task_exceptions.h"
#include "platform/async/tasks.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/di/container.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/world_text.h"
#include "platform/tween/ease.h"
#include "platform/tween/loop_type.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"
#include "platform/ui/tween_shortcuts.h"

namespace game {
namespace {

constexpr const char* kTag = "EndlessLevelHandler";
constexpr const char* kPlayIconTween = "pIcon";

// Speeds of a run played without a difficulty service (tools and tests).
constexpr float kFallbackStartSpeed = 120;
constexpr float kFallbackMaxSpeed = 400;

// Points of a hit from the time since the previous one: 5 within 256 ms down to 1 from
// 894 ms, halves rounded to even.
int PointsFor(std::int64_t milliseconds) {
    // Maps 1000 ms to 0 and 150 ms to 1, rising as the gap shrinks. At 468 ms this is 532 / 850 =
    // 0.626, which gives 3.504 below and so 4 points; at 469 ms it gives 3.499 and so 3.
    float t = (static_cast<float>(milliseconds) - 1000.0f) / -850.0f;
    // Without the clamp a hit after 5000 ms would give t = -4.7 and cost 18 points, and one at 0
    // ms would earn 6.
    t = std::clamp(t, 0.0f, 1.0f);
    // nearbyint follows the current floating-point rounding mode; the bare cast would truncate and
    // turn 4.5 and above into 4.
    return static_cast<int>(std::nearbyint(4.0f * t + 1.0f));
}

// Rethrows the stored exception to reach its text. Something that does not derive from
// std::exception has no text to read, so only the step is logged.
void LogFailure(const char* step, std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("[Kesto/") + kTag + "]: " + step + " failed: " + e.what());
    } catch (...) {
        platform::Log::Error(std::string("[Kesto/") + kTag + "]: " + step + " failed");
    }
}

// Tells a cancelled wait or a disposed object from a real error. The coroutines neither log the
// first kind nor complete the run for it, because the handler they worked for is going away.
bool IsEndOfOwner(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const platform::OperationCanceledException&) {
        return true;
    } catch (const platform::ObjectDisposedException&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

// Each of these pointers is tested before the handler calls through it, so one that is null
// switches off its own feature and the run goes on.
void EndlessLevelHandler::Inject(platform::Container& container) {
    signalBus = container.TryResolve<platform::SignalBus>();
    gameModeHandler = container.TryResolve<GameModeHandler>();
    cameraHandler = container.TryResolve<ICameraHandler>();
    _kestoGateway = container.TryResolve<framework::IKestoFrameworkGateway>();
    endlessLevelConfigs = container.TryResolve<EndlessLevelConfigs>();
}

void EndlessLevelHandler::SetCollaborators(
    std::shared_ptr<platform::SignalBus> bus, std::shared_ptr<GameModeHandler> gameMode,
    std::shared_ptr<EndlessLevelConfigs> configs, std::shared_ptr<ICameraHandler> camera,
    std::shared_ptr<framework::IKestoFrameworkGateway> frameworkGateway) {
    signalBus = std::move(bus);
    gameModeHandler = std::move(gameMode);
    endlessLevelConfigs = std::move(configs);
    cameraHandler = std::move(camera);
    _kestoGateway = std::move(frameworkGateway);
}

// The parts are kept as raw pointers and not owned. The link with the player runs both ways: it is
// handed this handler so that it can report back.
void EndlessLevelHandler::SetSceneParts(PlayerController* player, platform::SpriteRenderer* icon,
                                        KestoSpawner* spawner,
                                        std::vector<platform::ParticleSystem*> confetti,
                                        ScoreBoard* board, TargetManager* targets) {
    playerController = player;
    playIcon = icon;
    kestoSpawner = spawner;
    confettis = std::move(confetti);
    scoreBoard = board;
    targetManager = targets;
    if (playerController)
        playerController->SetLevelHandler(this);
}

// The service is looked up at each call and not cached, so a service registered or replaced later
// is picked up by the next run.
float EndlessLevelHandler::StartSpeed() const {
    platform::Ref<DifficultyService> difficulty = Kesto::GetService<DifficultyService>();
    return difficulty ? difficulty->StartSpeed() : kFallbackStartSpeed;
}

float EndlessLevelHandler::MaxSpeed() const {
    platform::Ref<DifficultyService> difficulty = Kesto::GetService<DifficultyService>();
    return difficulty ? difficulty->MaxSpeed() : kFallbackMaxSpeed;
}

// Without a difficulty service the step is 0, so hits score but add no speed.
float EndlessLevelHandler::SpeedIncrease() const {
    platform::Ref<DifficultyService> difficulty = Kesto::GetService<DifficultyService>();
    return difficulty ? difficulty->SpeedIncrease() : 0;
}

void EndlessLevelHandler::DifficultySuccess() {
    if (platform::Ref<DifficultyService> difficulty = Kesto::GetService<DifficultyService>())
        difficulty->OnSuccess();
}

void EndlessLevelHandler::DifficultyFail() {
    if (platform::Ref<DifficultyService> difficulty = Kesto::GetService<DifficultyService>())
        difficulty->OnFail();
}

// Falls back to 0, the first level, without a level service.
int EndlessLevelHandler::CurrentLevelNumber() const {
    platform::Ref<LevelService> levels = Kesto::GetService<LevelService>();
    return levels ? levels->CurrentLevelNumber() : 0;
}

void EndlessLevelHandler::OnDestroy() {
    // The subscribed lambdas hold a bare pointer to this handler, so a connection left open past
    // this point would call into a destroyed object.
    themeSubscription_.Disconnect();
    feverStartSubscription_.Disconnect();
    feverEndSubscription_.Disconnect();
    platform::Tweens::Kill(kPlayIconTween);
}

// --- set-up ---

void EndlessLevelHandler::Init() {
    // Has to come before the pulse below is created, as it would kill that one too.
    platform::Tweens::KillAll();
    if (playIcon) {
        // The pulse swings between the scale it starts from and 1.2, so a scale left over from a
        // killed tween would shift its lower end.
        playIcon->transform()->SetLocalScale({1, 1, 1});
        // Loops without end, so something has to kill it by its id: the fade in StartLevelAsync
        // does when it completes, OnDestroy otherwise.
        platform::TweenScale(playIcon->transform(), 1.2f, 0.65f)
            .SetLoops(-1, platform::LoopType::Yoyo)
            .SetId(kPlayIconTween);
    }
    // A fresh watch stands at 0, so a hit that comes before it has ever run scores the full 5.
    stopwatch = platform::Stopwatch();
    // The connection check keeps a repeated Init from subscribing twice, which would handle each
    // toggle twice.
    if (signalBus && !themeSubscription_.IsConnected() &&
        signalBus->IsDeclared<ThemeSetRequested>())
        themeSubscription_ = signalBus->Subscribe<ThemeSetRequested>(
            [this](const ThemeSetRequested& s) { OnEndlessToggle(s); });
    platform::Ref<DataService> data = Kesto::GetService<DataService>();
    levelDataList = data ? data->LevelListSettings() : std::vector<LevelSettings>{};
    // The threshold is read once here, so a later change of the configs does not reach this run.
    // With 0 no score is too low for an offer.
    secondChanceThreshold =
        endlessLevelConfigs ? endlessLevelConfigs->Data().SecondChanceThreshold() : 0;
    // Runs before SetLevelTarget, so the completion share in the signal is worked out with the
    // target held so far, 999 on a new handler.
    SetCurrentScore(0);
    if (playerController)
        playerController->ChangeSpeed(kIdleSpeed, 0, false);
}

void EndlessLevelHandler::SetLevelTarget() {
    // Endless mode, an empty level list and a list entry without a positive target all end up with
    // kEndlessTarget; only a proper list entry brings its own.
    if (isEndless) {
        currentLevelData = LevelSettings{false, false, kEndlessTarget, {}};
    } else if (levelDataList.empty()) {
        // Nothing to play: an endless-style run with a level target keeps the game going.
        platform::Log::Warning(std::string("[Kesto/") + kTag +
                               "]: the level list is empty; the run has no configured batches");
        currentLevelData = LevelSettings{false, false, kEndlessTarget, {}};
    } else {
        int count = static_cast<int>(levelDataList.size());
        // Wraps the level number round the list and keeps the index in range for negative numbers:
        // with 3 entries level 4 gives 1, and -1 gives (-1 + 3) % 3 = 2.
        int index = ((CurrentLevelNumber() % count) + count) % count;
        currentLevelData = levelDataList[static_cast<std::size_t>(index)];
    }
    // The target must stay positive: SetCurrentScore divides by it, and a target of 0 would count
    // as reached at the first hit.
    if (currentLevelData.levelTarget <= 0)
        currentLevelData.levelTarget = kEndlessTarget;
    if (targetManager) {
        targetManager->RegisterLevelHandler(this, isEndless);
        targetManager->AssignLevelSettings(currentLevelData);
    }
    levelTarget = currentLevelData.levelTarget;
    if (playerController)
        playerController->SetMaxSpeed(MaxSpeed());
}

void EndlessLevelHandler::LevelStarted() {
    // Comes first because the steps below depend on it: the coroutine reads isHard from the level
    // data, the start point is clamped at the target and the score board shows it.
    SetLevelTarget();
    StartLevelAsync(platform::Ref<EndlessLevelHandler>(this)).Forget();
    // The player has already made its first touch, so the start point is given here; a later touch
    // arrives through FirstTouch instead.
    if (playerController && playerController->FirstTouch()) {
        isStart = true;
        IncreaseScore(true);
        isStart = false;
    }
    InitializeScoreBoard();
    if (_kestoGateway && _kestoGateway->Services().Ad())
        _kestoGateway->Services().Ad()->StopAutoRefresh();
}

void EndlessLevelHandler::InitializeScoreBoard() {
    if (!scoreBoard)
        return;
    bool endless = EndlessToggleHandler::IsEndless();
    platform::Ref<DataService> data = Kesto::GetService<DataService>();
    // An endless board gets the best score as the number to beat, or 0 without a data service; a
    // level board gets the target.
    int value = endless ? (data ? data->BestScore() : 0) : levelTarget;
    scoreBoard->LevelStarted(endless, value);
}

// Static with a Ref taken by value: the copy lives in the coroutine's frame, so after the wait it
// can tell whether the handler is still there, which a plain this could not.
platform::Task<void> EndlessLevelHandler::StartLevelAsync(platform::Ref<EndlessLevelHandler> self) {
    std::exception_ptr failure;
    try {
        if (IGamePlayMenuView* menu = IGamePlayMenuView::Current())
            if (ProgressBarController* bar = menu->ProgressBar())
                bar->Init(self->signalBus);
        if (self->playIcon) {
            // The fade does not stop the endless pulse by itself, so its completion kills the
            // pulse by id.
            platform::TweenAlpha(self->playIcon, 0, 0.4f)
                .SetEase(platform::Ease::Linear)
                .OnComplete([] { platform::Tweens::Kill(kPlayIconTween); });
            for (platform::WorldText* glyph :
                 self->playIcon->GetComponentsInChildren<platform::WorldText>(true))
                platform::TweenAlpha(glyph, 0, 0.4f).SetEase(platform::Ease::Linear);
        }
        // Made for each run, since LevelCompleted drops both connections. The check on the first
        // one covers the pair, as they are connected and cut together.
        if (self->signalBus && !self->feverStartSubscription_.IsConnected() &&
            self->signalBus->IsDeclared<FeverModeStarted>()) {
            // A bare pointer will do in the lambdas because LevelCompleted and OnDestroy cut both
            // connections before the handler is gone.
            EndlessLevelHandler* raw = self.Get();
            self->feverStartSubscription_ =
                self->signalBus->Subscribe<FeverModeStarted>([raw] { raw->OnFeverModeStarted(); });
            self->feverEndSubscription_ =
                self->signalBus->Subscribe<FeverModeEnded>([raw] { raw->OnFeverModeEnded(); });
        }
        if (self->cameraHandler)
            self->cameraHandler->ChangeToGamePlayCamera();
        PlayerController* player = self->playerController;
        if (player) {
            player->ToggleTouchInput(true);
            float start = self->StartSpeed();
            player->SetStartSpeed(self->currentLevelData.isHard ? start + 100 : start);
            platform::Tween toStart = player->ChangeSpeed(start, 0.5f, false);
            platform::Task<bool> wait = toStart.WaitForCompletion();
            co_await wait;
        }
        // The handler can be destroyed during the half-second speed change, so no member may be
        // touched before this test.
        if (!self)
            co_return;
        if (IGamePlayMenuView* menu = IGamePlayMenuView::Current())
            if (FeverBarController* bar = menu->FeverBar())
                bar->Init(self->gameModeHandler, self->signalBus);
        // Unless the start point or an early hit has restarted the watch already, time between
        // hits begins to count only here, once the start speed is reached.
        self->stopwatch.Start();
    } catch (...) {
        failure = std::current_exception();
    }
    // A run that could not be set up is closed as a fail, so that the game is not left waiting in
    // a half-started level.
    if (failure && !IsEndOfOwner(failure)) {
        LogFailure("StartLevelAsync", failure);
        if (self)
            self->CompleteLevel(true);
    }
}

// --- scoring ---

void EndlessLevelHandler::IncreaseScore(bool start) {
    // The watch is stopped, read and restarted in this order, so each hit is timed from the
    // previous one and the start point opens the first interval.
    stopwatch.Stop();
    // The start point is worth 1 whatever the watch shows.
    int points = start ? 1 : PointsFor(stopwatch.ElapsedMilliseconds());
    stopwatch.Restart();
    RunFeedback::Haptic(sdk::HapticPreset::LightImpact);
    // Doubles before the clamp at the target, so a 5-point hit adds up to 10.
    if (gameModeHandler && gameModeHandler->GameMode() == GameMode::Fever)
        points *= 2;
    SetCurrentScore(currentScore + points);
    // Speed follows the points earned and not the clamped change of the score: at 8 of a target of
    // 10, a 5-point hit raises the score by 2 but still passes on 5 points' worth of speed.
    if (playerController)
        playerController->ChangeSpeed(SpeedIncrease() * static_cast<float>(points), 0.2f, true);
    // Endless runs skip the check, so a hit brings no finish even at kEndlessTarget.
    if (!isEndless)
        CheckForCompletion();
}

void EndlessLevelHandler::SetCurrentScore(int value) {
    // Clamped before the bests are compared, so a stored best cannot exceed the target either.
    // With a target of 8, going from 5 to 10 stores 8 and reports a change of 3.
    int s = std::min(value, levelTarget);
    platform::Ref<DataService> data = Kesto::GetService<DataService>();
    // Equalling a best is not a new one. Once set, this flag and the one below stay set for the
    // rest of the handler's life, and PlayerFail chooses the offer by them.
    if (data && s > data->DailyBestScore()) {
        data->SetDailyBestScore(s);
        isNewDailyHighScore = true;
    }
    if (data && s > data->BestScore()) {
        data->SetBestScore(s);
        isNewHighScore = true;
    }
    // Kept aside before the overwrite, as the signal carries the difference.
    int previous = currentScore;
    currentScore = s;
    // Fired after the bests and currentScore are updated, so a listener that asks this handler
    // reads the new state. The casts keep the share fractional: 5 of 999 would be 0 in whole
    // numbers.
    if (signalBus)
        signalBus->TryFire(
            ScoreChangedSignal{isNewHighScore, s, s - previous,
                               static_cast<float>(s) / static_cast<float>(levelTarget), isStart});
    if (data)
        data->CurrentScore = s;
}

void EndlessLevelHandler::CheckForCompletion() {
    // A clamped score stays at the target, so each later hit would pass the first test again; the
    // flag is what limits the finish to one.
    if (currentScore < levelTarget || hasFiredTargetHit)
        return;
    hasFiredTargetHit = true;
    if (playerController)
        playerController->OnFinishAppeared();
    if (targetManager)
        targetManager->TriggerFinish();
}

void EndlessLevelHandler::PlayerHitArea() {
    RunFeedback::Sound("ButtonTap");
    IncreaseScore(false);
}

void EndlessLevelHandler::FirstTouch(bool isSuccess) {
    // A touch that met nothing gives no point and leaves the watch alone.
    if (!isSuccess)
        return;
    // Raised only around the call, because SetCurrentScore copies it into the signal; left on, it
    // would mark ordinary hits as start points too.
    isStart = true;
    IncreaseScore(true);
    isStart = false;
}

// --- finish and level-up ---

void EndlessLevelHandler::PlayerHitFinish() {
    PlayConfettis();
    LevelUpAsync(platform::Ref<EndlessLevelHandler>(this)).Forget();
    if (signalBus)
        signalBus->TryFire(LevelUpStartedSignal{});
}

void EndlessLevelHandler::PlayConfettis() {
    RunFeedback::Sound("Confetti");
    for (platform::ParticleSystem* confetti : confettis)
        if (confetti)
            confetti->Play();
}

// Speeds the arm up, brings it to the top, spawns, sweeps round, announces the end of the level-up
// and completes the run as won after a second. Each stage is awaited before the next, and self is
// tested after each wait because the handler may be gone by then.
platform::Task<void> EndlessLevelHandler::LevelUpAsync(platform::Ref<EndlessLevelHandler> self) {
    std::exception_ptr failure;
    try {
        PlayerController* player = self->playerController;
        if (player) {
            platform::Tween fast = player->ChangeSpeed(500, 0.5f, false);
            platform::Task<bool> toFast = fast.WaitForCompletion();
            co_await toFast;
            if (!self)
                co_return;
            platform::Tween toTop = player->GoToPos({0, 0, 0});
            platform::Task<bool> top = toTop.WaitForCompletion();
            co_await top;
            if (!self)
                co_return;
        }
        if (self->kestoSpawner) {
            // Awaited in full, so the sweep below starts only when spawning is over.
            platform::Task<void> spawn = self->kestoSpawner->SpawnAsync();
            co_await spawn;
            if (!self)
                co_return;
        }
        if (player) {
            platform::Tween sweep = player->GoToPos({0, 0, -360});
            platform::Task<bool> turn = sweep.WaitForCompletion();
            co_await turn;
            if (!self)
                co_return;
        }
        if (self->signalBus) {
            self->signalBus->TryFire(ThemeChangeRequested{});
            self->signalBus->TryFire(LevelUpEndedSignal{});
        }
        platform::WaitAwaiter pause = platform::Tasks::DelayMilliseconds(1000);
        co_await pause;
        if (!self)
            co_return;
        RunFeedback::Haptic(sdk::HapticPreset::Success);
        self->CompleteLevel(false);
        self->DifficultySuccess();
    } catch (...) {
        failure = std::current_exception();
    }
    // The target was reached before this coroutine began, so an error on the way still completes
    // the run as won, unlike one in StartLevelAsync.
    if (failure && !IsEndOfOwner(failure)) {
        LogFailure("LevelUpAsync", failure);
        if (self)
            self->CompleteLevel(false);
    }
}

// --- keys ---

void EndlessLevelHandler::PlayerCollectKey() {
    RunFeedback::Sound("CollectKey");
    CollectedKey();
}

void EndlessLevelHandler::CollectedKey() {
    IRunWallet& wallet = RunWallet::Current();
    wallet.Add(IRunWallet::kKeys, 1, {0, 0}, 0);
    // The key is added first and the surplus cut afterwards: with 3 held the balance goes to 4 and
    // back to 3.
    if (wallet.Balance(IRunWallet::kKeys) > kMaxKeys)
        wallet.SetBalance(IRunWallet::kKeys, kMaxKeys);
    RunFeedback::Haptic(sdk::HapticPreset::MediumImpact);
    // Reported for a key over the cap as well, so this counts pick-ups and not keys held.
    if (platform::Ref<DataService> data = Kesto::GetService<DataService>())
        data->SetSagaDataCollectKeyCount(1);
}

// --- fail ---

void EndlessLevelHandler::PlayerFail() {
    RunFeedback::Haptic(sdk::HapticPreset::Failure);
    if (cameraHandler)
        cameraHandler->ShakeCamera();
    RunFeedback::Sound("Fail");
    platform::Ref<DataService> data = Kesto::GetService<DataService>();
    // These two are independent: a score that beat both bests is counted under both.
    if (data && isNewDailyHighScore)
        data->SetEndlessDataDailyBestCount();
    if (data && isNewHighScore)
        data->SetEndlessDataAllTimeBestCount();
    // A score equal to the threshold still qualifies for an offer; one below it goes straight to
    // the delayed end.
    if (currentScore < secondChanceThreshold) {
        FailWithDelay(platform::Ref<EndlessLevelHandler>(this)).Forget();
        return;
    }
    // Exactly one kind is considered per fail, the all-time best first. If that kind has been
    // used, MakeOffer ends the run and does not try the daily or the plain one.
    if (isNewHighScore) {
        MakeOffer(HeaderMessageType::AllTimeBest, allTimeBestChanceShowed);
    } else if (isNewDailyHighScore) {
        MakeOffer(HeaderMessageType::DailyBest, dailyBestChanceShowed);
    } else {
        // The total here does not yet hold this run's score; LevelCompleted adds it and reports
        // the total again.
        if (data && !secondChangeShowed)
            data->SetEndlessDataTotalScoreCount(data->TotalScore());
        MakeOffer(HeaderMessageType::None, secondChangeShowed);
    }
}

// The flag is a reference to the member that belongs to the kind, so setting it here uses up that
// kind for the handler.
void EndlessLevelHandler::MakeOffer(HeaderMessageType kind, bool& flag) {
    InterfaceRef<ISecondChanceOffer> offer = Kesto::FindImplementation<ISecondChanceOffer>();
    if (flag || !offer) {
        FailWithDelay(platform::Ref<EndlessLevelHandler>(this)).Forget();
        return;
    }
    // Set before Show, so the kind is spent even if the popup turns out not to be available.
    flag = true;
    // The callback may come long after this call, so it holds a Ref and does nothing once the
    // handler is gone.
    platform::Ref<EndlessLevelHandler> self(this);
    const bool shown = offer->Show(kind, [self] {
        if (self)
            self->OnSecondChanceAccepted();
    });
    // No popup to end the run: it ends as a fail without an offer would.
    if (!shown)
        FailWithDelay(platform::Ref<EndlessLevelHandler>(this)).Forget();
}

// Ends a run that gets no offer, after a pause of one second. The difficulty is judged at once,
// before the pause, and independently of the result: a high score counts as a success there while
// the run still completes as a fail.
platform::Task<void> EndlessLevelHandler::FailWithDelay(platform::Ref<EndlessLevelHandler> self) {
    std::exception_ptr failure;
    try {
        // The score has to be above this value: with the fallback, 100 counts as a fail and 101 as
        // a success.
        int successScore = self->endlessLevelConfigs
                               ? self->endlessLevelConfigs->Data().EndlessSuccessScore()
                               : 100;
        if (self->currentScore > successScore)
            self->DifficultySuccess();
        else
            self->DifficultyFail();
        platform::WaitAwaiter pause = platform::Tasks::DelayMilliseconds(1000);
        co_await pause;
        if (self)
            self->CompleteLevel(true);
    } catch (...) {
        failure = std::current_exception();
    }
    // The end must come even if the steps above throw, or the failed run would stay open.
    if (failure && !IsEndOfOwner(failure)) {
        LogFailure("FailWithDelay", failure);
        if (self)
            self->CompleteLevel(true);
    }
}

void EndlessLevelHandler::OnSecondChanceAccepted() {
    if (playerController)
        playerController->SecondChanceContinue();
}

// --- signals ---

void EndlessLevelHandler::OnEndlessToggle(const ThemeSetRequested& signal) {
    // Only the flag changes here. A run in progress keeps its target until SetLevelTarget runs at
    // the next start.
    isEndless = signal.isEndless;
}

void EndlessLevelHandler::OnFeverModeStarted() {
    // Targets and player keep their own fever status, so both have to be told here and again when
    // fever ends.
    if (targetManager)
        targetManager->SetFeverStatus(true);
    if (playerController)
        playerController->SetFeverStatus(true);
    if (platform::Ref<DataService> data = Kesto::GetService<DataService>())
        data->SetEndlessDataEnterFeverModeCount();
}

void EndlessLevelHandler::OnFeverModeEnded() {
    if (targetManager)
        targetManager->SetFeverStatus(false);
    if (playerController)
        playerController->SetFeverStatus(false);
}

void EndlessLevelHandler::OnPlayerTookDamageInFever() {
    // Only asks for the end; the flags of player and targets are cleared when FeverModeEnded comes
    // back over the bus.
    if (gameModeHandler)
        gameModeHandler->QuitFeverMode();
}

// --- completion ---

void EndlessLevelHandler::LevelCompleted(bool isFail) {
    platform::Ref<DataService> data = Kesto::GetService<DataService>();
    // Attempts belong to the level mode: a fail takes 2 to 3, a win resets to 0, and an endless
    // run leaves the count as it was.
    if (data && !isEndless)
        data->SetAttemptCount(isFail ? data->AttemptCount() + 1 : 0);
    if (data) {
        // Adds the score on each call, so the total is right only if this hook runs once per run.
        int total = data->TotalScore() + currentScore;
        data->SetTotalScore(total);
        data->SetEndlessDataTotalScoreCount(total);
    }
    // Ends the fever reactions with the run; the next StartLevelAsync connects them again.
    feverStartSubscription_.Disconnect();
    feverEndSubscription_.Disconnect();
    if (data && !isEndless && !levelDataList.empty()) {
        int count = static_cast<int>(levelDataList.size());
        int index = ((CurrentLevelNumber() % count) + count) % count;
        if (levelDataList[static_cast<std::size_t>(index)].isHard)
            data->SetSagaDataCompletedHardLevelCount(1);
    }
    if (isFail) {
        RunFeedback::Haptic(sdk::HapticPreset::Failure);
        if (playerController) {
            // The old tweens go first: killed after the stop was requested, they could take that
            // request with them.
            playerController->KillTweens();
            playerController->ToggleTouchInput(false);
            playerController->ChangeSpeed(0, 0, false);
        }
    }
}

}  // namespace game
