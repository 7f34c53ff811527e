/*
 * Binds IDebugAdapter to one shared DebugAdapter, so repeated resolves from a container give the
 * same logger.
 */
#include "framework/common/debug_adapter_installer.h"

#include "framework/common/debug_adapter.h"
#include "framework/config/kesto_framework_settings.h"
#include "platform/di/container.h"

namespace framework {

void DebugAdapterInstaller::InstallBindings(platform::Container& container) {
    container.Bind<IDebugAdapter>().To<DebugAdapter>().AsSingle();
}

}  // namespace framework
