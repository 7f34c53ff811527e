/*
 * Binds one shared CultureInfoAdapter under the interfaces it implements, so users need not name
 * the class.
 */
#include "framework/common/globalization_installer.h"

#include "framework/common/culture_info_adapter.h"
#include "platform/di/container.h"

namespace framework {

void GlobalizationInstaller::InstallBindings(platform::Container& container) {
    container.BindInterfacesTo<CultureInfoAdapter>().AsSingle();
}

}  // namespace framework
