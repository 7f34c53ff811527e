/*
 * Maps IDebugAdapter to a single DebugAdapter, whose declared dependency, KestoFrameworkSettings,
 * must be resolvable when it is built.
 */
#include "framework/logging/debug_adapter_installer.h"

#include "framework/config/kesto_framework_settings.h"
#include "framework/logging/debug_adapter.h"
#include "platform/di/container.h"

namespace framework {

void DebugAdapterInstaller::InstallBindings(platform::Container& container) {
    container.Bind<IDebugAdapter>().To<DebugAdapter>().AsSingle();
}

}  // namespace framework
