// The bindings the meta screen's features add to their scene's container: the handler
// that asks for an interstitial when the player returns after a long absence.
#pragma once

#include "platform/di/i_installer.h"

namespace game {

class FeatureButtonsInstaller final : public platform::IInstaller {
  public:
    void InstallBindings(platform::Container& container) override;
};

}  // namespace game
