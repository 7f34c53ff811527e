/*
 * Drives the fever bar from two sources. A poll in each frame turns the combo meter into the fill,
 * the marker position and the choice of look, while the two fever signals restyle the icon and
 * caption and record whether fever runs. Init must supply the handler before the meter is
 * followed; until then the frame update only reapplies the current look.
 */
#include "game/gameplay/combo/fever_bar_controller.h"

#include "game/gameplay/combo/game_mode_handler.h"
#include "game/gameplay/run/gameplay_signals.h"
#include "platform/core/game_object.h"
#include "platform/tween/ease.h"
#include "platform/tween/loop_type.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace game {
namespace {

// A look without a sprite keeps the image's present sprite and changes only its colour, so a style
// can be a plain tint.
void Apply(platform::Image* image, const ComboLook& look) {
    if (!image)
        return;
    if (look.sprite)
        image->SetSprite(look.sprite);
    image->SetColor(look.color);
}

}  // namespace

void FeverBarController::Init(std::shared_ptr<GameModeHandler> handler,
                              std::shared_ptr<platform::SignalBus> bus) {
    // Runs before the bus is replaced, so a second Init drops the connections to the old bus and
    // does not handle each signal twice.
    Unsubscribe();
    gameModeHandler = std::move(handler);
    signalBus = std::move(bus);
    canFill = true;
    if (signalBus && signalBus->IsDeclared<FeverModeStarted>()) {
        startSubscription_ = signalBus->Subscribe<FeverModeStarted>([this] { OnFeverStarted(); });
        endSubscription_ = signalBus->Subscribe<FeverModeEnded>([this] { OnFeverEnded(); });
    }
}

void FeverBarController::Unsubscribe() {
    if (!signalBus)
        return;
    if (startSubscription_.IsConnected())
        startSubscription_.Disconnect();
    if (endSubscription_.IsConnected())
        endSubscription_.Disconnect();
}

void FeverBarController::OnDestroy() {
    Unsubscribe();
}

void FeverBarController::Update() {
    if (canFill && gameModeHandler) {
        float fill = gameModeHandler->ComboValue() * 0.01f;
        if (fillBar)
            fillBar->SetFillAmount(fill);
        if (fillAmountIndicator) {
            // The meter's 0..100 becomes 0..1, and the marker keeps its own height: at 50 the fill
            // is 0.5 and x is 0.5 * 961 - 481 = -0.5, about the middle.
            platform::Vector2 p = fillAmountIndicator->anchoredPosition();
            fillAmountIndicator->SetAnchoredPosition({fill * kBarWidth - kBarLeft, p.y});
        }
        _currentID = (_isInFeverMode || fill >= 1) ? kFeverLook : kNormalLook;
    }
    ApplyLook(_currentID);
}

void FeverBarController::ApplyLook(int index) {
    if (index < 0 || index >= static_cast<int>(comboSpritesList.size()))
        return;
    // All captions are hidden before the chosen one is shown, so a text shared by several entries
    // still ends up visible.
    for (const ComboSprites& entry : comboSpritesList)
        if (entry.rushText)
            entry.rushText->gameObject()->SetActive(false);
    const ComboSprites& look = comboSpritesList[static_cast<std::size_t>(index)];
    Apply(background, look.bgImage);
    if (fillAmountIndicator)
        Apply(fillAmountIndicator->gameObject()->GetComponent<platform::Image>(),
              look.indicatorImage);
    Apply(feverImage, look.energyImage);
    Apply(fillBar, look.fillImage);
    Apply(rushImage, look.rushImage);
    if (look.rushText)
        look.rushText->gameObject()->SetActive(true);
}

void FeverBarController::OnFeverStarted() {
    Apply(textBG, feverTextBG);
    Apply(icon, feverIcon);
    if (rushText)
        rushText->SetColor(textFeverColor);
    if (icon) {
        // The running pulse is stopped and the scale put back to 1 first; otherwise a restart
        // halfway would take the enlarged size as its resting size. Two yoyo loops of 0.2 s go to
        // 1.25 and back.
        platform::Tweens::KillTarget(*icon->transform());
        icon->transform()->SetLocalScale({1, 1, 1});
        platform::TweenScale(icon->transform(), 1.25f, 0.2f)
            .SetEase(platform::Ease::InOutSine)
            .SetLoops(2, platform::LoopType::Yoyo);
    }
    ApplyLook(kFeverLook);
    _isInFeverMode = true;
}

void FeverBarController::OnFeverEnded() {
    Apply(textBG, normalTextBG);
    Apply(icon, normalIcon);
    if (rushText)
        rushText->SetColor(textNormalColor);
    ApplyLook(kNormalLook);
    _isInFeverMode = false;
}

}  // namespace game
