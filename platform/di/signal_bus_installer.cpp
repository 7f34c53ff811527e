/*
 * Binds SignalBus as a single instance, either unconditionally or only where none can be reached.
 */
#include "platform/di/signal_bus_installer.h"

namespace platform {

void SignalBusInstaller::Install(Container& container) {
    container.Bind<SignalBus>().AsSingle();
}

void SignalBusInstaller::InstallIfMissing(Container& container) {
    if (!container.HasBinding<SignalBus>())
        Install(container);
}

}  // namespace platform
