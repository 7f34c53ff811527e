// The thirteen loading steps of the framework start-up, in their fixed order, each
// starting the service that implements it. The add-on step and the game-setup step start
// every bound add-on (or external initializable) together and await them all; when such
// a step is retried, only the members whose start failed (or never began) start again.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "framework/contracts/i_app_configuration_initializer.h"
#include "framework/contracts/i_app_core_wrapper_initializer.h"
#include "framework/contracts/i_assets_service_initializer.h"
#include "framework/contracts/i_deep_link_initializer.h"
#include "framework/contracts/i_force_update_initializer.h"
#include "framework/contracts/i_kesto_analytics_initializer.h"
#include "framework/contracts/i_kesto_external_initializable.h"
#include "framework/contracts/i_kesto_framework_addon_initializable.h"
#include "framework/contracts/i_privacy_service_initializer.h"
#include "framework/contracts/i_session_initializer.h"
#include "framework/contracts/i_storage_service_initializer.h"
#include "framework/contracts/i_vantix_analytics_initializer.h"
#include "framework/contracts/i_vantix_handler_initializer.h"
#include "framework/startup/i_loading_step_provider.h"
#include "platform/di/deps.h"

namespace framework {

class LoadingStepProvider final : public ILoadingStepProvider {
  public:
    // The app-core step: the analytics SDKs' shared app core.
    static constexpr std::string_view kAppCoreStepName = "appcore_app_init";
    static constexpr std::string_view kAppCoreScreenName = "AppCore";

    using Dependencies =
        platform::Deps<IDeepLinkInitializer, ISessionInitializer, IVantixHandlerInitializer,
                       IPrivacyServiceInitializer, IKestoAnalyticsInitializer,
                       IAppConfigurationInitializer, IVantixAnalyticsInitializer,
                       IStorageServiceInitializer, IAssetsServiceInitializer,
                       IAppCoreWrapperInitializer, IForceUpdateInitializer,
                       platform::All<IKestoFrameworkAddonInitializable>,
                       platform::All<IKestoExternalInitializable>>;
    using Interfaces = platform::TypeList<ILoadingStepProvider>;

    LoadingStepProvider(
        std::shared_ptr<IDeepLinkInitializer> deepLinkInitializer,
        std::shared_ptr<ISessionInitializer> sessionInitializer,
        std::shared_ptr<IVantixHandlerInitializer> vantixHandlerInitializer,
        std::shared_ptr<IPrivacyServiceInitializer> privacyServiceInitializer,
        std::shared_ptr<IKestoAnalyticsInitializer> kestoAnalyticsInitializer,
        std::shared_ptr<IAppConfigurationInitializer> appConfigurationInitializer,
        std::shared_ptr<IVantixAnalyticsInitializer> vantixAnalyticsInitializer,
        std::shared_ptr<IStorageServiceInitializer> storageServiceInitializer,
        std::shared_ptr<IAssetsServiceInitializer> assetsServiceInitializer,
        std::shared_ptr<IAppCoreWrapperInitializer> appCoreWrapperInitializer,
        std::shared_ptr<IForceUpdateInitializer> forceUpdateInitializer,
        std::vector<std::shared_ptr<IKestoFrameworkAddonInitializable>> addonInitializables,
        std::vector<std::shared_ptr<IKestoExternalInitializable>> externalInitializables);

    // A new list on every call; the group steps of one list remember which of their
    // members have started successfully.
    std::vector<LoadingStep> Get() override;

  private:
    std::shared_ptr<IDeepLinkInitializer> deepLinkInitializer_;
    std::shared_ptr<ISessionInitializer> sessionInitializer_;
    std::shared_ptr<IVantixHandlerInitializer> vantixHandlerInitializer_;
    std::shared_ptr<IPrivacyServiceInitializer> privacyServiceInitializer_;
    std::shared_ptr<IKestoAnalyticsInitializer> kestoAnalyticsInitializer_;
    std::shared_ptr<IAppConfigurationInitializer> appConfigurationInitializer_;
    std::shared_ptr<IVantixAnalyticsInitializer> vantixAnalyticsInitializer_;
    std::shared_ptr<IStorageServiceInitializer> storageServiceInitializer_;
    std::shared_ptr<IAssetsServiceInitializer> assetsServiceInitializer_;
    std::shared_ptr<IAppCoreWrapperInitializer> appCoreWrapperInitializer_;
    std::shared_ptr<IForceUpdateInitializer> forceUpdateInitializer_;
    std::vector<std::shared_ptr<IKestoFrameworkAddonInitializable>> addonInitializables_;
    std::vector<std::shared_ptr<IKestoExternalInitializable>> externalInitializables_;
};

}  // namespace framework
