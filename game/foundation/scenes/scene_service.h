// The stack of scenes loaded additively over the main scene, by order number: the
// initial scene at start, the game scene for every run (order 0), the meta and level
// scenes above it (order 1). Loads go with or without the loading panel; the game scene
// is reloaded between runs with the interstitial chance of the ad layer. Reports every
// scene load and unload as events.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/scenes/scene_reference.h"
#include "game/foundation/services/base_service.h"
#include "platform/async/routine.h"
#include "platform/async/task.h"
#include "platform/core/async_operation.h"
#include "platform/core/scene.h"
#include "platform/core/signal.h"

namespace game {

class SceneService final : public BaseService<SceneService> {
  public:
    static constexpr const char* kGameSceneReloadPlacement =
        "LevelStartInterstitial.GameSceneReload";
    // The longest a load behind the loading panel waits for its scene to come alive.
    static constexpr float kActivationTimeoutSeconds = 5;
    static constexpr int kInitialSceneOrder = 0;
    static constexpr int kGameSceneOrder = 0;
    static constexpr int kMetaSceneOrder = 1;

    int ExecutionOrder() const override { return -99; }
    // Follows the engine's scene notifications, then stacks the initial scene.
    void Initialize() override;
    void DeInitialize() override;

    platform::Sink<platform::Scene> OnSceneLoaded() { return sceneLoaded_.GetSink(); }
    platform::Sink<platform::Scene> OnSceneUnLoaded() { return sceneUnLoaded_.GetSink(); }
    platform::Sink<platform::Scene> OnGameSceneLoaded() { return gameSceneLoaded_.GetSink(); }
    platform::Sink<platform::Scene> OnGameSceneUnLoaded() { return gameSceneUnLoaded_.GetSink(); }

    // The next game scene shall stack the meta scene; read by the level service, set by
    // LoadMetaScene(true) and never cleared here.
    bool ShouldLoadMetaScene() const { return shouldLoadMetaScene_; }
    void SetShouldLoadMetaScene(bool value) { shouldLoadMetaScene_ = value; }
    // The scene loaded behind the loading panel has come alive.
    bool IsSceneActivated() const { return isSceneActivated_; }
    void SetIsSceneActivated(bool value) { isSceneActivated_ = value; }

    // Read from the settings asset at every use.
    SceneReference MainScene();
    SceneReference InitialScene();
    SceneReference GameScene();
    SceneReference MetaScene();

    // Unloads the stack from the top down to the order, then loads the scene there.
    void LoadScene(std::string sceneName, int sceneOrderIndex = 0, bool showLoading = true);
    // Runs on without the caller waiting.
    void LoadGameScene(bool showAds = true);
    void LoadMetaScene(bool withGameScene = true);
    // Takes back every pooled object, then reloads the game scene behind the panel.
    void CleanAndReload();
    void LoadInitialScene();

    bool IsSceneLoading(std::string_view sceneNameOrPath) const;
    bool IsAnySceneLoading() const { return !loadingScenes.empty(); }
    bool IsSceneOpen(std::string_view sceneNameOrPath) const;
    // A scene of the build has that path, or that file name.
    bool IsSceneValid(std::string_view sceneNameOrPath) const;

    // Waits that many seconds of game time, then calls back; ends without calling back
    // when the service is destroyed first.
    platform::Task<void> WaitUntilAsync(float durationInSeconds = 1,
                                        std::function<void()> callBack = {});

    // The stack: entry i is the scene at order i, as the caller named it.
    const std::vector<std::string>& ActiveScenes() const { return activeScenes; }
    const std::vector<std::string>& LoadingScenes() const { return loadingScenes; }

  private:
    static platform::Routine LoadRoutine(platform::Ref<SceneService> self, std::string sceneName,
                                         int sceneOrderIndex);
    static platform::Routine LoadWithLoadingRoutine(platform::Ref<SceneService> self,
                                                    std::string sceneName, int sceneOrderIndex);
    static platform::Task<void> ReloadGameScene(platform::Ref<SceneService> self, bool showAds);
    static platform::Task<void> WaitThenCall(platform::Ref<SceneService> self, float seconds,
                                             std::function<void()> callBack);
    // The between-runs interstitial and the rating chance; true when an ad was shown.
    // Never fails: a failure is logged and counts as no ad.
    static platform::Task<bool> ShowReloadInterstitial(platform::Ref<SceneService> self);
    // The pooled targets go back to their pool before the game scene they play in goes.
    static void CleanupPooledTargets();
    bool HasAdOnGameSceneReload() const;
    bool AllLoadsDone() const;
    void OnEngineSceneLoaded(const platform::Scene& scene);
    void OnEngineSceneUnloaded(const platform::Scene& scene);

    bool shouldLoadMetaScene_ = false;
    bool isSceneActivated_ = false;
    std::vector<std::shared_ptr<platform::AsyncOperation>> loadingOperations;
    std::vector<std::string> loadingScenes;
    std::vector<std::string> activeScenes;
    // Numbers the loads behind the panel, so each waits for its own activation time-out.
    std::uint64_t lastPanelLoad_ = 0;
    platform::Signal<platform::Scene> sceneLoaded_;
    platform::Signal<platform::Scene> sceneUnLoaded_;
    platform::Signal<platform::Scene> gameSceneLoaded_;
    platform::Signal<platform::Scene> gameSceneUnLoaded_;
    platform::Connection engineLoaded_;
    platform::Connection engineUnloaded_;
};

}  // namespace game
