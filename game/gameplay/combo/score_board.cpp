/*
 * Shows the score in the world and reacts to each score signal with either a short pulse or, once,
 * the new best announcement. It listens only while enabled, and a bus set later is picked up at
 * once if the board is already active. The target texts start at zero size and stay hidden until
 * LevelStarted grows them. Score tweens share the board's id so that the next change can cancel
 * them.
 */
#include "game/gameplay/combo/score_board.h"

#include <string>

#include "game/foundation/player/data_service.h"
#include "game/foundation/services/kesto.h"
#include "game/gameplay/mode_switch/endless_toggle_handler.h"
#include "platform/core/transform.h"
#include "platform/di/container.h"
#include "platform/render/world_text.h"
#include "platform/tween/ease.h"
#include "platform/tween/loop_type.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"
#include "platform/ui/tween_shortcuts.h"

namespace game {

void ScoreBoard::Inject(platform::Container& container) {
    signalBus = container.TryResolve<platform::SignalBus>();
}

void ScoreBoard::SetSignalBus(std::shared_ptr<platform::SignalBus> bus) {
    // The old connection must go before the bus changes, or Subscribe would find it still
    // connected and never join the new bus.
    Unsubscribe();
    signalBus = std::move(bus);
    if (isActiveAndEnabled())
        Subscribe();
}

void ScoreBoard::Subscribe() {
    // Enabling and setting the bus can both lead here; the connection test keeps the board to one
    // subscription.
    if (!signalBus || subscription_.IsConnected() || !signalBus->IsDeclared<ScoreChangedSignal>())
        return;
    subscription_ = signalBus->Subscribe<ScoreChangedSignal>(
        [this](const ScoreChangedSignal& s) { OnScoreChanged(s); });
}

void ScoreBoard::Unsubscribe() {
    if (signalBus && subscription_.IsConnected())
        subscription_.Disconnect();
}

void ScoreBoard::OnEnable() {
    Subscribe();
    platform::Ref<DataService> data = Kesto::GetService<DataService>();
    if (data && data->IsScoreTextBigger()) {
        // Scales the whole board by 18 percent, so the texts' own scales, which the tweens change,
        // still work from 1.
        transform()->SetLocalScale({1.18f, 1.18f, 1});
    }
    for (platform::WorldText* text : {targetText, targetCountText})
        if (text)
            text->transform()->SetLocalScale({0, 0, 1});
}

void ScoreBoard::OnDisable() {
    Unsubscribe();
}

void ScoreBoard::LevelStarted(bool isEndless, int target) {
    for (platform::WorldText* text : {targetText, targetCountText}) {
        if (!text)
            continue;
        // These tweens carry no id, so a score change during the first 0.3 s does not cut the
        // appearance short.
        platform::TweenAlpha(text, 0.9f, 0.3f);
        platform::TweenScale(text->transform(), 1.0f, 0.3f);
    }
    if (targetText)
        targetText->SetText(isEndless ? "BEST" : "TARGET");
    if (targetCountText)
        targetCountText->SetText(std::to_string(target));
}

void ScoreBoard::OnScoreChanged(const ScoreChangedSignal& signal) {
    platform::Tweens::Kill(platform::TweenId(this));
    if (scoreText)
        scoreText->SetText(std::to_string(signal.CurrentScore));
    // Endless mode only, and not at a score of 1: a player without an earlier best would otherwise
    // get the announcement for the first point.
    if (signal.IsNewHighScore && !bestAppeared && EndlessToggleHandler::IsEndless() &&
        signal.CurrentScore >= 2) {
        AnnounceBest();
        // Not set back in this class, so later new bests on the same board only pulse. The return
        // keeps the pulse from resetting the scale that the announcement has just begun to
        // animate.
        bestAppeared = true;
        return;
    }
    if (!scoreText)
        return;
    // Back to 1 before the pulse, so quick hits do not build on a half-grown size. This also ends
    // the 1.5 size that an announcement leaves behind.
    platform::Tweens::KillTarget(*scoreText->transform());
    scoreText->transform()->SetLocalScale({1, 1, 1});
    platform::TweenScale(scoreText->transform(), 1.2f, 0.12f)
        .SetEase(platform::Ease::InOutSine)
        .SetLoops(2, platform::LoopType::Yoyo)
        .SetId(platform::TweenId(this));
}

void ScoreBoard::AnnounceBest() {
    platform::Tweens::Kill(platform::TweenId(this));
    if (scoreText)
        platform::TweenScale(scoreText->transform(), 1.5f, 0.1f)
            .SetEase(platform::Ease::OutBack)
            .SetId(platform::TweenId(this));
    if (targetCountText) {
        platform::TweenAlpha(targetCountText, 0, 0.3f)
            .SetEase(platform::Ease::InBack)
            .SetId(platform::TweenId(this));
        // The delay equals the fade's length, so the old best fades for 0.3 s and then shrinks
        // away by 0.4 s, leaving the caption alone.
        platform::TweenScale(targetCountText->transform(), 0.0f, 0.1f)
            .SetDelay(0.3f)
            .SetId(platform::TweenId(this));
    }
    if (targetText) {
        platform::TweenScale(targetText->transform(), 1.2f, 0.3f)
            .SetEase(platform::Ease::OutBack)
            .SetId(platform::TweenId(this));
        targetText->SetText("NEW BEST!");
    }
}

}  // namespace game
