/*
 * Drives the start-up and restart of the framework and passes application events on to the
 * services. Initialize prepares the helper object and launches the Init coroutine, which sets
 * isReady_ only if the runner finishes without being cancelled. Pause and focus come in through
 * the helper's two listeners and go to the gateway's own signals before the services. Restart
 * emits its signal, tears down through Dispose, loads scene 0 and calls Initialize again.
 */
#include "framework/startup/kesto_framework_gateway.h"

#include <exception>

#include <fmt/format.h>

#include "framework/startup/application_focus_listener.h"
#include "framework/startup/application_pause_listener.h"
#include "platform/async/task_exceptions.h"
#include "platform/async/tasks.h"
#include "platform/core/world.h"

namespace framework {

KestoFrameworkGateway::KestoFrameworkGateway(
    std::shared_ptr<IKestoFrameworkInitializer> initializer,
    std::shared_ptr<IKestoFrameworkDisposer> disposer, std::shared_ptr<ISessionProvider> session,
    std::shared_ptr<IRatingProvider> rating, std::shared_ptr<INotificationProvider> notification,
    std::shared_ptr<IAdProvider> ad, std::shared_ptr<IPrivacyProvider> privacy,
    std::shared_ptr<IPlayerCommProvider> playerComm,
    std::shared_ptr<ILiveOpsCalendarProvider> liveOpsCalendar,
    std::shared_ptr<IStorageProvider> storage, std::shared_ptr<IAssetsProvider> assets,
    std::shared_ptr<IDeepLinkProvider> deepLink, std::shared_ptr<IDebugAdapter> debugAdapter,
    std::shared_ptr<IKestoAnalyticsProvider> kestoAnalytics,
    std::shared_ptr<IVantixHandlerProvider> vantixHandlerProvider)
    : initializer_(std::move(initializer)),
      disposer_(std::move(disposer)),
      debugAdapter_(std::move(debugAdapter)),
      vantixHandlerProvider_(std::move(vantixHandlerProvider)) {
    // The handler may be null, here and on pause. This link is made once for the gateway and
    // Dispose leaves it alone, so the handler can ask for a restart again after an earlier one.
    if (vantixHandlerProvider_)
        restartSubscription_ =
            vantixHandlerProvider_->RestartFromSplashScreenAction().Connect([this] { Restart(); });
    services_.SetSession(std::move(session));
    services_.SetRating(std::move(rating));
    services_.SetNotification(std::move(notification));
    services_.SetAd(std::move(ad));
    services_.SetPrivacy(std::move(privacy));
    services_.SetPlayerComm(std::move(playerComm));
    services_.SetLiveOpsCalendar(std::move(liveOpsCalendar));
    services_.SetStorage(std::move(storage));
    services_.SetAssets(std::move(assets));
    services_.SetDeepLink(std::move(deepLink));
    services_.SetKestoAnalytics(std::move(kestoAnalytics));
}

KestoFrameworkGateway::~KestoFrameworkGateway() {
    // The helper outlives scene loads and may outlive the gateway: it must not call back.
    DetachHelper();
}

void KestoFrameworkGateway::Initialize() {
    EnsureHelper();
    Init(shared_from_this()).Forget();
}

// Runs at every start but keeps a complete helper, so a restart does not add a second one that
// would double each pause and focus event.
void KestoFrameworkGateway::EnsureHelper() {
    if (helper_ && pauseListener_ && focusListener_)
        return;
    // Reached when the object or a listener is missing. The old links are cut before what is left
    // of the old helper is destroyed, and a full new set is made.
    DetachHelper();
    if (platform::GameObject* old = helper_.Get())
        platform::World::Current().Destroy(old);
    platform::GameObject* go = platform::GameObject::Create(std::string(kHelperName));
    auto* pause = go->AddComponent<ApplicationPauseListener>();
    auto* focus = go->AddComponent<ApplicationFocusListener>();
    pauseSubscription_ = pause->OnApplicationPauseAction().Connect(
        [this](bool paused) { HandleApplicationPause(paused); });
    focusSubscription_ = focus->OnApplicationFocusAction().Connect(
        [this](bool focused) { HandleApplicationFocus(focused); });
    // The helper has to survive the scene load in Restart, which uses Single mode.
    platform::World::Current().DontDestroyOnLoad(go);
    helper_ = go;
    pauseListener_ = pause;
    focusListener_ = focus;
}

void KestoFrameworkGateway::DetachHelper() {
    pauseSubscription_.Disconnect();
    focusSubscription_.Disconnect();
    pauseListener_.Reset();
    focusListener_.Reset();
}

platform::Task<void> KestoFrameworkGateway::Init(std::shared_ptr<KestoFrameworkGateway> self) {
    if (self->isReady_) {
        self->debugAdapter_->LogError(TAG, "KestoFrameworkGateway already initialized");
        co_return;
    }
    if (self->cts_ && !self->cts_->IsDisposed())
        self->cts_->Dispose();
    // A new source for each start, so the cancellation of an earlier start does not reach this
    // one.
    self->cts_.emplace();
    platform::CancellationToken token = self->cts_->Token();
    bool cancelled = false;
    // Only cancellation and disposal are caught here. Any other exception leaves the coroutine
    // before isReady_ is set, so the gateway stays not ready.
    try {
        platform::Task<void> init = self->initializer_->Init();
        platform::Task<void> guarded = init.AttachExternalCancellation(token);
        co_await guarded;
    } catch (const platform::OperationCanceledException&) {
        cancelled = true;
    } catch (const platform::ObjectDisposedException&) {
        cancelled = true;
    }
    // The token is also tested after a normal finish: the start may have been cancelled while the
    // runner was completing, and isReady_ must then stay false.
    if (cancelled || token.IsCancellationRequested()) {
        self->debugAdapter_->Log(TAG, "Initialization cancelled");
        co_return;
    }
    self->isReady_ = true;
}

void KestoFrameworkGateway::HandleApplicationPause(bool pauseStatus) {
    onApplicationPause_.Emit(pauseStatus);
    if (auto& analytics = services_.KestoAnalytics())
        analytics->OnApplicationPaused(pauseStatus);
    if (auto& ad = services_.Ad()) {
        ad->OnApplicationPaused(pauseStatus);
        // Only a resume (false) asks for the app-open ad, and its result is not awaited, so the
        // handler below is told without delay.
        if (!pauseStatus)
            ad->ShowAppOpen(AppOpenAdDisplayConditions::Placement::SoftLaunch, "soft_launch", {})
                .Forget();
    }
    if (vantixHandlerProvider_)
        vantixHandlerProvider_->OnApplicationPaused(pauseStatus);
}

void KestoFrameworkGateway::HandleApplicationFocus(bool focusStatus) {
    onApplicationFocus_.Emit(focusStatus);
    if (auto& notification = services_.Notification())
        notification->OnApplicationFocus(focusStatus);
}

// The order matters: subscribers hear of the restart while the services are still up, and Dispose
// must clear isReady_ before Initialize, or Init would log an error and return.
void KestoFrameworkGateway::Restart() {
    onBeforeRestart_.Emit();
    Dispose();
    platform::World::Current().Scenes().LoadScene(0, platform::LoadSceneMode::Single);
    Initialize();
}

void KestoFrameworkGateway::Dispose() {
    // A service that fails to tear down must not stop the restart: it is logged and the
    // start-up runs again.
    auto guarded = [this](std::string_view what, auto&& call) {
        try {
            call();
        } catch (...) {
            debugAdapter_->LogError(
                TAG, fmt::format("Error in {}: {}", what,
                                 platform::DescribeFailure(std::current_exception())));
        }
    };
    guarded("BeforeDispose", [this] { disposer_->BeforeDispose(); });
    // Cleared between the two phases: BeforeDispose still sees the old state, while Dispose sees a
    // gateway that is not ready.
    isReady_ = false;
    // A start still in flight is told to stop before the services are torn down. Once reset, cts_
    // stays empty until the next Init, so a repeated Dispose skips this block.
    if (cts_) {
        if (!cts_->IsDisposed()) {
            cts_->Cancel();
            cts_->Dispose();
        }
        cts_.reset();
    }
    guarded("Dispose", [this] { disposer_->Dispose(); });
    guarded("OnDispose", [this] { initializer_->OnDispose(); });
}

}  // namespace framework
