/*
 * Shows score changes from the signal bus as a "+N" that fades out. The bus may arrive before or
 * after the component is enabled; whichever comes second makes the subscription, and disabling
 * drops it. Placement in LateUpdate runs apart from the fade, so the text follows its anchor while
 * it disappears.
 */
#include "game/gameplay/feedback/score_feedback.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/di/container.h"
#include "platform/tween/tweens.h"
#include "platform/ui/tween_shortcuts.h"

namespace game {

void ScoreFeedback::Inject(platform::Container& container) {
    SetSignalBus(container.TryResolve<platform::SignalBus>());
    gameModeHandler = container.TryResolve<GameModeHandler>();
}

void ScoreFeedback::SetSignalBus(std::shared_ptr<platform::SignalBus> bus) {
    // Has to come before the bus is replaced: with the old subscription still connected, Subscribe
    // would return early and the new bus would go unheard.
    Unsubscribe();
    signalBus = std::move(bus);
    if (isActiveAndEnabled())
        Subscribe();
}

void ScoreFeedback::Subscribe() {
    // The connection check prevents a double subscription, which would handle each change twice.
    if (!signalBus || subscription.IsConnected() || !signalBus->IsDeclared<ScoreChangedSignal>())
        return;
    subscription = signalBus->Subscribe<ScoreChangedSignal>(
        [this](const ScoreChangedSignal& s) { OnScoreChanged(s); });
}

void ScoreFeedback::Unsubscribe() {
    if (signalBus && subscription.IsConnected())
        subscription.Disconnect();
}

void ScoreFeedback::OnEnable() {
    Subscribe();
}

void ScoreFeedback::OnDisable() {
    Unsubscribe();
}

void ScoreFeedback::LateUpdate() {
    auto* target = anchor.Get();
    if (!target)
        return;
    // Towards the ring's centre (this object's parent), so the text never leaves the
    // screen while the disc runs along the ring's edge.
    platform::Vector3 at = target->position();
    platform::Vector3 centre = transform()->parent() ? transform()->parent()->position() : at;
    platform::Vector3 inward = centre - at;
    float length = std::sqrt(inward.x * inward.x + inward.y * inward.y);
    // Without a parent, or with the anchor at the centre, the length is 0; the check avoids the
    // division and the text stays on the anchor. With the anchor 3 units out, 0.85 / 3 moves it to
    // 2.15 from the centre.
    if (length > 1e-4f)
        at = at + inward * (anchorDistance / length);
    transform()->SetPosition(at);
}

void ScoreFeedback::OnScoreChanged(const ScoreChangedSignal& signal) {
    if (signal.ScoreDif != 0)
        ShowFeedBackText(signal.ScoreDif);
}

void ScoreFeedback::ShowFeedBackText(int scoreDif) {
    auto* text = feedbackText.Get();
    if (!text)
        return;
    // Ends the earlier fade before the colour is set back to full alpha, or it would go on dimming
    // the new text.
    platform::Tweens::Kill(text);
    // Without a handler the text takes the white of normal play.
    const bool fever = gameModeHandler && gameModeHandler->GameMode() == GameMode::Fever;
    text->SetColor(fever ? platform::Color{0, 0, 0, 1} : platform::Color{1, 1, 1, 1});
    text->SetText(fmt::format("+{}", scoreDif));
    // Full for 0.3 seconds, then fading for 0.2, so it is gone after half a second.
    platform::TweenAlpha(text, 0, kFadeSeconds).SetDelay(kVisibleSeconds).SetId(text);
}

}  // namespace game
