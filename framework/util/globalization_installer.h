// Binds the device culture (ICultureInfo) as one shared instance.
#pragma once

#include "platform/di/i_installer.h"

namespace framework {

class GlobalizationInstaller final : public platform::IInstaller {
  public:
    void InstallBindings(platform::Container& container) override;
};

}  // namespace framework
