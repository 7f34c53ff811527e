// Puts a signal bus into a container, as a single instance.
#pragma once

#include "platform/di/container.h"
#include "platform/di/i_installer.h"
#include "platform/di/signal_bus.h"

namespace platform {

class SignalBusInstaller final : public IInstaller {
  public:
    void InstallBindings(Container& container) override { Install(container); }

    static void Install(Container& container);
    // Only when the container (or one of its parents) has no signal bus yet.
    static void InstallIfMissing(Container& container);
};

}  // namespace platform
