// The installers of the placeholder services that stand in for the backend, privacy,
// analytics, ads and engagement layers until those exist; each binds its classes in the
// order those layers bind theirs.
#pragma once

#include "framework/startup/bind_interfaces_installer.h"
#include "framework/startup/placeholders/placeholder_ad_service.h"
#include "framework/startup/placeholders/placeholder_app_configuration_service.h"
#include "framework/startup/placeholders/placeholder_app_core_wrapper.h"
#include "framework/startup/placeholders/placeholder_assets_service.h"
#include "framework/startup/placeholders/placeholder_force_update_service.h"
#include "framework/startup/placeholders/placeholder_kesto_analytics.h"
#include "framework/startup/placeholders/placeholder_live_ops_calendar.h"
#include "framework/startup/placeholders/placeholder_notification_service.h"
#include "framework/startup/placeholders/placeholder_player_comm_service.h"
#include "framework/startup/placeholders/placeholder_privacy_provider.h"
#include "framework/startup/placeholders/placeholder_product_analytics.h"
#include "framework/startup/placeholders/placeholder_rating_service.h"
#include "framework/startup/placeholders/placeholder_session_service.h"
#include "framework/startup/placeholders/placeholder_storage_service.h"
#include "framework/startup/placeholders/placeholder_vantix_analytics_service.h"
#include "framework/startup/placeholders/placeholder_vantix_handler.h"

namespace framework {

using PlaceholderRatingInstaller = BindInterfacesInstaller<PlaceholderRatingService>;
using PlaceholderNotificationInstaller = BindInterfacesInstaller<PlaceholderNotificationService>;
using PlaceholderAnalyticsInstaller =
    BindInterfacesInstaller<PlaceholderKestoAnalytics, PlaceholderProductAnalytics>;
// The session and privacy first, then the backend services, as the backend layer does.
using PlaceholderVantixInstaller = BindInterfacesInstaller<
    PlaceholderSessionService, PlaceholderPrivacyProvider, PlaceholderVantixHandler,
    PlaceholderVantixAnalyticsService, PlaceholderAppConfigurationService, PlaceholderAssetsService,
    PlaceholderPlayerCommService, PlaceholderLiveOpsCalendar, PlaceholderStorageService>;
using PlaceholderAdServiceInstaller = BindInterfacesInstaller<PlaceholderAdService>;
using PlaceholderAppCoreInstaller = BindInterfacesInstaller<PlaceholderAppCoreWrapper>;
using PlaceholderForceUpdateInstaller = BindInterfacesInstaller<PlaceholderForceUpdateService>;

}  // namespace framework
