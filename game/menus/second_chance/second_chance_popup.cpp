/*
 * Runs the continue offer from opening to its single outcome. Opening sets the header kind, which
 * later picks the rewarded placement, and the end of the appearance starts the countdown and the
 * late fade of No-thanks. A click on continue pauses the countdown until the rewarded answer comes
 * back. A bought continue, No-thanks and the countdown's end meet in ClosePopup, which either
 * raises the success signal or completes the level. The flags isClicked, isRewardPending and
 * isClosed keep double taps and late answers from deciding twice.
 */
#include "game/menus/second_chance/second_chance_popup.h"

#include <string>

#include "game/foundation/player/data_service.h"
#include "game/foundation/services/kesto.h"
#include "game/gameplay/levels/endless_level_configs.h"
#include "game/gameplay/levels/level_service.h"
#include "game/menus/common/rewarded_extras.h"
#include "game/meta/rewarded/rewarded_service.h"
#include "game/ui/popups/popup_service.h"
#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/tween/tweens.h"
#include "platform/ui/tween_shortcuts.h"

namespace game {

float SecondChancePopup::AspectOffset(float ratio) {
    // Both bounds are strict: 1920 / 1200 = 1.6 gives -45 and 2048 / 1536 = 1.33 gives -80, while
    // exactly 1.5 falls through both tests to 0, as do 2.0 and taller screens.
    if (ratio > 1.5f && ratio < 2.0f)
        return seOffset;
    if (ratio < 1.5f)
        return ipadOffset;
    return 0;
}

const char* SecondChancePopup::Placement(HeaderMessageType type) {
    switch (type) {
        case HeaderMessageType::AllTimeBest:
            return RewardedService::SecondChanceAllTimeBest;
        case HeaderMessageType::DailyBest:
            return RewardedService::SecondChanceDailyBest;
        // None lands here as well, so an offer without a best score still has a placement to ask
        // for.
        default:
            return RewardedService::SecondChanceDefault;
    }
}

bool SecondChancePopup::Open(HeaderMessageType kind, std::function<void()> onAccepted) {
    platform::Ref<PopupService> popups = Kesto::GetService<PopupService>();
    platform::Ref<SecondChancePopup> popup =
        popups ? popups->Create<SecondChancePopup>() : platform::Ref<SecondChancePopup>();
    if (!popup) {
        platform::Log::Error("SecondChancePopup: there is no popup to offer the continue");
        return false;
    }
    // The kind goes in before the popup shows, so a quick click on continue already asks for the
    // right placement.
    popup->SetHeaderMessage(kind);
    // An empty handler is not connected, since calling an empty std::function throws.
    if (onAccepted)
        popup->accepted = popup->OnSecondChanceSuccessful().Connect(std::move(onAccepted));
    popup->Appear();
    return true;
}

void SecondChancePopup::Initialize() {
    BasePopup::Initialize();
    platform::Ref<SecondChancePopup> self(this);
    if (DefaultButton* button = continueButton.Get())
        button->OnPointerClickEvent()
            .Connect([self] {
                if (SecondChancePopup* popup = self.Get())
                    popup->ContinueButtonClicked();
            })
            .BindTo(*button);
    if (DefaultButton* button = noThanksButton.Get())
        button->OnPointerClickEvent()
            .Connect([self] {
                if (SecondChancePopup* popup = self.Get())
                    popup->NoThanksButtonClicked();
            })
            .BindTo(*button);
}

void SecondChancePopup::SetHeaderMessage(HeaderMessageType type) {
    // An unconfigured message keeps the template's own words rather than an empty header.
    if (auto configs = injected.Record<EndlessLevelConfigs>()) {
        const std::string daily = configs->Data().SecondChanceDailyBestMessage();
        const std::string allTime = configs->Data().SecondChanceAllTimeBestMessage();
        if (platform::Text* text = dailyBestTmp.Get(); text && !daily.empty())
            text->SetText(daily);
        if (platform::Text* text = allTimeBestTmp.Get(); text && !allTime.empty())
            text->SetText(allTime);
    }
    // At most one section ends up active; None turns both off.
    if (platform::GameObject* section = dailyBestSection.Get())
        section->SetActive(type == HeaderMessageType::DailyBest);
    if (platform::GameObject* section = allTimeBestSection.Get())
        section->SetActive(type == HeaderMessageType::AllTimeBest);
    _lastHeaderMessageType = type;
}

void SecondChancePopup::PreAppear() {
    BasePopup::PreAppear();
    const float width = static_cast<float>(platform::Application::screenWidth());
    // The guard avoids a division by zero when no screen width is known.
    const float ratio =
        width > 0 ? static_cast<float>(platform::Application::screenHeight()) / width : 0;
    // The offset is added to the template's position, so running this twice on one instance would
    // move the content twice.
    if (platform::RectTransform* rect = group.Get())
        rect->SetAnchoredPosition(rect->anchoredPosition() +
                                  platform::Vector2{0, AspectOffset(ratio)});
    // No-thanks starts both invisible and locked, because alpha 0 alone does not make the button
    // non-interactable. PostAppear brings it back.
    if (DefaultButton* button = noThanksButton.Get())
        button->SetInteractable(false);
    if (platform::CanvasGroup* cg = noThanksButtonCG.Get())
        cg->SetAlpha(0);
    if (ScoreTable* table = scoreTable.Get())
        table->SetScore();
}

void SecondChancePopup::PostAppear() {
    BasePopup::PostAppear();
    // The offer can be decided while it is still appearing; a countdown started after that would
    // belong to a finished offer.
    if (isClosed)
        return;
    platform::Ref<SecondChancePopup> self(this);
    // The linear ease makes the bar show the time left evenly: with 5 s, 0.8 remains after 1 s.
    // Its completion declines the offer.
    if (platform::Image* bar = timeBar.Get())
        countdown = platform::TweenFillAmount(bar, 0, disappearTime)
                        .SetEase(platform::Ease::Linear)
                        .SetId(platform::TweenId(tweenID))
                        .OnComplete([self] {
                            if (SecondChancePopup* popup = self.Get())
                                popup->ClosePopup(false);
                        });
    // The button unlocks when the fade ends, 1.5 + 0.65 = 2.15 s after the popup has appeared.
    if (platform::CanvasGroup* cg = noThanksButtonCG.Get())
        noThanksFade = platform::TweenAlpha(cg, 1, kNoThanksFade)
                           .SetDelay(kNoThanksDelay)
                           .SetId(platform::TweenId(tweenID))
                           .OnComplete([self] {
                               SecondChancePopup* popup = self.Get();
                               if (!popup)
                                   return;
                               if (DefaultButton* button = popup->noThanksButton.Get())
                                   button->SetInteractable(true);
                           });
    // A video asked for before the popup finished appearing keeps the countdown still.
    if (isRewardPending)
        countdown.Pause();
}

void SecondChancePopup::ContinueButtonClicked() {
    if (isClicked || isClosed)
        return;
    platform::Ref<RewardedService> rewarded = Kesto::GetService<RewardedService>();
    // Tested before isClicked is set, so a missing service leaves both buttons and the countdown
    // working.
    if (!rewarded) {
        platform::Log::Error("SecondChancePopup: there is no rewarded service for the continue");
        return;
    }
    // Nothing resets isClicked, so after a failed video neither button responds and the countdown
    // decides.
    isClicked = true;
    // Set before the request because a ticket can answer inside the RewardedAction call, and
    // OnRewardedResult drops an answer that is not pending.
    isRewardPending = true;
    // The countdown waits while the video plays, so a watched video is never for nothing.
    if (countdown.IsActive())
        countdown.Pause();
    platform::Ref<SecondChancePopup> self(this);
    rewarded->RewardedAction(Placement(_lastHeaderMessageType), RewardedExtras(),
                             [self](bool success) {
                                 if (SecondChancePopup* popup = self.Get())
                                     popup->OnRewardedResult(success);
                             });
}

void SecondChancePopup::OnRewardedResult(bool success) {
    if (!isRewardPending || isClosed)
        return;  // a late answer: the offer is over
    isRewardPending = false;
    if (success) {
        ClosePopup(true);
        return;
    }
    // Nothing bought: the countdown goes on and its end applies.
    if (countdown.IsActive())
        countdown.Play();
}

void SecondChancePopup::NoThanksButtonClicked() {
    if (isClicked || isClosed)
        return;
    isClicked = true;
    ClosePopup(false);
}

void SecondChancePopup::KillTweens() {
    platform::Tweens::Kill(platform::TweenId(tweenID));
    countdown = {};
    noThanksFade = {};
}

void SecondChancePopup::ClosePopup(bool canContinue) {
    if (isClosed)
        return;
    // Set before anything else runs, so a signal handler or tween callback that comes back here
    // returns at once.
    isClosed = true;
    isRewardPending = false;
    KillTweens();
    if (canContinue) {
        // The handlers run before the flag below is set, so they still see the earlier value of
        // IsSecondChanceUsed.
        onSecondChanceSuccessful.Emit();
        if (platform::Ref<DataService> data = GetDataService())
            data->IsSecondChanceUsed = true;
        Disappear();
        return;
    }
    Disappear();
    platform::Ref<LevelService> levels = Kesto::GetService<LevelService>();
    if (auto* handler = levels ? levels->CurrentLevelHandler() : nullptr)
        handler->CompleteLevel(true);
    else
        platform::Log::Error("SecondChancePopup: there is no level handler to end the run");
}

// Stops the tweens also when the popup disappears without going through ClosePopup.
void SecondChancePopup::PostDisappear() {
    BasePopup::PostDisappear();
    KillTweens();
}

}  // namespace game
