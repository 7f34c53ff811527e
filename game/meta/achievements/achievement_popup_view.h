// The template of the achievement popup: the scrolling list of achievement cards over a
// recycling list, and the home button; and the template of one card.
#pragma once

#include "game/ui/panels/panel_template.h"
#include "platform/core/template.h"

namespace game {

struct AchievementPopupView {
    static constexpr float kCardHeight = 200;
    static constexpr float kCardSpacing = 22;

    static PanelTemplate Template();
    static platform::Template CardTemplate();
};

}  // namespace game
