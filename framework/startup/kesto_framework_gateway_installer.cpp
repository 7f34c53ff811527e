/*
 * Registers four single bindings: the gateway under the interfaces it lists, and the other three
 * under one contract each, so code that resolves them depends on the contracts and the concrete
 * classes can be swapped here.
 */
#include "framework/startup/kesto_framework_gateway_installer.h"

#include "framework/config/kesto_framework_settings.h"
#include "framework/startup/kesto_framework_disposer.h"
#include "framework/startup/kesto_framework_gateway.h"
#include "framework/startup/kesto_framework_initializer.h"
#include "framework/startup/loading_step_provider.h"
#include "platform/di/container.h"

namespace framework {

void KestoFrameworkGatewayInstaller::InstallBindings(platform::Container& container) {
    container.BindInterfacesTo<KestoFrameworkGateway>().AsSingle();
    container.Bind<IKestoFrameworkInitializer>().To<KestoFrameworkInitializer>().AsSingle();
    container.Bind<IKestoFrameworkDisposer>().To<KestoFrameworkDisposer>().AsSingle();
    container.Bind<ILoadingStepProvider>().To<LoadingStepProvider>().AsSingle();
}

}  // namespace framework
