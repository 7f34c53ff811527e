// The template of the skin shop: a tall card with the gem counter, the worn skin on a
// spotlight, the score bar, category tabs, one page of skin cells per category with its
// unlock buttons, and the page dots.
#pragma once

#include "game/ui/panels/panel_template.h"

namespace game {

class ShopPopupView {
  public:
    static constexpr float kPageWidth = 960;
    static constexpr float kPageHeight = 900;
    static constexpr float kPagerY = -210;
    static constexpr float kGridHeight = 710;

    static PanelTemplate Template();
};

}  // namespace game
