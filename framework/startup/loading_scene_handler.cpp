/*
 * Drives the loading screen as a chain of coroutines on one component. Start subscribes to the
 * start-up's progress and launches Run, which waits for readiness and then awaits LoadScene; that
 * in turn awaits the app-open ad and the fade before it unloads the scene. The bar, label, canvas
 * group and both injected services may each be missing, and the sequence then skips that part and
 * continues. OnDestroy ends the subscription and the fade if the scene goes earlier.
 */
#include "framework/startup/loading_scene_handler.h"

#include <exception>

#include "framework/contracts/i_ad_provider.h"
#include "framework/contracts/i_kesto_framework_gateway.h"
#include "framework/contracts/i_kesto_framework_initializer.h"
#include "framework/logging/kesto_log.h"
#include "framework/startup/progress_bar.h"
#include "platform/async/routines.h"
#include "platform/async/task_exceptions.h"
#include "platform/async/tasks.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/core/world.h"
#include "platform/di/container.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "platform/ui/tween_shortcuts.h"
#include "sdk/backend/vantix_session_clock.h"

namespace framework {
namespace {

using AppOpenPlacement = IAdProvider::AppOpenPlacement;

// Looks at every scene in the list, not just the main one, so a further scene that is still
// loading also holds the screen. It stops at the first unfinished one.
bool AnySceneLoading() {
    platform::SceneManager& scenes = platform::World::Current().Scenes();
    for (std::size_t i = 0; i < scenes.sceneCount(); ++i)
        if (!scenes.GetSceneAt(i).isLoaded())
            return true;
    return false;
}

}  // namespace

void LoadingSceneHandler::Construct(
    std::shared_ptr<IKestoFrameworkInitializer> kestoFrameworkInitializer,
    std::shared_ptr<IKestoFrameworkGateway> gateway) {
    kestoFrameworkInitializer_ = std::move(kestoFrameworkInitializer);
    gateway_ = std::move(gateway);
}

// Uses TryResolve because both services are optional here: Start and Run check the initializer,
// and ShowColdStartAppOpen checks the gateway.
void LoadingSceneHandler::Inject(platform::Container& container) {
    Construct(container.TryResolve<IKestoFrameworkInitializer>(),
              container.TryResolve<IKestoFrameworkGateway>());
}

void LoadingSceneHandler::Start() {
    if (!kestoFrameworkInitializer_) {
        // Without a start-up there is nothing to wait for; the game must still come up.
        KestoLog::LogE(
            TAG, "No framework initializer is bound; the main scene loads without the start-up");
    } else {
        // Draws the present value first, so the bar and label are right even if no further change
        // arrives.
        OnProgressChanged(kestoFrameworkInitializer_->Progress().Value());
        disposables_.Add(kestoFrameworkInitializer_->Progress().SubscribeToChanges(
            [this](const float& progress) { OnProgressChanged(progress); }));
    }
    platform::Routines::Start(this, Run());
}

void LoadingSceneHandler::OnDestroy() {
    if (tween_.IsActive())
        tween_.Kill();
    // The progress callback captures this, so the subscription must not outlive the handler.
    disposables_.Dispose();
}

void LoadingSceneHandler::OnProgressChanged(float progress) {
    // Start-up progress is confined to the range 0 to 0.8, which leaves the rest for the scene
    // load. The label is read again on each call, so a new step name appears with the next
    // progress change.
    if (ProgressBar* bar = Bar())
        bar->UpdateProgress(progress, 0, kStartupShare);
    if (kestoFrameworkInitializer_)
        SetLabel(kestoFrameworkInitializer_->CurrentLoadingStepScreenName());
}

platform::Routine LoadingSceneHandler::Run() {
    // The waits below hold no owning handles in their temporaries: the routine may be
    // destroyed while it waits (the scene goes), and the handler keeps the services.
    if (kestoFrameworkInitializer_) {
        // The wait has no time limit: the main scene does not begin to load until the initializer
        // reports ready.
        platform::WaitAwaiter ready =
            platform::Tasks::WaitUntil([this] { return kestoFrameworkInitializer_->IsReady(); });
        co_await ready;
    }
    platform::Routine load = LoadScene();
    co_await std::move(load);
}

platform::Routine LoadingSceneHandler::LoadScene() {
    SetLabel(kLoadingSceneText);
    KestoLog::Log(TAG, kLoadingSceneText);
    platform::World& world = platform::World::Current();
    // Additive loading keeps this scene, and with it the running routine, while the main scene
    // comes in. An empty operation skips the loop and goes straight on to the done label.
    std::shared_ptr<platform::AsyncOperation> load =
        world.Scenes().LoadSceneAsync(sceneToLoad, platform::LoadSceneMode::Additive);
    while (load && !load->isDone) {
        if (ProgressBar* bar = Bar())
            bar->UpdateProgress(load->progress, kStartupShare, 1);
        co_await platform::Tasks::NextFrame();
    }
    // The frame that finishes the load is not seen by the loop: the bar ends full.
    if (load)
        if (ProgressBar* bar = Bar())
            bar->UpdateProgress(load->progress, kStartupShare, 1);
    SetLabel(kDoneText);
    KestoLog::Log(TAG, kDoneText);

    // Ten frames pass before the check, which gives the new scene time to request further scenes
    // that the loop then waits for.
    co_await platform::Tasks::DelayFrame(kSettleFrames);
    while (AnySceneLoading())
        co_await platform::Tasks::NextFrame();

    platform::Routine appOpen = ShowColdStartAppOpen();
    co_await std::move(appOpen);
    platform::Routine hide = Hide();
    co_await std::move(hide);
    KestoLog::Log(TAG, kUnloadText);
    // Must stay last, because the unloaded scene is the one that owns this handler.
    world.Scenes().UnloadSceneAsync(gameObject()->scene());
}

platform::Routine LoadingSceneHandler::ShowColdStartAppOpen() {
    // The local handle keeps the ad service alive across the waits below.
    std::shared_ptr<IAdProvider> ads = gateway_ ? gateway_->Services().Ad() : nullptr;
    if (!ads)
        co_return;
    // Asked before any waiting, so a launch that will show no ad does not spend up to five seconds
    // polling for one.
    if (!ads->WillShowAppOpen(AppOpenPlacement::ColdStart))
        co_return;
    if (sdk::VantixSessionClock::CurrentSessionTime() == 0)
        co_return;

    bool available = true;
    try {
        // The polling lambda gets a raw pointer, as the handle in this routine already owns the
        // service.
        IAdProvider* adService = ads.get();
        platform::WaitAwaiter canShow = platform::Tasks::WaitUntil(
            [adService] { return adService->CanShowAppOpen(AppOpenPlacement::ColdStart, ""); },
            kAppOpenAvailabilityWait);
        co_await canShow;
    } catch (const platform::TimeoutException&) {
        available = false;  // no ad in time: the screen goes on without one
    }
    if (!available)
        co_return;

    try {
        platform::Task<bool> show = ads->ShowAppOpen(AppOpenPlacement::ColdStart, "cold_start", {});
        // Unscaled time lets the limit run out even if game time is slowed or stopped during the
        // ad. The result of the show is not read: true and false both lead on to the fade.
        platform::Task<bool> bounded =
            show.Timeout(appOpenShowTimeout, platform::DelayType::Unscaled);
        co_await bounded;
    } catch (const platform::TimeoutException&) {
        KestoLog::LogW(
            TAG, fmt::format("The cold-start app-open ad did not report back within {} s; going on",
                             appOpenShowTimeout));
    } catch (const platform::OperationCanceledException&) {
        KestoLog::LogW(TAG, "The cold-start app-open ad was cancelled; going on");
    } catch (const std::exception& e) {
        // The general handler comes after the specific ones, since handlers are tried in order. A
        // failed ad is logged and the loading sequence carries on.
        KestoLog::LogE(TAG, fmt::format("The cold-start app-open ad failed: {}", e.what()));
    }
}

platform::Routine LoadingSceneHandler::Hide() {
    platform::CanvasGroup* group = Group();
    if (!group) {
        KestoLog::LogW(TAG, "The loading screen has no canvas group to fade; it goes at once");
        co_return;
    }
    // Kept in a member so that OnDestroy can kill a fade that is still running.
    tween_ = platform::TweenAlpha(group, 0, kFadeDuration);
    platform::Task<bool> faded = tween_.WaitForCompletion();
    co_await faded;
}

void LoadingSceneHandler::SetLabel(std::string_view text) {
    if (platform::Text* label = loadingText.Get())
        label->SetText(std::string(text));
}

// Looks the component up on first use and again while the reference is empty, so the result can be
// null and callers must check it. Bar works the same way.
platform::CanvasGroup* LoadingSceneHandler::Group() {
    if (!canvasGroup_)
        canvasGroup_ = GetComponent<platform::CanvasGroup>();
    return canvasGroup_.Get();
}

ProgressBar* LoadingSceneHandler::Bar() {
    if (!progressBar_)
        progressBar_ = GetComponentInChildren<ProgressBar>(true);
    return progressBar_.Get();
}

}  // namespace framework
