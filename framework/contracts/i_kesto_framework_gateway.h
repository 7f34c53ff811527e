// The framework's facade for the game: the application's pause and focus, the notice
// before a restart, readiness, the service handles, and the restart itself.
#pragma once

#include <functional>
#include <memory>

#include "framework/contracts/i_ad_provider.h"
#include "framework/contracts/i_assets_provider.h"
#include "framework/contracts/i_deep_link_provider.h"
#include "framework/contracts/i_kesto_analytics_provider.h"
#include "framework/contracts/i_live_ops_calendar_provider.h"
#include "framework/contracts/i_notification_provider.h"
#include "framework/contracts/i_player_comm_provider.h"
#include "framework/contracts/i_privacy_provider.h"
#include "framework/contracts/i_rating_provider.h"
#include "framework/contracts/i_session_provider.h"
#include "framework/contracts/i_storage_provider.h"
#include "platform/core/signal.h"

namespace framework {

class IKestoFrameworkGateway {
  public:
    // The framework services handed to the game; fixed for the life of the gateway.
    class IKestoFrameworkServices {
      public:
        virtual ~IKestoFrameworkServices() = default;
        virtual const std::shared_ptr<ISessionProvider>& Session() const = 0;
        virtual const std::shared_ptr<IRatingProvider>& Rating() const = 0;
        virtual const std::shared_ptr<INotificationProvider>& Notification() const = 0;
        virtual const std::shared_ptr<IAdProvider>& Ad() const = 0;
        virtual const std::shared_ptr<IPrivacyProvider>& Privacy() const = 0;
        virtual const std::shared_ptr<IPlayerCommProvider>& PlayerComm() const = 0;
        virtual const std::shared_ptr<ILiveOpsCalendarProvider>& LiveOpsCalendar() const = 0;
        virtual const std::shared_ptr<IStorageProvider>& Storage() const = 0;
        virtual const std::shared_ptr<IAssetsProvider>& Assets() const = 0;
        virtual const std::shared_ptr<IDeepLinkProvider>& DeepLink() const = 0;
        virtual const std::shared_ptr<IKestoAnalyticsProvider>& KestoAnalytics() const = 0;
    };

    virtual ~IKestoFrameworkGateway() = default;

    // True when the application pauses, false when it resumes.
    virtual platform::Sink<bool> OnApplicationPause() = 0;
    // True when the application gains focus, false when it loses it.
    virtual platform::Sink<bool> OnApplicationFocus() = 0;
    // Raised by Restart before anything is disposed.
    virtual platform::Sink<> OnBeforeRestart() = 0;

    virtual bool IsReady() const = 0;
    virtual const IKestoFrameworkServices& Services() const = 0;
    // Disposes every framework service, reloads scene 0 and runs the start-up again.
    virtual void Restart() = 0;
};

using IKestoFrameworkServices = IKestoFrameworkGateway::IKestoFrameworkServices;

}  // namespace framework
