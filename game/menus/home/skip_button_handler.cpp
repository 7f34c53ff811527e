/*
 * Decides when the level-skip button shows, animates it, and turns a tap into a rewarded action
 * that skips the level. OnEnable and the endless toggle signal both lead to SetButtonStatus, which
 * reads the attempt count and threshold afresh; a changed count alone does not move the button.
 * Start wires the click to SkipLevel, whose callback resets the attempts before asking for the
 * skip. Injection has to come before OnEnable for the configured threshold to count.
 */
#include "game/menus/home/skip_button_handler.h"

#include "game/foundation/player/data_service.h"
#include "game/foundation/services/kesto.h"
#include "game/gameplay/game_state/game_service.h"
#include "game/gameplay/levels/endless_level_configs.h"
#include "game/gameplay/levels/level_service.h"
#include "game/gameplay/mode_switch/endless_toggle_handler.h"
#include "game/gameplay/mode_switch/endless_toggle_signal.h"
#include "game/menus/common/rewarded_extras.h"
#include "game/meta/rewarded/rewarded_service.h"
#include "platform/core/log.h"
#include "platform/di/container.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/tween_shortcuts.h"

namespace game {

void SkipButtonHandler::Inject(platform::Container& container) {
    signalBus = container.TryResolve<platform::SignalBus>();
    endlessLevelConfigs = container.TryResolve<EndlessLevelConfigs>();
}

void SkipButtonHandler::Start() {
    platform::Ref<SkipButtonHandler> self(this);
    if (signalBus && signalBus->IsDeclared<EndlessToggleSignal>())
        subscription =
            signalBus->Subscribe<EndlessToggleSignal>([self](const EndlessToggleSignal& s) {
                if (SkipButtonHandler* handler = self.Get())
                    handler->OnEndlessToggle(s);
            });
    // The click connection is bound to the button, so only the signal subscription needs undoing
    // in OnDestroy.
    if (DefaultButton* button = skipButton.Get())
        button->OnPointerClickEvent()
            .Connect([self] {
                if (SkipButtonHandler* handler = self.Get())
                    handler->SkipLevel();
            })
            .BindTo(*button);
}

void SkipButtonHandler::OnEnable() {
    SetButtonStatus(EndlessToggleHandler::IsEndless());
}

void SkipButtonHandler::OnEndlessToggle(const EndlessToggleSignal& signal) {
    SetButtonStatus(signal.IsEndless);
}

void SkipButtonHandler::SetButtonStatus(bool isEndless) {
    DefaultButton* button = skipButton.Get();
    if (!button)
        return;
    platform::Ref<DataService> data = Kesto::GetService<DataService>();
    const int attempts = data ? data->AttemptCount() : 0;
    // Without configs the threshold is 0, and since attempts also fall back to 0, 0 >= 0 shows the
    // offer in level mode.
    const int threshold = endlessLevelConfigs ? endlessLevelConfigs->data.LevelSkipAttempt() : 0;
    const bool shown = !isEndless && attempts >= threshold;
    button->gameObject()->SetActive(shown);
    if (shown)
        AnimateButton();
    else
        platform::Tweens::Kill(button->transform());
}

void SkipButtonHandler::AnimateButton() {
    DefaultButton* button = skipButton.Get();
    if (!button)
        return;
    platform::RectTransform* rect = platform::RectTransform::Of(button->gameObject());
    rect->SetAnchoredPosition({300, 0});
    // Slides from 300 right of the slot to rest, done after 0.15 + 0.4 = 0.55 s, well before the
    // first pulse at 2.5 s.
    platform::TweenAnchoredPosition(rect, {0, 17}, 0.4f).SetDelay(0.15f);
    if (seq.IsActive())
        seq.Kill(true);
    seq = platform::Tweens::NewSequence(*this);
    // The id ties the pulse to the button's transform, which is what SetButtonStatus passes to
    // Kill when hiding.
    seq.SetId(button->transform());
    seq.AppendInterval(2.5f);
    seq.Append(platform::TweenScale(button->transform(), 1.1f, 0.06f)
                   .SetLoops(4, platform::LoopType::Yoyo));
    seq.AppendInterval(1.0f);
    seq.SetLoops(-1);
}

void SkipButtonHandler::SkipLevel() {
    // One request at a time, and one skip per load of the screen: the level advances
    // once however often the button is tapped before the scene reloads.
    if (skipPending || hasSkipped)
        return;
    platform::Ref<RewardedService> rewarded = Kesto::GetService<RewardedService>();
    if (!rewarded) {
        platform::Log::Error("SkipButtonHandler: there is no rewarded service for a skip");
        return;
    }
    // Set before the request because the answer can come inside the call, as with a ticket; set
    // afterwards, it would stay true and block later taps.
    skipPending = true;
    platform::Ref<SkipButtonHandler> self(this);
    rewarded->RewardedAction(kPlacement, RewardedExtras(), [self](bool success) {
        SkipButtonHandler* handler = self.Get();
        // Cleared on failure too, so a declined offer can be tapped again.
        if (handler)
            handler->skipPending = false;
        if (!handler || !success)
            return;
        handler->hasSkipped = true;
        if (platform::Ref<DataService> data = Kesto::GetService<DataService>())
            data->SetAttemptCount(0);
        if (platform::Ref<GameService> game = Kesto::GetService<GameService>())
            game->SkipGame();
    });
}

void SkipButtonHandler::OnDestroy() {
    if (signalBus && subscription.IsConnected())
        subscription.Disconnect();
    if (seq.IsActive())
        seq.Kill(true);
}

}  // namespace game
