// Templates of the level-end chain's score-skin claim and leaderboard popups.
#pragma once

#include "game/ui/panels/panel_template.h"

namespace game {

struct ScoreClaimPopupView {
    static PanelTemplate Template();
    static PanelTemplate LeaderboardTemplate();
};

}  // namespace game
