/*
 * Sets up the in-run screen each time it is about to appear: first the bar that fits the mode,
 * then the shield offer, which is hidden, or configured, started and placed by the screen's shape.
 */
#include "game/menus/gameplay/game_play_menu.h"

#include "game/gameplay/mode_switch/endless_toggle_handler.h"
#include "game/menus/common/run_links.h"
#include "platform/core/application.h"
#include "platform/core/game_object.h"

namespace game {

// A 1080 x 1920 screen has ratio 1.78 and gives 45; a 3:4 tablet has 1.33 and gives 80; a ratio of
// 2 or more leaves the offer where it is.
float GamePlayMenu::ShieldOfferDrop(float ratio) {
    if (ratio > 1.5f && ratio < 2.0f)
        return 45;
    if (ratio < 1.5f)
        return 80;
    return 0;
}

void GamePlayMenu::PreAppear() {
    BaseMenu::PreAppear();
    const bool endless = EndlessToggleHandler::IsEndless();
    if (platform::RectTransform* bar = progressBarAnchor.Get())
        bar->gameObject()->SetActive(!endless);
    if (platform::RectTransform* bar = feverBarAnchor.Get())
        bar->gameObject()->SetActive(endless);

    GamePlayShieldButton* offer = shieldButton.Get();
    if (!offer)
        return;
    if (!RunLinks::IsFeatureUnlocked("gameplay_shield", 0)) {
        offer->Disappear(true);
        return;
    }
    // Must be set before Appear, which reads the message and the countdown length from it.
    offer->_endlessLevelConfigs = injected.Record<EndlessLevelConfigs>();
    offer->Appear();
    platform::RectTransform* rect = platform::RectTransform::Of(offer->gameObject());
    if (!rect)
        return;
    // Moved from where the scene put it, so a pause and a resume do not move it again.
    if (!hasOriginalOfferPosition) {
        originalOfferPosition = rect->anchoredPosition();
        hasOriginalOfferPosition = true;
    }
    const float width = static_cast<float>(platform::Application::screenWidth());
    const float ratio =
        width > 0 ? static_cast<float>(platform::Application::screenHeight()) / width : 0;
    // The drop is subtracted because y grows upwards: at ratio 1.78 the offer goes from -560 to
    // -605.
    rect->SetAnchoredPosition(originalOfferPosition - platform::Vector2{0, ShieldOfferDrop(ratio)});
}

}  // namespace game
