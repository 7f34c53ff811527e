// The game's themes (one per group of levels, fever and endless) with their background
// gradients, and the background object of the run's stage.
#pragma once

#include "game/gameplay/themes/theme.h"
#include "game/gameplay/themes/theme_settings.h"
#include "platform/core/math.h"

namespace platform {
class Transform;
class Sprite;
}  // namespace platform

namespace game {

class BackgroundHandler;

class ThemeView {
  public:
    // Night, Lagoon, Sunset and Forest in turn; a hot pink fever; a violet endless.
    static const ThemeSettings& StandardThemes();
    // The theme used where a level theme is missing: the first of the standard ones.
    static const Theme& DefaultTheme();
    // A vertical gradient from `top` to `bottom`, made once per name and kept.
    static const platform::Sprite* Gradient(const char* name, platform::Color top,
                                            platform::Color bottom);
    // Two gradient layers at sorting orders -1 and -2 and a hidden capture plate, under
    // `parent` (the main camera, so the picture stays in view).
    static BackgroundHandler* BuildBackground(platform::Transform* parent);
};

}  // namespace game
