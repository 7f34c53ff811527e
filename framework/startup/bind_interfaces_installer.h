// An installer that binds each of its classes, in order, as one shared instance under
// every interface the class declares.
#pragma once

#include "platform/di/container.h"
#include "platform/di/i_installer.h"

namespace framework {

template <class... Services>
class BindInterfacesInstaller final : public platform::IInstaller {
  public:
    void InstallBindings(platform::Container& container) override {
        (container.BindInterfacesTo<Services>().AsSingle(), ...);
    }
};

}  // namespace framework
