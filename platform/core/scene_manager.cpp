/*
 * Keeps a list of scene records and queues loads and unloads, so that they happen in
 * ProcessPending and not inside the request. A request is checked, stored as a Pending entry and
 * answered with a shared AsyncOperation; ProcessPending later passes it to Activate or Unload,
 * which update the records, have the World create or destroy objects and raise the signals. A
 * Scene is a copy whose handle is looked up again for live data. The survivors' scene sits in the
 * same list but cannot be found by name, unloaded or made active.
 */
#include "platform/core/scene_manager.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace platform {

// Handles count upward and are not reused, so one whose record was erased finds no data and reads
// as not loaded. While Unload is destroying the scene's objects this still returns true.
bool Scene::isLoaded() const {
    auto* w = World::TryCurrent();
    if (!w || handle == 0)
        return false;
    auto* d = w->Scenes().Data(handle);
    return d && d->loaded;
}

// Builds a new vector on each call, so a caller can loop over it while the scene's own root list
// changes. Roots with a destroy request are left out even though they are still alive.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    auto* w = World::TryCurrent();
    if (!w)
        return {};
    auto* d = w->Scenes().Data(handle);
    if (!d)
        return {};
    std::vector<GameObject*> out;
    for (auto* g : d->roots)
        if (g->IsAlive() && !g->IsDestroyRequested())
            out.push_back(g);
    return out;
}

std::size_t Scene::rootCount() const {
    return GetRootGameObjects().size();
}

// The survivors' scene gets handle 1 and the starting scene handle 2, both with build index -1.
// back() is the record NewScene just added, so each name must be set before the next NewScene
// call.
SceneManager::SceneManager(World& world) : world_(world) {
    survivorsHandle_ = NewScene(nullptr, -1);
    scenes_.back()->info.name = "DontDestroyOnLoad";
    activeHandle_ = NewScene(nullptr, -1);
    scenes_.back()->info.name = "Untitled";
}

SceneManager::~SceneManager() = default;

// Each record has its own allocation, so a SceneData pointer survives growth of the vector and
// dangles only once that scene is erased.
int SceneManager::NewScene(const SceneDef* def, int buildIndex) {
    auto d = std::make_unique<SceneData>();
    d->info.handle = nextHandle_++;
    d->info.buildIndex = buildIndex;
    if (def) {
        d->info.name = def->name;
        d->info.path = def->path.empty() ? def->name : def->path;
    }
    int h = d->info.handle;
    scenes_.push_back(std::move(d));
    return h;
}

void SceneManager::SetBuildList(std::vector<SceneDef> scenes) {
    for (auto& s : scenes)
        if (s.path.empty())
            s.path = s.name;
    build_ = std::move(scenes);
}

// A path match anywhere in the list beats a name match. If entry 0 has name "Game" and path
// "Levels/Game", and entry 1 has path "Game", then "Game" gives 1.
int SceneManager::BuildIndexOf(std::string_view nameOrPath) const {
    for (std::size_t i = 0; i < build_.size(); ++i)
        if (build_[i].path == nameOrPath)
            return static_cast<int>(i);
    for (std::size_t i = 0; i < build_.size(); ++i)
        if (build_[i].name == nameOrPath)
            return static_cast<int>(i);
    return -1;
}

SceneManager::SceneData* SceneManager::Data(int handle) {
    for (auto& s : scenes_)
        if (s->info.handle == handle)
            return s.get();
    return nullptr;
}

const SceneManager::SceneData* SceneManager::Data(int handle) const {
    for (auto& s : scenes_)
        if (s->info.handle == handle)
            return s.get();
    return nullptr;
}

// While a builder runs its scene comes first, so new objects go there even if another scene is
// active.
int SceneManager::CreationSceneHandle() const {
    if (buildingHandle_)
        return buildingHandle_;
    if (activeHandle_ && Data(activeHandle_))
        return activeHandle_;
    for (auto& s : scenes_)
        if (s->info.handle != survivorsHandle_)
            return s->info.handle;
    // Reached when every ordinary scene has been unloaded.
    return survivorsHandle_;
}

