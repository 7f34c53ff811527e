/*
 * Runs the shield offer from its appearance to one of three ends. Appear subscribes to the
 * player's first touch and starts the countdown; a tap, the end of the countdown or a granted
 * shield all lead to Disappear, which clears the offering flag, drops the subscription and stops
 * the tweens. The tweens share one id, so the countdown can be stopped as a group.
 */
#include "game/menus/gameplay/game_play_shield_button.h"

#include <string>

#include "game/foundation/player/i_skin_source.h"
#include "game/foundation/player/shield_state.h"
#include "game/foundation/services/kesto.h"
#include "game/menus/common/rewarded_extras.h"
#include "game/meta/rewarded/rewarded_service.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/objects.h"
#include "platform/core/transform.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"
#include "platform/ui/tween_shortcuts.h"

namespace game {

float GamePlayShieldButton::WaitDuration() const {
    return _endlessLevelConfigs ? _endlessLevelConfigs->Data().GameplayShieldWaitDuration() : 3.0f;
}

void GamePlayShieldButton::Appear() {
    if (ShieldState::HasShield())
        return;
    // Offered before the run's first tap only: a pause and a resume later do not bring it
    // back in the middle of the run.
    if (hadFirstTouch)
        return;
    player = platform::FindObjectOfType<PlayerController>();
    gameObject()->SetActive(true);
    // Appear can run again after a pause, so the earlier subscription is dropped before a new one
    // is made.
    Unsubscribe();
    // The lambda holds a plain this, which is why OnDestroy must disconnect.
    if (PlayerController* p = player.Get())
        firstTouch_ = p->OnFirstTouch().Connect([this] { OnInput(); });
    if (SkinImage* image = playerImage.Get())
        if (InterfaceRef<ISkinSource> skins = Kesto::FindImplementation<ISkinSource>())
            image->Show(skins->SelectedSkinLook());
    if (platform::Text* text = messageTmp.Get(); text && _endlessLevelConfigs) {
        const std::string message = _endlessLevelConfigs->Data().PlayWithShieldMessage();
        if (!message.empty())
            text->SetText(message);
    }
    isOffering = true;
    StartCountdown();
    // Starts from nothing so the tween below can grow it; z stays 1.
    transform()->SetLocalScale({0, 0, 1});
    platform::TweenScale(transform(), 1.0f, kScaleSeconds)
        .SetEase(platform::Ease::OutBack)
        .SetId(platform::TweenId(tweenID));
}

void GamePlayShieldButton::StartCountdown() {
    platform::Image* fill = fillImage.Get();
    if (!fill)
        return;
    // Kept between runs: each offer starts from a full bar in its own colour.
    if (!hasFillColor) {
        // Taken on the first offer only, as later the image may still carry the fade colour.
        fillColor = fill->color();
        hasFillColor = true;
    }
    fill->SetFillAmount(1);
    fill->SetColor(fillColor);
    const float d = WaitDuration();
    platform::Ref<GamePlayShieldButton> self(this);
    platform::TweenFillAmount(fill, 0, d)
        .SetEase(platform::Ease::Linear)
        .SetId(platform::TweenId(tweenID))
        .OnComplete([self] {
            GamePlayShieldButton* offer = self.Get();
            if (!offer)
                return;
            // The colour ends with the bar, whichever of the two finished first this frame.
            if (platform::Image* image = offer->fillImage.Get())
                image->SetColor(offer->fadeToColor);
            offer->Disappear(false);
        });
    // With a wait of 3 s the colour holds for 0.9 s and then changes over 2.1 s, ending with the
    // bar at 3 s.
    platform::TweenColor(fill, fadeToColor, 0.7f * d)
        .SetEase(platform::Ease::Linear)
        .SetDelay(0.3f * d)
        .SetId(platform::TweenId(tweenID));
}

void GamePlayShieldButton::OnRewardedClicked() {
    if (!isOffering)
        return;
    platform::Ref<RewardedService> rewarded = Kesto::GetService<RewardedService>();
    if (!rewarded) {
        platform::Log::Error("GamePlayShieldButton: there is no rewarded service for a shield");
        return;
    }
    platform::Ref<GamePlayShieldButton> self(this);
    rewarded->RewardedAction(RewardedService::GamePlayShield, RewardedExtras(),
                             [self](bool success) {
                                 GamePlayShieldButton* offer = self.Get();
                                 // Success is not checked against isOffering: if the offer ended
                                 // while the video ran, the shield is still granted.
                                 if (offer && success)
                                     offer->GrantShield();
                             });
}

// With a player in the scene the shield goes through it; otherwise only the shield state is told.
void GamePlayShieldButton::GrantShield() {
    if (PlayerController* p = player.Get())
        p->EquipShield();
    else
        ShieldState::Grant();
    Disappear(true);
}

void GamePlayShieldButton::OnInput() {
    // Nothing in this class clears the flag, so this instance makes no more offers.
    hadFirstTouch = true;
    Unsubscribe();
    Disappear(false);
}

void GamePlayShieldButton::Disappear(bool isInstant) {
    isOffering = false;
    Unsubscribe();
    // Both kills are needed: the id reaches the fill and colour tweens, which run on the image,
    // while the target reaches a shrink tween, which has no id.
    platform::Tweens::Kill(platform::TweenId(tweenID));
    platform::Tweens::KillTarget(*transform());
    if (isInstant) {
        gameObject()->SetActive(false);
        return;
    }
    // The object stays active at scale 0; only the instant way switches it off.
    platform::TweenScale(transform(), 0.0f, kScaleSeconds).SetEase(platform::Ease::InBack);
}

void GamePlayShieldButton::Unsubscribe() {
    firstTouch_.Disconnect();
}

void GamePlayShieldButton::OnDestroy() {
    Unsubscribe();
    platform::Tweens::KillTarget(*transform());
}

}  // namespace game
