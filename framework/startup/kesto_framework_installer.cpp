#include "framework/startup/kesto_framework_installer.h"

#include <string>

#include "framework/config/kesto_framework_settings.h"
#include "framework/logging/debug_adapter_installer.h"
#include "framework/popups/kesto_popup_handler.h"
#include "framework/popups/kesto_popup_handler_view.h"
#include "framework/popups/kesto_popup_installer.h"
#include "framework/popups/kesto_popup_on_close_signal.h"
#include "framework/startup/deep_link_installer.h"
#include "framework/startup/kesto_framework_gateway_installer.h"
#include "framework/startup/placeholders/placeholder_installers.h"
#include "framework/startup/server_request_handler_installer.h"
#include "framework/util/exp_backoff.h"
#include "framework/util/globalization_installer.h"
#include "platform/di/container.h"
#include "platform/di/signal_bus_installer.h"

namespace framework {

KestoFrameworkInstaller::FeatureInstallers
KestoFrameworkInstaller::FeatureInstallers::Placeholders() {
    FeatureInstallers f;
    f.rating = std::make_shared<PlaceholderRatingInstaller>();
    f.notification = std::make_shared<PlaceholderNotificationInstaller>();
    f.analytics = std::make_shared<PlaceholderAnalyticsInstaller>();
    f.vantix = std::make_shared<PlaceholderVantixInstaller>();
    f.serverRequestHandler = std::make_shared<ServerRequestHandlerInstaller>();
    f.ads = std::make_shared<PlaceholderAdServiceInstaller>();
    f.appCore = std::make_shared<PlaceholderAppCoreInstaller>();
    f.forceUpdate = std::make_shared<PlaceholderForceUpdateInstaller>();
    return f;
}

KestoFrameworkInstaller::KestoFrameworkInstaller()
    : KestoFrameworkInstaller(FeatureInstallers::Placeholders()) {}

KestoFrameworkInstaller::KestoFrameworkInstaller(FeatureInstallers features)
    : frameworkUICanvas(KestoFrameworkUiCanvasTemplate()), features_(std::move(features)) {}

void KestoFrameworkInstaller::InstallFeature(const std::shared_ptr<platform::IInstaller>& feature,
                                             platform::Container& container) {
    if (feature)
        feature->InstallBindings(container);
}

void KestoFrameworkInstaller::InstallBindings(platform::Container& container) {
    InstallPopupHandler(container);
    container.Install<KestoFrameworkGatewayInstaller>();
    InstallFeature(features_.rating, container);
    InstallFeature(features_.notification, container);
    container.Install<DeepLinkInstaller>();
    InstallFeature(features_.analytics, container);
    platform::SignalBusInstaller::Install(container);
    container.Install<DebugAdapterInstaller>();
    InstallFeature(features_.vantix, container);
    container.Install<GlobalizationInstaller>();
    InstallFeature(features_.serverRequestHandler, container);
    container.Bind<ExpBackoff>().AsTransient();
    container.Bind<KestoFrameworkSettings>()
        .FromSettingsAsset(std::string(KestoFrameworkSettings::kAssetName),
                           &KestoFrameworkSettings::LoadRuntimeCopy)
        .AsSingle();
    InstallFeature(features_.ads, container);
    InstallFeature(features_.appCore, container);
    InstallFeature(features_.forceUpdate, container);
    container.DeclareSignal<KestoPopupOnCloseSignal>();
}

void KestoFrameworkInstaller::InstallPopupHandler(platform::Container& container) {
    container.Install<KestoPopupInstaller>();
    // Made on first use; the application container keeps its canvas across scene loads.
    container.Bind<KestoPopupHandler>().FromComponentInNewTemplate(frameworkUICanvas).AsSingle();
}

}  // namespace framework
