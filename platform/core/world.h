// The world: every loaded scene, object and component, the frame clock, the world
// services and the frame loop's fixed order of phases. One world is current at a time;
// tests make a fresh one each.
//
// A frame (Step):
//   1. poll input                  (services' OnPollInput)
//   2. Start, then Update of every enabled component, by execution order then creation
//   3. scheduler tick              (OnSchedulerTick)
//   4. tweens                      (OnTweenTick)
//   5. LateUpdate, then DI tickables and other late work (OnLateTick)
//   6. deferred destruction, then pending scene loads and unloads; OnEndOfFrame
//   7. flush dirty state           (OnFlush)
//   8. render                      (OnRender)
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/application.h"
#include "platform/core/clock.h"
#include "platform/core/object.h"
#include "platform/core/scene_manager.h"
#include "platform/core/template.h"
#include "platform/core/time.h"
#include "platform/core/world_service.h"

namespace platform {

class Component;
class GameObject;
class Object;
class Transform;

struct WorldConfig {
    std::string dataPath;  // the persistent data folder
    std::int32_t randomSeed = 0;
    bool seedFromClock = false;                  // the running game seeds from the wall clock
    std::shared_ptr<IMonotonicClock> monotonic;  // default: the system clock
    std::shared_ptr<IWallClock> wall;            // default: the system clock
    RuntimePlatform platform = RuntimePlatform::Other;
};

class World {
  public:
    explicit World(WorldConfig config = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static World* TryCurrent();

    // Runs one frame with the given unscaled delta in seconds.
    void Step(float unscaledDelta);

    SceneManager& Scenes() { return *scenes_; }
    TimeState& Time() { return time_; }
    ApplicationState& App() { return app_; }
    IMonotonicClock& Monotonic() { return *monotonic_; }
    IWallClock& WallClock() { return *wall_; }
    std::int64_t StartNanoseconds() const { return startNanos_; }

    // The world service of type S, made on first use (S needs a constructor taking
    // World&, or a default one).
    template <class S>
    S& Service() {
        auto it = serviceIndex_.find(std::type_index(typeid(S)));
        if (it != serviceIndex_.end())
            return *static_cast<S*>(services_[it->second].get());
        std::unique_ptr<S> made;
        if constexpr (std::is_constructible_v<S, World&>) {
            made = std::make_unique<S>(*this);
        } else {
            made = std::make_unique<S>();
        }
        S* raw = made.get();
        serviceIndex_[std::type_index(typeid(S))] = services_.size();
        services_.push_back(std::move(made));
        phaseOrderDirty_ = true;
        return *raw;
    }
    template <class S>
    S* FindService() {
        auto it = serviceIndex_.find(std::type_index(typeid(S)));
        return it == serviceIndex_.end() ? nullptr : static_cast<S*>(services_[it->second].get());
    }

    // Life-cycle events of the application, sent to every live component, then to every
    // service in the stated phase order (PhaseOrder, ties by creation); a service made
    // while an event is sent hears the next one.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();

    // --- objects ---
    GameObject* CreateObject(std::string name, Transform* parent);
    GameObject* Instantiate(const Template& tmpl, Transform* parent, bool worldPositionStays);
    void Destroy(Object* target, float delaySeconds = 0);
    void DestroyImmediate(Object* target);
    void DontDestroyOnLoad(GameObject* go);
    // True once the object or one of its parents is asked to be destroyed, now or after
    // a delay: it is still there, but on its way out.
    bool IsDestroyPending(const GameObject* go) const;

    // Every object of the loaded scenes (survivors included), hierarchy order.
    void ForEachObject(const std::function<void(GameObject*)>& fn, bool includeInactive);
    std::size_t ObjectCount() const { return objects_.size(); }

    // While a scene builder or a template runs, Awake and OnEnable wait until the whole
    // tree exists, then run in execution order.
    void BeginConstruction();
    void EndConstruction();

    // --- used by GameObject and Component ---
    void OnComponentAdded(Component* c);
    void OnActiveChanged(GameObject* go, bool wasActive);
    void OnEnabledChanged(Component* c);
    void MoveToScene(GameObject* root, int sceneHandle);
    void DetachRoot(GameObject* go);
    void AttachRoot(GameObject* go);
    void DestroySceneObjects(int sceneHandle);

  private:
    void RunUpdates(bool late);
    void MergePending();
    void ProcessDestroys();
    void DestroyNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    void Activate(Component* c);
    void Deactivate(Component* c);
    void ForEachLive(const std::function<void(Component*)>& fn);

    TimeState time_;
    ApplicationState app_;
    std::shared_ptr<IMonotonicClock> monotonic_;
    std::shared_ptr<IWallClock> wall_;
    std::int64_t startNanos_ = 0;
    std::unique_ptr<SceneManager> scenes_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> updateList_;  // sorted by (order, seq)
    std::vector<Component*> pendingAdd_;
    std::vector<Object*> pendingDestroy_;
    struct Delayed {
        double due;
        ObjectId id;
        Object* target;
    };
    std::vector<Delayed> delayedDestroy_;
    std::vector<std::unique_ptr<Component>> graveyard_;  // freed at the end of the frame
    std::vector<std::unique_ptr<GameObject>> objectGraveyard_;
    int constructionDepth_ = 0;
    std::vector<Component*> constructionPending_;
    std::uint64_t nextSeq_ = 0;
    bool inUpdatePass_ = false;

    // Calls the phase on every service in stated order. A service made during a phase
    // joins from the next phase on.
    void RunPhase(void (WorldService::*phase)());
    // The services in stated order, re-sorted after a service was made.
    const std::vector<WorldService*>& PhaseOrdered();

    std::vector<std::unique_ptr<WorldService>> services_;
    std::vector<WorldService*> phaseOrder_;  // services_ sorted by PhaseOrder, then creation
    bool phaseOrderDirty_ = false;
    std::unordered_map<std::type_index, std::size_t> serviceIndex_;
    World* previous_ = nullptr;
};

}  // namespace platform
