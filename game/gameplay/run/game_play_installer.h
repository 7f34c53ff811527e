// The installer on the run controller's object: the signal bus when the scene has none,
// the run's signals, the theme, camera and combo handlers, the scene's colour changers,
// the run controller and the background.
#pragma once

#include "game/gameplay/themes/background_handler.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/di/i_installer.h"

namespace game {

class GamePlayInstaller final : public platform::Component, public platform::IInstaller {
  public:
    // The stage's background; when unset, the one found in the scene.
    platform::Ref<BackgroundHandler> backgroundHandler;

    void InstallBindings(platform::Container& container) override;
};

}  // namespace game
