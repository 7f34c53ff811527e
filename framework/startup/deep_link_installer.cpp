/*
 * Resolving either interface reaches the same DeepLinkService, so both see one ready flag and one
 * stored link.
 */
#include "framework/startup/deep_link_installer.h"

#include "framework/startup/deep_link_service.h"
#include "platform/di/container.h"

namespace framework {

void DeepLinkInstaller::InstallBindings(platform::Container& container) {
    container.BindInterfacesTo<DeepLinkService>().AsSingle();
}

}  // namespace framework
