/*
 * Runs the combo meter as a small state machine. A scoring hit stops the drain and tweens the
 * meter up; the end of that fill either starts fever, with a short hold, or lets the per-frame
 * drain resume. Switching between normal play and fever swaps the fill and drain rates and tells
 * listeners over the signal bus. Fills and holds share one tween id, so a quit or the destructor
 * can cancel them together.
 */
#include "game/gameplay/combo/game_mode_handler.h"

#include <algorithm>

#include "game/foundation/player/data_service.h"
#include "game/foundation/services/kesto.h"
#include "game/gameplay/mode_switch/endless_toggle_handler.h"
#include "platform/core/time.h"
#include "platform/tween/tweens.h"

namespace game {

GameModeHandler::GameModeHandler(std::shared_ptr<platform::SignalBus> bus,
                                 std::shared_ptr<EndlessLevelConfigs> configs)
    : endlessLevelConfigs(std::move(configs)), signalBus(std::move(bus)) {}

GameModeHandler::~GameModeHandler() {
    // Released before the kill, so a callback that the kill itself sets off already finds the
    // handler expired and does not touch it.
    life_.reset();
    platform::Tweens::Kill(platform::TweenId(this));
    if (signalBus && scoreSubscription_.IsConnected())
        scoreSubscription_.Disconnect();
}

ComboSettings GameModeHandler::ReadSettings() const {
    return endlessLevelConfigs ? endlessLevelConfigs->Data().ComboSettings() : ComboSettings{};
}

void GameModeHandler::Initialize() {
    if (signalBus && !scoreSubscription_.IsConnected())
        scoreSubscription_ = signalBus->Subscribe<ScoreChangedSignal>(
            [this](const ScoreChangedSignal& s) { OnScoreChanged(s); });
    platform::Ref<DataService> data = Kesto::GetService<DataService>();
    isEasyRush = data && data->IsEasyRush();
    // Needs isEasyRush, so it comes after the preference is read. Later changes to the preference
    // are not seen by this handler.
    UseRates(false);
}

void GameModeHandler::UseRates(bool fever) {
    // Settings are read again at every switch, and easy rush replaces only the normal fill: one
    // hit then takes the meter from 0 to 100.
    ComboSettings settings = ReadSettings();
    if (fever) {
        reduceValuePerSecond = settings.reduceValue_Fever_PerSecond;
        increaseValuePerClick = settings.increaseValue_Fever_PerClick;
    } else {
        reduceValuePerSecond = settings.reduceValue_Normal_PerSecond;
        increaseValuePerClick = isEasyRush ? 100.0f : settings.increaseValue_Normal_PerClick;
    }
}

void GameModeHandler::Tick() {
    if (canReduce)
        comboValue -= platform::Time::deltaTime() * reduceValuePerSecond;
    // Tested before the clamp, which lets QuitFeverMode end fever through the same path by setting
    // -1. In normal play the call does nothing.
    if (comboValue <= 0)
        ToggleFeverMode(false);
    comboValue = std::clamp(comboValue, 0.0f, 100.0f);
}

void GameModeHandler::ToggleFeverMode(bool inFeverMode) {
    bool inFever = gameMode == ::game::GameMode::Fever;
    if (inFeverMode == inFever)
        return;
    // Rates and mode are changed before the signal goes out, so a listener that asks the handler
    // sees the new state. Asking for the current mode fires nothing.
    UseRates(inFeverMode);
    gameMode = inFeverMode ? ::game::GameMode::Fever : ::game::GameMode::Normal;
    if (!signalBus)
        return;
    if (inFeverMode)
        signalBus->TryFire(FeverModeStarted{});
    else
        signalBus->TryFire(FeverModeEnded{});
}

void GameModeHandler::QuitFeverMode() {
    // Raised before the kill, so the done callback of a fill from before the quit sees a different
    // count whenever it runs.
    ++quitCount_;
    platform::Tweens::Kill(platform::TweenId(this));
    comboValue = -1;
    Tick();
    // The waits after a fill were killed with it; nothing else lets the meter drain.
    canReduce = true;
}

void GameModeHandler::OnScoreChanged(const ScoreChangedSignal& signal) {
    // The start point, and a change that scored nothing (the reset to 0 when the level is
    // made, a hit at the level target), fill nothing.
    if (signal.IsStart || signal.ScoreDif <= 0)
        return;
    canReduce = false;
    std::weak_ptr<int> life = life_;
    std::uint64_t quitAtStart = quitCount_;
    platform::Tween fill =
        platform::Tweens::To([this] { return comboValue; }, [this](float v) { comboValue = v; },
                             comboValue + increaseValuePerClick, 0.1f)
            .SetId(platform::TweenId(this));
    fill.WhenDone([this, life, quitAtStart](bool completed) {
        // The expiry test must come first, because reading quitCount_ needs a living handler.
        if (life.expired() || !completed || quitAtStart != quitCount_)
            return;
        if (comboValue >= 100 && EndlessToggleHandler::IsEndless()) {
            ToggleFeverMode(true);
            // An empty tween serves as a timer: the full meter is held for 0.25 s before the fever
            // drain begins.
            platform::Tweens::Value(0, 1, 0.25f, nullptr)
                .SetId(platform::TweenId(this))
                .OnComplete([this, life] {
                    if (!life.expired())
                        canReduce = true;
                });
        } else {
            canReduce = true;
        }
    });
}

}  // namespace game
