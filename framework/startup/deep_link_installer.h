// Binds the deep-link receiver as one instance under its provider and loading-step
// contracts.
#pragma once

#include "platform/di/i_installer.h"

namespace framework {

class DeepLinkInstaller final : public platform::IInstaller {
  public:
    void InstallBindings(platform::Container& container) override;
};

}  // namespace framework
