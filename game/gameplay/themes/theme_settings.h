// The themes a level plays with: the level themes in turn, the fever theme and the
// endless theme. The level asset holds one; the run works on a copy.
#pragma once

#include <vector>

#include "game/gameplay/themes/theme.h"

namespace game {

class ThemeSettings {
  public:
    std::vector<Theme> themes;
    Theme feverTheme;
    Theme endlessTheme;

    const std::vector<Theme>& Themes() const { return themes; }
    const Theme& FeverTheme() const { return feverTheme; }
    const Theme& EndlessTheme() const { return endlessTheme; }
};

}  // namespace game
