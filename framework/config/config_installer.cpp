/*
 * Runs the stored bindings in list order; seeding them in the constructor keeps the framework's
 * records ahead of later additions.
 */
#include "framework/config/config_installer.h"

#include "framework/config/kesto_framework_configs.h"
#include "framework/config/kesto_standard_setup_configs.h"

namespace framework {

ConfigInstaller::ConfigInstaller() {
    Add<KestoFrameworkConfigs>().Add<KestoStandardSetupConfigs>();
}

void ConfigInstaller::InstallBindings(platform::Container& container) {
    for (auto& bind : configs)
        bind(container);
}

}  // namespace framework
