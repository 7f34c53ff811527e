// Binds the injected framework logger (IDebugAdapter) as one shared instance.
#pragma once

#include "platform/di/i_installer.h"

namespace framework {

class DebugAdapterInstaller final : public platform::IInstaller {
  public:
    void InstallBindings(platform::Container& container) override;
};

}  // namespace framework
