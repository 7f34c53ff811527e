// The build list of scenes, and loading and unloading them, single or additive.
// Loads and unloads take effect at the end of the frame that asked for them.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/async_operation.h"
#include "platform/core/scene.h"
#include "platform/core/signal.h"

namespace platform {

class World;
class GameObject;

// One scene of the build: its builder creates the scene's objects.
struct SceneDef {
    std::string name;
    std::string path;  // e.g. "Assets/Scenes/Game.unity"-like build path; defaults to name
    std::function<void()> build;
};

class SceneManager {
  public:
    explicit SceneManager(World& world);
    ~SceneManager();

    void SetBuildList(std::vector<SceneDef> scenes);
    const std::vector<SceneDef>& BuildList() const { return build_; }
    std::size_t sceneCountInBuildSettings() const { return build_.size(); }
    // The build index of a name or path, or -1.
    int BuildIndexOf(std::string_view nameOrPath) const;

    // Frames a load takes before it can activate (at least 1).
    void SetSimulatedLoadFrames(int frames) { loadFrames_ = frames < 1 ? 1 : frames; }

    void LoadScene(std::string_view nameOrPath, LoadSceneMode mode = LoadSceneMode::Single);
    void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Empty when the scene is not in the build list (an error is logged).
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view nameOrPath,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    // Empty when no such scene is loaded.
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(const Scene& scene);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view nameOrPath);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(int buildIndex);

    // Loaded scenes, in load order (the survivors' scene is not counted).
    std::size_t sceneCount() const;
    Scene GetSceneAt(std::size_t index) const;
    Scene GetSceneByName(std::string_view name) const;  // invalid when not loaded
    Scene GetSceneByPath(std::string_view path) const;
    Scene GetSceneByBuildIndex(int buildIndex) const;
    Scene GetActiveScene() const;
    bool SetActiveScene(const Scene& scene);
    std::vector<Scene> LoadedScenes(bool includeSurvivors = false) const;

    Sink<Scene, LoadSceneMode> OnSceneLoaded() { return sceneLoaded_.GetSink(); }
    Sink<Scene> OnSceneUnloaded() { return sceneUnloaded_.GetSink(); }
    Sink<Scene, Scene> OnActiveSceneChanged() { return activeSceneChanged_.GetSink(); }

    // --- used by World and GameObject ---
    struct SceneData {
        Scene info;
        bool loaded = true;
        std::vector<GameObject*> roots;
    };
    SceneData* Data(int handle);
    const SceneData* Data(int handle) const;
    int SurvivorsHandle() const { return survivorsHandle_; }
    int CreationSceneHandle() const;
    void ProcessPending();  // end of frame
    void UnloadAllNow();    // world teardown

  private:
    struct Pending {
        enum class Kind { Load, Unload } kind;
        int buildIndex = -1;
        int sceneHandle = 0;
        LoadSceneMode mode = LoadSceneMode::Single;
        int framesLeft = 1;
        std::shared_ptr<AsyncOperation> op;
    };
    int NewScene(const SceneDef* def, int buildIndex);
    void Activate(Pending& p);
    void Unload(int handle);
    int FindLoaded(std::string_view nameOrPath) const;

    World& world_;
    std::vector<SceneDef> build_;
    std::vector<std::unique_ptr<SceneData>> scenes_;  // loaded, in load order
    std::deque<Pending> pending_;
    int nextHandle_ = 1;
    int activeHandle_ = 0;
    int survivorsHandle_ = 0;
    int buildingHandle_ = 0;
    int loadFrames_ = 1;

    Signal<Scene, LoadSceneMode> sceneLoaded_;
    Signal<Scene> sceneUnloaded_;
    Signal<Scene, Scene> activeSceneChanged_;
};

}  // namespace platform
