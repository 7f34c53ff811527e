// The level asset the run is played from: it brings the run controller into the scene
// from its template, under the level service, and holds the themes the run plays with.
#pragma once

#include "game/gameplay/levels/level_base.h"
#include "game/gameplay/themes/theme_settings.h"
#include "game/gameplay/themes/theme_view.h"
#include "platform/core/template.h"

namespace game {

class EndlessLevel final : public LevelBase {
  public:
    const platform::Template& LevelHandlerTemplate() const { return levelHandlerTemplate; }

    // The run-time copy of the themes made at the last load.
    const ::game::ThemeSettings& ThemeSettings() const { return runThemeSettings; }

    // Copies the themes, then the controller from the template, as a child of the level
    // service's object.
    void LoadLevel() override;
    // Destroys the object of the registered level handler, if there is one.
    void UnloadLevel() override;

    platform::Template levelHandlerTemplate;
    ::game::ThemeSettings themeSettings = ThemeView::StandardThemes();

  private:
    ::game::ThemeSettings runThemeSettings = themeSettings;
};

}  // namespace game
