// The framework's entry: started by the application container, it makes the persistent
// helper object that forwards the application's pause and focus, awaits the start-up
// runner and hands the game its framework services. Restart tears everything down,
// reloads scene 0 and starts again with the same service instances.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "framework/contracts/i_kesto_framework_disposer.h"
#include "framework/contracts/i_kesto_framework_gateway.h"
#include "framework/contracts/i_kesto_framework_initializer.h"
#include "framework/contracts/i_vantix_handler_provider.h"
#include "framework/logging/i_debug_adapter.h"
#include "framework/startup/kesto_framework_services.h"
#include "platform/async/cancellation_token_source.h"
#include "platform/core/connection.h"
#include "platform/core/game_object.h"
#include "platform/core/i_disposable.h"
#include "platform/core/signal.h"
#include "platform/di/deps.h"
#include "platform/di/i_initializable.h"

namespace framework {

// Declared only, since this header just names them in Ref members; the source file includes their
// headers to create them.
class ApplicationPauseListener;
class ApplicationFocusListener;

// Initialize leads to ready once the runner ends without cancellation, and Dispose leads back to
// not ready, whether a start is pending or done. The injected services and the subscribers'
// signals are members that no restart replaces, so links made to the gateway need not be renewed.
class KestoFrameworkGateway final : public IKestoFrameworkGateway,
                                    public platform::IInitializable,
                                    public platform::IDisposable,
                                    public std::enable_shared_from_this<KestoFrameworkGateway> {
  public:
    static constexpr std::string_view TAG = "KestoFrameworkGateway";
    static constexpr std::string_view kHelperName = "KestoFrameworkGatewayHelper";

    using Dependencies =
        platform::Deps<IKestoFrameworkInitializer, IKestoFrameworkDisposer, ISessionProvider,
                       IRatingProvider, INotificationProvider, IAdProvider, IPrivacyProvider,
                       IPlayerCommProvider, ILiveOpsCalendarProvider, IStorageProvider,
                       IAssetsProvider, IDeepLinkProvider, IDebugAdapter, IKestoAnalyticsProvider,
                       IVantixHandlerProvider>;
    using Interfaces = platform::TypeList<IKestoFrameworkGateway>;

    // The parameters stand in the order of Dependencies, type for type; a new service has to be
    // added to both lists.
    KestoFrameworkGateway(
        std::shared_ptr<IKestoFrameworkInitializer> initializer,
        std::shared_ptr<IKestoFrameworkDisposer> disposer,
        std::shared_ptr<ISessionProvider> session, std::shared_ptr<IRatingProvider> rating,
        std::shared_ptr<INotificationProvider> notification, std::shared_ptr<IAdProvider> ad,
        std::shared_ptr<IPrivacyProvider> privacy, std::shared_ptr<IPlayerCommProvider> playerComm,
        std::shared_ptr<ILiveOpsCalendarProvider> liveOpsCalendar,
        std::shared_ptr<IStorageProvider> storage, std::shared_ptr<IAssetsProvider> assets,
        std::shared_ptr<IDeepLinkProvider> deepLink, std::shared_ptr<IDebugAdapter> debugAdapter,
        std::shared_ptr<IKestoAnalyticsProvider> kestoAnalytics,
        std::shared_ptr<IVantixHandlerProvider> vantixHandlerProvider);
    ~KestoFrameworkGateway() override;

    // Callers get the sink to connect to, while the signal itself, and with it the emitting, stays
    // private to the gateway.
    platform::Sink<bool> OnApplicationPause() override { return onApplicationPause_.GetSink(); }
    platform::Sink<bool> OnApplicationFocus() override { return onApplicationFocus_.GetSink(); }
    platform::Sink<> OnBeforeRestart() override { return onBeforeRestart_.GetSink(); }

    // False until the first start completes, from the middle of a teardown until the next start
    // completes, and after Dispose.
    bool IsReady() const override { return isReady_; }
    // The same object for the gateway's whole life, so a reference may be kept across restarts but
    // not beyond the gateway.
    const IKestoFrameworkServices& Services() const override { return services_; }

    // Started once by the container; fire-and-forget. The gateway must be held by a
    // std::shared_ptr (the container makes it so).
    void Initialize() override;
    // Does not wait for the new start to complete; IsReady tells when it has.
    void Restart() override;
    // Ends a pending or completed start but keeps the helper and its subscriptions, so pause and
    // focus are still forwarded and a later Initialize can reuse them.
    void Dispose() override;

    // The persistent helper object, empty before the first start.
    platform::GameObject* Helper() const { return helper_.Get(); }

  private:
    // Static, with the shared pointer passed by value, so that the coroutine frame keeps the
    // gateway alive across the await. A member coroutine would hold only a raw this.
    static platform::Task<void> Init(std::shared_ptr<KestoFrameworkGateway> self);
    void EnsureHelper();
    void HandleApplicationPause(bool pauseStatus);
    void HandleApplicationFocus(bool focusStatus);
    // Cuts the links and destroys nothing: helper_ stays set, and EnsureHelper uses it to find the
    // object to destroy.
    void DetachHelper();

    platform::Signal<bool> onApplicationPause_;
    platform::Signal<bool> onApplicationFocus_;
    platform::Signal<> onBeforeRestart_;

    std::shared_ptr<IKestoFrameworkInitializer> initializer_;
    std::shared_ptr<IKestoFrameworkDisposer> disposer_;
    std::shared_ptr<IDebugAdapter> debugAdapter_;
    std::shared_ptr<IVantixHandlerProvider> vantixHandlerProvider_;
    platform::Connection restartSubscription_;

    // Engaged from construction, though Init swaps in a source of its own at each start. Empty
    // from Dispose until the next Init.
    std::optional<platform::CancellationTokenSource> cts_{std::in_place};
    bool isReady_ = false;
    KestoFrameworkServices services_;

    // EnsureHelper rebuilds the whole set unless all three of these refs test true.
    platform::Ref<platform::GameObject> helper_;
    platform::Ref<ApplicationPauseListener> pauseListener_;
    platform::Ref<ApplicationFocusListener> focusListener_;
    platform::Connection pauseSubscription_;
    platform::Connection focusSubscription_;
};

}  // namespace framework
