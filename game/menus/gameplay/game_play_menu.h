// The in-run screen: the level progress bar or the fever bar by the mode, and the in-run
// shield offer, moved down once on screens that are not tall enough for its first place.
#pragma once

#include "game/menus/gameplay/game_play_shield_button.h"
#include "game/ui/menus/base_menu.h"
#include "game/ui/panels/base_panel.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/ui/rect_transform.h"

namespace game {

class GamePlayMenu final : public BaseMenu {
  public:
    // --- set by the scene's builder ---
    // Where the run's bars sit; the run puts its bar controllers in them.
    platform::Ref<platform::RectTransform> progressBarAnchor;
    platform::Ref<platform::RectTransform> feverBarAnchor;
    // The in-run shield offer.
    platform::Ref<GamePlayShieldButton> shieldButton;
    // Where the currency counters sit, along the top of the screen.
    platform::Ref<platform::RectTransform> topBar;

    // How far the offer moves down for a screen of height / width `ratio`.
    static float ShieldOfferDrop(float ratio);

  protected:
    void PreAppear() override;

  private:
    bool hasOriginalOfferPosition = false;
    platform::Vector2 originalOfferPosition;
};

}  // namespace game
