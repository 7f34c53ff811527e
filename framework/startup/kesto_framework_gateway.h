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
#include "platform/core/event.h"
#include "platform/core/game_object.h"
#include "platform/core/i_disposable.h"
#include "platform/di/deps.h"
#include "platform/di/i_initializable.h"

namespace framework {

class ApplicationPauseListener;
class ApplicationFocusListener;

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

    platform::EventToken AddOnApplicationPause(std::function<void(bool)> handler) override {
        return onApplicationPause_.Add(std::move(handler));
    }
    void RemoveOnApplicationPause(platform::EventToken token) override {
        onApplicationPause_.Remove(token);
    }
    platform::EventToken AddOnApplicationFocus(std::function<void(bool)> handler) override {
        return onApplicationFocus_.Add(std::move(handler));
    }
    void RemoveOnApplicationFocus(platform::EventToken token) override {
        onApplicationFocus_.Remove(token);
    }
    platform::EventToken AddOnBeforeRestart(std::function<void()> handler) override {
        return onBeforeRestart_.Add(std::move(handler));
    }
    void RemoveOnBeforeRestart(platform::EventToken token) override {
        onBeforeRestart_.Remove(token);
    }

    bool IsReady() const override { return isReady_; }
    const IKestoFrameworkServices& Services() const override { return services_; }

    // Started once by the container; fire-and-forget. The gateway must be held by a
    // std::shared_ptr (the container makes it so).
    void Initialize() override;
    void Restart() override;
    void Dispose() override;

    // The persistent helper object, empty before the first start.
    platform::GameObject* Helper() const { return helper_.Get(); }

  private:
    static platform::Task<void> Init(std::shared_ptr<KestoFrameworkGateway> self);
    void EnsureHelper();
    void OnApplicationPause(bool pauseStatus);
    void OnApplicationFocus(bool focusStatus);
    void DetachHelper();

    platform::Event<bool> onApplicationPause_;
    platform::Event<bool> onApplicationFocus_;
    platform::Event<> onBeforeRestart_;

    std::shared_ptr<IKestoFrameworkInitializer> initializer_;
    std::shared_ptr<IKestoFrameworkDisposer> disposer_;
    std::shared_ptr<IDebugAdapter> debugAdapter_;
    std::shared_ptr<IVantixHandlerProvider> vantixHandlerProvider_;
    platform::EventToken restartSubscription_ = 0;

    std::optional<platform::CancellationTokenSource> cts_{std::in_place};
    bool isReady_ = false;
    KestoFrameworkServices services_;

    platform::Ref<platform::GameObject> helper_;
    platform::Ref<ApplicationPauseListener> pauseListener_;
    platform::Ref<ApplicationFocusListener> focusListener_;
    platform::EventToken pauseSubscription_ = 0;
    platform::EventToken focusSubscription_ = 0;
};

}  // namespace framework
