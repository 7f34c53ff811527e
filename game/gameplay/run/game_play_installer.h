// The installer on the run controller's object: the signal bus when the scene has none,
// the run's signals, the combo handler and the run controller.
#pragma once

#include "platform/core/component.h"
#include "platform/di/i_installer.h"

namespace game {

class GamePlayInstaller final : public platform::Component, public platform::IInstaller {
  public:
    void InstallBindings(platform::Container& container) override;
};

}  // namespace game
