// The installer of a game scene's context: the signal bus (unless a parent container
// has one) and the scene's signals.
#pragma once

#include "platform/di/i_installer.h"

namespace game {

class SceneInstaller final : public platform::IInstaller {
  public:
    void InstallBindings(platform::Container& container) override;
};

}  // namespace game
