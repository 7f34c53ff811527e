// Binds the gateway (which the container then starts and disposes), the start-up
// runner, the disposer and the loading-step list, each as one shared instance.
#pragma once

#include "platform/di/i_installer.h"

namespace framework {

class KestoFrameworkGatewayInstaller final : public platform::IInstaller {
  public:
    void InstallBindings(platform::Container& container) override;
};

}  // namespace framework
