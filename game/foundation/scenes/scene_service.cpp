/*
 * Keeps a stack of additively loaded scenes, where a scene's order is its index, and runs each
 * load as a routine over several frames. LoadScene picks the plain routine or the one that raises
 * the loading panel around it; reloads of the game scene clear the pools, may show an ad and then
 * take the same path. Overlapping routines share the lists of loading names, running operations
 * and active scenes, so conditions are checked again after waits. A panel load ends when the scene
 * reports itself activated or when its own time-out fires.
 */
#include "game/foundation/scenes/scene_service.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "framework/config/kesto_standard_setup_configs.h"
#include "framework/contracts/i_kesto_framework_gateway.h"
#include "game/foundation/scenes/i_loading_screen.h"
#include "game/foundation/scenes/i_target_pool.h"
#include "platform/async/routines.h"
#include "platform/async/task_exceptions.h"
#include "platform/async/tasks.h"
#include "platform/core/log.h"
#include "platform/core/object_pool.h"
#include "platform/core/scene_manager.h"
#include "platform/core/time.h"
#include "platform/core/world.h"

namespace game {
namespace {

// Looks up the current world on each call, so a scene manager of an earlier world is not used by
// mistake.
platform::SceneManager& Scenes() {
    return platform::World::Current().Scenes();
}

// The text between the path's last "/" and its last "." (to the end without a dot).
std::string_view FileNameOf(std::string_view path) {
    std::size_t slash = path.rfind('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    std::size_t dot = name.rfind('.');
    // The result points into the caller's characters and is valid only as long as they are.
    return dot == std::string_view::npos ? name : name.substr(0, dot);
}

template <class T>
void EraseFirst(std::vector<T>& list, const T& value) {
    // Removes at most one match and does nothing when the value is absent.
    auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end())
        list.erase(it);
}

// Fully shown: not on its way in, nor on its way out.
bool IsShown(const ILoadingScreen& panel) {
    return panel.IsLoadingScreenVisible() && !panel.IsLoadingScreenAppearing() &&
           !panel.IsLoadingScreenDisappearing();
}

// Gives an empty reference both when nothing offers a panel and when the source has none now, so
// callers need a single check.
InterfaceRef<ILoadingScreen> FindLoadingPanel() {
    InterfaceRef<ILoadingScreenSource> source = Kesto::FindImplementation<ILoadingScreenSource>();
    return source ? source->LoadingScreen() : InterfaceRef<ILoadingScreen>();
}

}  // namespace

// Subscribes before starting the first load, so that listeners hear about the initial scene as
// well.
void SceneService::Initialize() {
    platform::SceneManager& scenes = Scenes();
    engineLoaded_ = scenes.OnSceneLoaded().Connect(
        [this](platform::Scene scene, platform::LoadSceneMode) { OnEngineSceneLoaded(scene); });
    engineUnloaded_ = scenes.OnSceneUnloaded().Connect(
        [this](platform::Scene scene) { OnEngineSceneUnloaded(scene); });
    LoadInitialScene();
}

// The handlers capture this, so they must be disconnected before the service goes away.
void SceneService::DeInitialize() {
    engineLoaded_.Disconnect();
    engineUnloaded_.Disconnect();
}

// Without settings the reference is empty, and loading its empty path ends at the validity check
// with a message. The three getters below work the same way.
SceneReference SceneService::MainScene() {
    return Settings() ? Settings()->MainScene() : SceneReference();
}
SceneReference SceneService::InitialScene() {
    return Settings() ? Settings()->InitialScene() : SceneReference();
}
SceneReference SceneService::GameScene() {
    return Settings() ? Settings()->GameScene() : SceneReference();
}
SceneReference SceneService::MetaScene() {
    return Settings() ? Settings()->MetaScene() : SceneReference();
}

// The game scene is recognised by its path, and its own signal goes out before the general one.
void SceneService::OnEngineSceneLoaded(const platform::Scene& scene) {
    if (scene.path == GameScene().ScenePath())
        gameSceneLoaded_.Emit(scene);
    sceneLoaded_.Emit(scene);
}

void SceneService::OnEngineSceneUnloaded(const platform::Scene& scene) {
    if (scene.path == GameScene().ScenePath())
        gameSceneUnLoaded_.Emit(scene);
    sceneUnLoaded_.Emit(scene);
}

// Compares with the exact text the load was started with: a scene being loaded by its path is not
// found by its name.
bool SceneService::IsSceneLoading(std::string_view sceneNameOrPath) const {
    return std::find(loadingScenes.begin(), loadingScenes.end(), sceneNameOrPath) !=
           loadingScenes.end();
}

// Asks the engine rather than activeScenes, so scenes opened by other means count too.
bool SceneService::IsSceneOpen(std::string_view sceneNameOrPath) const {
    if (sceneNameOrPath.empty())
        return false;
    for (const platform::Scene& s : Scenes().LoadedScenes())
        if (s.name == sceneNameOrPath || s.path == sceneNameOrPath)
            return true;
    return false;
}

bool SceneService::IsSceneValid(std::string_view sceneNameOrPath) const {
    if (sceneNameOrPath.empty())
        return false;
    for (const platform::SceneDef& def : Scenes().BuildList()) {
        // A build entry without a path is matched by its name. With the path "Scenes/Game.scene",
        // both that path and "Game" are accepted.
        std::string_view path =
            def.path.empty() ? std::string_view(def.name) : std::string_view(def.path);
        if (path == sceneNameOrPath || FileNameOf(path) == sceneNameOrPath)
            return true;
    }
    return false;
}

void SceneService::LoadScene(std::string sceneName, int sceneOrderIndex, bool showLoading) {
    // Turns a duplicate down before the panel is raised for it; LoadRoutine checks again, because
    // another load can start while this one waits.
    if (IsSceneLoading(sceneName)) {
        platform::Log::Info(sceneName + " is already loading!");
        return;
    }
    if (showLoading)
        platform::Routines::Start(
            this, LoadWithLoadingRoutine(this, std::move(sceneName), sceneOrderIndex));
    else
        platform::Routines::Start(this, LoadRoutine(this, std::move(sceneName), sceneOrderIndex));
}

void SceneService::LoadInitialScene() {
    platform::Routines::Start(
        this, LoadWithLoadingRoutine(this, InitialScene().ScenePath(), kInitialSceneOrder));
}

// Returns at once: the reload, with its possible ad, goes on by itself and the caller gets no
// result.
void SceneService::LoadGameScene(bool showAds) {
    ReloadGameScene(this, showAds).Forget();
}

void SceneService::LoadMetaScene(bool withGameScene) {
    if (!withGameScene) {
        LoadScene(MetaScene().ScenePath(), kMetaSceneOrder, true);
        return;
    }
    platform::ObjectPool::Current().DespawnAll();
    // Recorded before the reload starts, so the wish is already set when the game scene comes up.
    SetShouldLoadMetaScene(true);
    LoadGameScene(false);
}

// Loading at the game scene's order makes LoadRoutine unload the open scene there and those
// stacked on it, so pooled objects are taken back first.
void SceneService::CleanAndReload() {
    platform::ObjectPool::Current().DespawnAll();
    LoadScene(GameScene().ScenePath(), kGameSceneOrder, true);
}

platform::Task<void> SceneService::WaitUntilAsync(float durationInSeconds,
                                                  std::function<void()> callBack) {
    return WaitThenCall(this, durationInSeconds, std::move(callBack));
}

platform::Task<void> SceneService::WaitThenCall(platform::Ref<SceneService> self, float seconds,
                                                std::function<void()> callBack) {
    // Ties the delay to the service's life. The routine works through a Ref instead of this, so it
    // can still ask after the wait whether the service exists.
    platform::CancellationToken token = platform::Tasks::TokenOnDestroy(self.Get());
    co_await platform::Tasks::Delay(seconds, token);
    if (self && callBack)
        callBack();
}

// Without a configuration record, the default of the configuration struct decides.
bool SceneService::HasAdOnGameSceneReload() const {
    auto record = Config<framework::KestoStandardSetupConfigs>();
    return record ? record->data.hasAdOnGameSceneReload
                  : framework::KestoStandardSetupConfigData{}.hasAdOnGameSceneReload;
}

// Gives true only when an ad was shown. A missing gateway, a missing ad service and a thrown error
// all count as not shown, so an ad problem cannot stop the reload.
platform::Task<bool> SceneService::ShowReloadInterstitial(platform::Ref<SceneService> self) {
    // This copy keeps the gateway alive across the wait for the ad, even if the service is
    // destroyed meanwhile.
    std::shared_ptr<framework::IKestoFrameworkGateway> gateway = self->gateway;
    if (!gateway) {
        platform::Log::Warning(
            "No framework gateway: the game scene reloads without an interstitial.");
        co_return false;
    }
    bool shown = false;
    std::string failure;
    try {
        std::shared_ptr<framework::IAdProvider> ad = gateway->Services().Ad();
        if (!ad)
            throw std::runtime_error("no ad service");
        platform::Task<bool> show = ad->ShowInterstitial(kGameSceneReloadPlacement, true, {});
        shown = co_await show;
    } catch (...) {
        failure = platform::DescribeFailure(std::current_exception());
        shown = false;
    }
    if (!failure.empty())
        platform::Log::Error("The interstitial before the game scene reload failed (" + failure +
                             "); counted as no ad shown.");
    // Has a try block of its own, so a failure here changes neither the result nor the reload. The
    // rating service receives true when no ad appeared.
    try {
        std::shared_ptr<framework::IRatingProvider> rating = gateway->Services().Rating();
        if (rating)
            rating->OnReadyToShowRating(!shown);
    } catch (...) {
        platform::Log::Error("The rating chance before the game scene reload failed (" +
                             platform::DescribeFailure(std::current_exception()) + ").");
    }
    co_return shown;
}

platform::Task<void> SceneService::ReloadGameScene(platform::Ref<SceneService> self, bool showAds) {
    // Must come before the reload unloads the game scene, or the pooled targets would go with it.
    CleanupPooledTargets();
    if (showAds && self->HasAdOnGameSceneReload()) {
        platform::Task<bool> interstitial = ShowReloadInterstitial(self);
        co_await interstitial;
        if (!self)
            co_return;  // the main scene went meanwhile
    }
    self->CleanAndReload();
}

void SceneService::CleanupPooledTargets() {
    if (ITargetPool* pool = platform::FindObjectOfType<ITargetPool>(true))
        pool->CleanupAllTargets();
}

// The routines below wait with plain loops over NextFrame rather than with predicate
// lambdas holding copies of their locals: GCC 12 destroys such captures twice.

platform::Routine SceneService::LoadRoutine(platform::Ref<SceneService> self, std::string sceneName,
                                            int sceneOrderIndex) {
    // Everything from the order up goes first, top first, so that no scene outlives the
    // scenes stacked on it.
    const std::size_t order = sceneOrderIndex < 0 ? 0 : static_cast<std::size_t>(sceneOrderIndex);
    // With scenes A, B and C active and an order of 1, C and then B are unloaded and the new scene
    // takes index 1. An order at or beyond the end of the list unloads nothing, and the scene is
    // appended.
    if (order < self->activeScenes.size() && self->IsSceneOpen(self->activeScenes[order])) {
        while (self->activeScenes.size() > order) {
            // The name is copied and removed before the unload starts, so routines running during
            // the wait no longer see the scene as active.
            std::string top = self->activeScenes.back();
            self->activeScenes.pop_back();
            std::shared_ptr<platform::AsyncOperation> unload = Scenes().UnloadSceneAsync(top);
            while (unload && !unload->isDone)
                co_await platform::Tasks::NextFrame();
        }
    }
    if (!self->IsSceneValid(sceneName)) {
        platform::Log::Info(sceneName + " is not a valid scene!");
        co_return;
    }
    // The unloads above may have taken many frames in which another routine started this scene.
    // Nothing waits between this check and the entry into the list, so two routines cannot both
    // pass it.
    if (self->IsSceneLoading(sceneName)) {
        platform::Log::Info(sceneName + " is already loading!");
        co_return;
    }
    self->loadingScenes.push_back(sceneName);
    // Additive mode keeps the scenes lower in the stack loaded.
    std::shared_ptr<platform::AsyncOperation> load =
        Scenes().LoadSceneAsync(sceneName, platform::LoadSceneMode::Additive);
    self->loadingOperations.push_back(load);
    while (load && !load->isDone)
        co_await platform::Tasks::NextFrame();
    std::erase(self->loadingOperations, load);
    EraseFirst(self->loadingScenes, sceneName);
    // Added only after the load has finished, so activeScenes does not name a scene that is still
    // coming in.
    self->activeScenes.push_back(sceneName);
    // Loads started by other routines finish first.
    while (!self->AllLoadsDone())
        co_await platform::Tasks::NextFrame();
    // The text may be a name or a path, so the second lookup covers the form the first one misses.
    platform::Scene scene = Scenes().GetSceneByName(sceneName);
    if (!scene.IsValid())
        scene = Scenes().GetSceneByPath(sceneName);
    if (scene.IsValid())
        Scenes().SetActiveScene(scene);
}

// An operation that is null counts as done, so a load that never started cannot hold up the
// others.
bool SceneService::AllLoadsDone() const {
    return std::all_of(
        loadingOperations.begin(), loadingOperations.end(),
        [](const std::shared_ptr<platform::AsyncOperation>& op) { return !op || op->isDone; });
}

platform::Routine SceneService::LoadWithLoadingRoutine(platform::Ref<SceneService> self,
                                                       std::string sceneName, int sceneOrderIndex) {
    // Holds the load back until the frame count has passed 3.
    while (platform::Time::frameCount() <= 3)
        co_await platform::Tasks::NextFrame();
    InterfaceRef<ILoadingScreen> panel = FindLoadingPanel();
    if (panel && !IsShown(*panel)) {
        // Another load may hide the panel while it is still appearing, which stops the
        // appear: then it is asked again. The wait is bounded by this load's own
        // time-out, so no overlap of loads can hold the scene back for good.
        std::shared_ptr<bool> panelTimedOut = std::make_shared<bool>(false);
        self->WaitUntilAsync(kActivationTimeoutSeconds, [panelTimedOut] { *panelTimedOut = true; })
            .Forget();
        panel->ShowLoadingScreen();
        while (panel && !IsShown(*panel) && !*panelTimedOut) {
            if (!panel->IsLoadingScreenAppearing())
                panel->ShowLoadingScreen();
            co_await platform::Tasks::NextFrame();
        }
        if (!self)
            co_return;
        // Reached on a time-out with the panel not fully up; the scene is loaded all the same.
        if (panel && !IsShown(*panel))
            platform::Log::Warning("The loading panel did not come up in time; " + sceneName +
                                   " loads without waiting for it.");
    }

    // This load's own time-out: a timer left running by an earlier load ends only the
    // wait of that load, never this one.
    const std::uint64_t load = ++self->lastPanelLoad_;
    // Shared with the timer's callback, which can still fire after this routine has ended.
    std::shared_ptr<bool> timedOut = std::make_shared<bool>(false);
    // Cleared before the load starts, because the scene's activation can be reported while it is
    // still loading; clearing it later would lose that report.
    self->SetIsSceneActivated(false);
    self->WaitUntilAsync(kActivationTimeoutSeconds, [timedOut] { *timedOut = true; }).Forget();

    platform::Routine loading = LoadRoutine(self, std::move(sceneName), sceneOrderIndex);
    // The load is awaited to its end even if the time-out passes meanwhile; the time-out only cuts
    // short the wait for the activation that follows.
    co_await std::move(loading);
    while (!self->IsSceneActivated() && !*timedOut)
        co_await platform::Tasks::NextFrame();
    // Only the latest panel load may force the flag. If load 4 began while load 3 was waiting,
    // load 3 finds 4 in lastPanelLoad_ and leaves alone the flag load 4 depends on.
    if (!self->IsSceneActivated() && self->lastPanelLoad_ == load)
        self->SetIsSceneActivated(true);

    // Looked up afresh, since the panel found earlier may have gone while scenes were changing.
    panel = FindLoadingPanel();
    if (panel) {
        panel->HideLoadingScreen();
        while (panel && panel->IsLoadingScreenVisible())
            co_await platform::Tasks::NextFrame();
    }
}

}  // namespace game