void SceneManager::LoadScene(std::string_view nameOrPath, LoadSceneMode mode) {
    LoadSceneAsync(nameOrPath, mode);
}
void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    LoadSceneAsync(buildIndex, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view nameOrPath,
                                                             LoadSceneMode mode) {
    int index = BuildIndexOf(nameOrPath);
    if (index < 0) {
        Log::Error("Scene '" + std::string(nameOrPath) +
                   "' couldn't be loaded because it is not in the build list");
        return nullptr;
    }
    return LoadSceneAsync(index, mode);
}

// The index is checked at request time, and the current loadFrames_ is copied into the entry, so a
// later SetSimulatedLoadFrames does not alter loads already queued.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(build_.size())) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) +
                   " couldn't be loaded because it is not in the build list");
        return nullptr;
    }
    Pending p{
        Pending::Kind::Load, buildIndex, 0, mode, loadFrames_, std::make_shared<AsyncOperation>()};
    // Taken before the move, which leaves p.op empty.
    auto op = p.op;
    pending_.push_back(std::move(p));
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const Scene& scene) {
    auto* d = Data(scene.handle);
    if (!d || !d->loaded || scene.handle == survivorsHandle_)
        return nullptr;
    // A second request for the same scene shares the first one's operation, so the scene is
    // unloaded once and completed_ is raised once.
    for (auto& p : pending_)
        if (p.kind == Pending::Kind::Unload && p.sceneHandle == scene.handle)
            return p.op;
    Pending p{Pending::Kind::Unload,   -1, scene.handle,
              LoadSceneMode::Additive, 1,  std::make_shared<AsyncOperation>()};
    auto op = p.op;
    pending_.push_back(std::move(p));
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view nameOrPath) {
    int h = FindLoaded(nameOrPath);
    if (!h)
        return nullptr;
    return UnloadSceneAsync(Data(h)->info);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(int buildIndex) {
    Scene s = GetSceneByBuildIndex(buildIndex);
    return s.IsValid() ? UnloadSceneAsync(s) : nullptr;
}

// Searches all paths before any name, as BuildIndexOf does. 0 means not found, since handles start
// at 1.
int SceneManager::FindLoaded(std::string_view nameOrPath) const {
    for (auto& s : scenes_)
        if (s->loaded && s->info.handle != survivorsHandle_ && s->info.path == nameOrPath)
            return s->info.handle;
    for (auto& s : scenes_)
        if (s->loaded && s->info.handle != survivorsHandle_ && s->info.name == nameOrPath)
            return s->info.handle;
    return 0;
}

std::vector<Scene> SceneManager::LoadedScenes(bool includeSurvivors) const {
    std::vector<Scene> out;
    for (auto& s : scenes_) {
        if (!s->loaded)
            continue;
        if (s->info.handle == survivorsHandle_ && !includeSurvivors)
            continue;
        out.push_back(s->info);
    }
    return out;
}

std::size_t SceneManager::sceneCount() const {
    return LoadedScenes(false).size();
}

Scene SceneManager::GetSceneAt(std::size_t index) const {
    auto all = LoadedScenes(false);
    return index < all.size() ? all[index] : Scene{};
}

Scene SceneManager::GetSceneByName(std::string_view name) const {
    for (auto& s : scenes_)
        if (s->loaded && s->info.handle != survivorsHandle_ && s->info.name == name)
            return s->info;
    return {};
}

Scene SceneManager::GetSceneByPath(std::string_view path) const {
    for (auto& s : scenes_)
        if (s->loaded && s->info.handle != survivorsHandle_ && s->info.path == path)
            return s->info;
    return {};
}

// Index -1 matches the constructor's starting scene for as long as it is loaded.
Scene SceneManager::GetSceneByBuildIndex(int buildIndex) const {
    for (auto& s : scenes_)
        if (s->loaded && s->info.handle != survivorsHandle_ && s->info.buildIndex == buildIndex)
            return s->info;
    return {};
}

Scene SceneManager::GetActiveScene() const {
    auto* d = Data(activeHandle_);
    return d ? d->info : Scene{};
}

// Making the active scene active again succeeds without raising the signal. The new handle is
// stored before the raise, so handlers that call GetActiveScene already see the new scene.
bool SceneManager::SetActiveScene(const Scene& scene) {
    auto* d = Data(scene.handle);
    if (!d || !d->loaded || scene.handle == survivorsHandle_)
        return false;
    if (activeHandle_ == scene.handle)
        return true;
    Scene old = GetActiveScene();
    activeHandle_ = scene.handle;
    activeSceneChanged_.Emit(old, d->info);
    return true;
}

// Objects are destroyed while the record still exists, so code run by their destruction can still
// look the scene up.
void SceneManager::Unload(int handle) {
    auto* d = Data(handle);
    if (!d)
        return;
    world_.DestroySceneObjects(handle);
    d->loaded = false;
    // Copied because the erase below frees the record d points to, and the signal still needs its
    // name and handle.
    Scene info = d->info;
    std::erase_if(scenes_, [handle](auto& s) { return s->info.handle == handle; });
    // The oldest remaining ordinary scene becomes active without activeSceneChanged_ being raised;
    // with none left the handle stays 0.
    if (activeHandle_ == handle) {
        activeHandle_ = 0;
        for (auto& s : scenes_)
            if (s->info.handle != survivorsHandle_) {
                activeHandle_ = s->info.handle;
                break;
            }
    }
    sceneUnloaded_.Emit(info);
}

void SceneManager::Activate(Pending& p) {
    const SceneDef& def = build_[static_cast<std::size_t>(p.buildIndex)];
    if (p.mode == LoadSceneMode::Single) {
        // Handles are collected first because Unload erases from scenes_, which would invalidate
        // the loop's iterators.
        std::vector<int> handles;
        for (auto& s : scenes_)
            if (s->info.handle != survivorsHandle_)
                handles.push_back(s->info.handle);
        for (int h : handles)
            Unload(h);
    }
    int handle = NewScene(&def, p.buildIndex);
    // Saved and put back, not cleared, so an enclosing build would get its own scene back as the
    // creation target.
    int previousBuilding = buildingHandle_;
    buildingHandle_ = handle;
    world_.BeginConstruction();
    if (def.build)
        def.build();
    buildingHandle_ = previousBuilding;
    world_.EndConstruction();
    auto* d = Data(handle);
    if (!d)
        return;
    // An additive load takes over only when no scene is active. After a single load has unloaded
    // everything, activeHandle_ is 0, so handlers of activeSceneChanged_ receive an invalid Scene
    // as the old one.
    if (p.mode == LoadSceneMode::Single || !Data(activeHandle_))
        SetActiveScene(d->info);
    // The operation is marked done before either signal, so sceneLoaded_ handlers already see
    // isDone; completed_ comes last.
    p.op->progress = 1;
    p.op->isDone = true;
    sceneLoaded_.Emit(d->info, p.mode);
    p.op->completed_.Emit(*p.op);
}

void SceneManager::ProcessPending() {
    // Requests made while this runs (by scene hooks) wait for the next frame.
    std::size_t n = pending_.size();
    // Each entry queued at the start gets one turn, because requeued and new entries go behind
    // those n. The empty check covers a handler that clears the queue through UnloadAllNow.
    for (std::size_t i = 0; i < n && !pending_.empty(); ++i) {
        Pending p = std::move(pending_.front());
        pending_.pop_front();
        if (p.kind == Pending::Kind::Unload) {
            // An earlier single load may already have removed the scene; the operation still
            // completes.
            if (Data(p.sceneHandle))
                Unload(p.sceneHandle);
            p.op->progress = 1;
            p.op->isDone = true;
            p.op->completed_.Emit(*p.op);
            continue;
        }
        if (--p.framesLeft > 0) {
            // Progress climbs towards 0.9 while frames remain. With loadFrames_ at 3, successive
            // passes give 0.3 and 0.6, and the third reaches 0.9 and may activate.
            p.op->progress = 0.9f * (1.0f - static_cast<float>(p.framesLeft) / loadFrames_);
            pending_.push_back(std::move(p));
            continue;
        }
        p.op->progress = 0.9f;
        // A held load goes back in the queue at 0.9 and is tried again on every pass until
        // activation is allowed.
        if (!p.op->allowSceneActivation) {
            pending_.push_back(std::move(p));
            continue;
        }
        Activate(p);
    }
}

// Destroys the objects of all scenes, the survivors' included, but keeps the records and raises no
// scene signals itself. Operations still queued are dropped without completing.
void SceneManager::UnloadAllNow() {
    pending_.clear();
    std::vector<int> handles;
    for (auto& s : scenes_)
        handles.push_back(s->info.handle);
    for (int h : handles)
        world_.DestroySceneObjects(h);
}

}  // namespace platform
