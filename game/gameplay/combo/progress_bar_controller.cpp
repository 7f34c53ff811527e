/*
 * Shows progress through a level by easing a fill and a marker to the completion share carried by
 * each score signal. Init chooses between hiding the bar in endless mode and resetting and
 * subscribing it for a level. The labels come later, from a background search for the level
 * handler, so they may appear after Init has returned.
 */
#include "game/gameplay/combo/progress_bar_controller.h"

#include <fmt/format.h>

#include "game/gameplay/mode_switch/endless_toggle_handler.h"
#include "game/gameplay/run/endless_level_handler.h"
#include "platform/async/tasks.h"
#include "platform/core/game_object.h"
#include "platform/core/objects.h"
#include "platform/tween/ease.h"
#include "platform/tween/tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/tween_shortcuts.h"

namespace game {

void ProgressBarController::Init(std::shared_ptr<platform::SignalBus> bus) {
    if (EndlessToggleHandler::IsEndless()) {
        HideBar();
        return;
    }
    // An earlier endless run may have hidden the bar, so it is shown again here.
    gameObject()->SetActive(true);
    if (signalBus && scoreSubscription_.IsConnected())
        scoreSubscription_.Disconnect();
    signalBus = std::move(bus);
    if (signalBus && signalBus->IsDeclared<ScoreChangedSignal>())
        scoreSubscription_ = signalBus->Subscribe<ScoreChangedSignal>(
            [this](const ScoreChangedSignal& s) { OnScoreChange(s); });
    if (fillBar)
        fillBar->SetFillAmount(0);
    // The marker starts at the left end, matching the empty fill, without an easing from where the
    // last level left it.
    if (fillAmountIndicator)
        fillAmountIndicator->SetAnchoredPosition(
            {-kBarLeft, fillAmountIndicator->anchoredPosition().y});
    FindHandlerAndLabel(platform::Ref<ProgressBarController>(this)).Forget();
}

// Static, with its own reference to the component, so the loop can notice after each wait that the
// bar is gone and stop. It tries up to ten times, 100 ms apart, about one second in all.
platform::Task<void> ProgressBarController::FindHandlerAndLabel(
    platform::Ref<ProgressBarController> self) {
    for (int attempt = 0; attempt < 10 && self; ++attempt) {
        self->endlessLevelHandler = platform::FindObjectOfType<EndlessLevelHandler>();
        if (self->endlessLevelHandler)
            break;
        platform::WaitAwaiter pause = platform::Tasks::DelayMilliseconds(100);
        co_await pause;
    }
    if (self)
        self->SetLabels();
}

void ProgressBarController::SetLabels() {
    // The handler counts levels from zero: number 4 gives "Level 5" and "Level 6". If the search
    // found no handler, the labels read "Level 1" and "Level 2".
    int number = endlessLevelHandler ? endlessLevelHandler->CurrentLevelNumber() : 0;
    if (levelText)
        levelText->SetText(fmt::format("Level {0}", number + 1));
    if (nextLevelText)
        nextLevelText->SetText(fmt::format("Level {0}", number + 2));
}

void ProgressBarController::HideBar() {
    gameObject()->SetActive(false);
}

void ProgressBarController::OnDestroy() {
    if (signalBus && scoreSubscription_.IsConnected())
        scoreSubscription_.Disconnect();
}

void ProgressBarController::OnScoreChange(const ScoreChangedSignal& signal) {
    // The previous easing is ended first, so two sequences do not pull the same bar towards
    // different shares.
    if (_sequence.IsActive())
        _sequence.Kill(true);
    _sequence = platform::Tweens::NewSequence(*this);
    float share = signal.CompletionPercentage;
    if (fillAmountIndicator)
        _sequence.Append(platform::TweenAnchoredPositionX(fillAmountIndicator,
                                                          share * kBarWidth - kBarLeft, 0.25f)
                             .SetEase(platform::Ease::OutBack));
    if (fillBar)
        _sequence.Join(
            platform::TweenFillAmount(fillBar, share, 0.25f).SetEase(platform::Ease::OutBack));
}

}  // namespace game
