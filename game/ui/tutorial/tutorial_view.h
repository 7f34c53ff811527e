// Templates of the tutorial hints: a fingertip with its shadow in a container, a text
// bubble below it, and for the text hints the bubble alone.
#pragma once

#include <vector>

#include "game/ui/panels/panel_template.h"

namespace game {

struct TutorialView {
    static std::vector<PanelTemplate> All();
};

}  // namespace game
