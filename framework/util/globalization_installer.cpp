/*
 * Registers CultureInfoAdapter under its interfaces, so consumers share the culture name it read
 * at construction.
 */
#include "framework/util/globalization_installer.h"

#include "framework/util/culture_info_adapter.h"
#include "platform/di/container.h"

namespace framework {

void GlobalizationInstaller::InstallBindings(platform::Container& container) {
    container.BindInterfacesTo<CultureInfoAdapter>().AsSingle();
}

}  // namespace framework
