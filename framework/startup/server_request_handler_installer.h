// Binds the run-time copy of the request runner's settings asset, under its own type and
// its interfaces, as one shared instance.
#pragma once

#include "platform/di/i_installer.h"

namespace framework {

class ServerRequestHandlerInstaller final : public platform::IInstaller {
  public:
    void InstallBindings(platform::Container& container) override;
};

}  // namespace framework
