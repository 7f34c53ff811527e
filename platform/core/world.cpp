/*
 * Runs the frame loop and owns the objects, their life cycle and the world services. New
 * components wait in pendingAdd_ until they are merged into the sorted updateList_, while Activate
 * and Deactivate pair the enable and disable hooks through flags on the component. Destruction has
 * two stages: hooks run and the target's life ends first, then its memory waits in a graveyard
 * until the end of the frame, so raw pointers still held by a running loop stay readable. Liveness
 * is therefore checked through Ref or an object id after any hook that might destroy something.
 */
#include "platform/core/world.h"

#include <algorithm>
#include <cassert>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/transform.h"

namespace platform {
namespace {
World* gCurrent = nullptr;
}  // namespace

// --- World ---

World::World(WorldConfig config) {
    // Worlds nest: the one that was current is remembered and put back by the destructor. The new
    // world becomes current before the scene manager is built.
    previous_ = gCurrent;
    gCurrent = this;
    monotonic_ = config.monotonic ? config.monotonic : std::make_shared<SystemMonotonicClock>();
    wall_ = config.wall ? config.wall : std::make_shared<SystemWallClock>();
    startNanos_ = monotonic_->NowNanoseconds();
    app_.persistentDataPath = config.dataPath;
    app_.platform = config.platform;
    std::int32_t seed = config.randomSeed;
    if (config.seedFromClock)
        seed = static_cast<std::int32_t>(wall_->UtcNowMilliseconds());
    Random::InitState(seed);
    scenes_ = std::make_unique<SceneManager>(*this);
}

World::~World() {
    scenes_->UnloadAllNow();
    // Picks up destroys that hooks asked for during the unload. No further frame will empty the
    // graveyards, so that is done by hand here, while the services still exist.
    ProcessDestroys();
    graveyard_.clear();
    objectGraveyard_.clear();
    // The shutdown hook runs in the stated phase order; freeing then goes in reverse
    // creation order, so a service made by another's first use outlives its user.
    const std::vector<WorldService*> order = PhaseOrdered();
    for (WorldService* s : order)
        s->OnWorldShutdown();
    // Forget the index first: a service looked up while the others are being freed must
    // read as missing, never as a freed slot.
    serviceIndex_.clear();
    while (!services_.empty()) {
        std::unique_ptr<WorldService> last = std::move(services_.back());
        // Popped before it is freed, so services_ no longer holds the service while its destructor
        // runs.
        services_.pop_back();
        last.reset();
    }
    if (gCurrent == this)
        gCurrent = previous_;
}

World& World::Current() {
    assert(gCurrent && "no world is running");
    return *gCurrent;
}
World* World::TryCurrent() {
    return gCurrent;
}

void World::Step(float unscaledDelta) {
    if (unscaledDelta < 0)
        unscaledDelta = 0;
    time_.frameCount++;
    time_.unscaledDeltaTime = unscaledDelta;
    // The cap applies before the time scale, and to scaled time alone: a delta of 0.5 with a
    // maximum of 0.1 and a scale of 2 advances time by 0.2 and unscaledTime by 0.5.
    float scaled = std::min(unscaledDelta, time_.maximumDeltaTime) * time_.timeScale;
    time_.deltaTime = scaled;
    time_.time += scaled;
    time_.unscaledTime += unscaledDelta;

    RunPhase(&WorldService::OnPollInput);
    RunUpdates(false);
    RunPhase(&WorldService::OnSchedulerTick);
    RunPhase(&WorldService::OnTweenTick);
    RunUpdates(true);
    RunPhase(&WorldService::OnLateTick);
    // Runs once before the scene changes, so objects destroyed this frame are gone when a new
    // scene loads, and again after them for destroys requested while scenes load or unload.
    ProcessDestroys();
    scenes_->ProcessPending();
    ProcessDestroys();
    RunPhase(&WorldService::OnEndOfFrame);
    // Freed after OnEndOfFrame, so its hooks can still touch the memory of what died this frame.
    // ProcessDestroys has by then swept the dead components out of updateList_, which holds raw
    // pointers.
    graveyard_.clear();
    objectGraveyard_.clear();
    RunPhase(&WorldService::OnFlush);
    RunPhase(&WorldService::OnRender);
}

const std::vector<WorldService*>& World::PhaseOrdered() {
    if (phaseOrderDirty_) {
        phaseOrder_.clear();
        for (auto& s : services_)
            phaseOrder_.push_back(s.get());
        // services_ is in creation order, and the stable sort keeps that order for equal
        // PhaseOrder values.
        std::stable_sort(phaseOrder_.begin(), phaseOrder_.end(),
                         [](const WorldService* a, const WorldService* b) {
                             return a->PhaseOrder() < b->PhaseOrder();
                         });
        phaseOrderDirty_ = false;
    }
    return phaseOrder_;
}

void World::RunPhase(void (WorldService::*phase)()) {
    // Called to refresh phaseOrder_ if a service was added; the loop reads the member directly.
    PhaseOrdered();
    // Indexed over a copy of the size: services are never removed while the world runs,
    // and one made during the phase waits for the next.
    for (std::size_t i = 0, n = phaseOrder_.size(); i < n; ++i)
        (phaseOrder_[i]->*phase)();
}

void World::MergePending() {
    if (pendingAdd_.empty())
        return;
    auto less = [](const Component* a, const Component* b) {
        if (a->order_ != b->order_)
            return a->order_ < b->order_;
        return a->seq_ < b->seq_;
    };
    // Inserting at the upper bound keeps updateList_ sorted by order, then seq. Components
    // destroyed while waiting are dropped here and never enter the list.
    for (Component* c : pendingAdd_) {
        if (!c->IsAlive() || c->IsDestroyRequested())
            continue;
        c->inUpdateList_ = true;
        updateList_.insert(std::upper_bound(updateList_.begin(), updateList_.end(), c, less), c);
    }
    pendingAdd_.clear();
}

void World::RunUpdates(bool late) {
    // Merging is left to the early pass, so a component added during an Update gets its Start,
    // Update and LateUpdate from the next frame on.
    if (!late)
        MergePending();
    // While this is set, destruction leaves dead entries in updateList_, so the indexes below do
    // not shift. The loops skip them by their flags, and ProcessDestroys removes them later.
    inUpdatePass_ = true;
    const std::size_t n = updateList_.size();
    if (!late) {
        // All pending Start calls finish before the first Update, so an Update can rely on the
        // Start of components that were enabled by then. One that is not enabled yet keeps
        // started_ false and is tried again next frame.
        for (std::size_t i = 0; i < n; ++i) {
            Component* c = updateList_[i];
            if (c->started_ || c->IsDestroyRequested() || !c->IsAlive())
                continue;
            if (!c->enabledCalled_)
                continue;
            c->started_ = true;
            c->Start();
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = updateList_[i];
        if (!c->IsAlive() || c->IsDestroyRequested() || !c->enabledCalled_ || !c->started_)
            continue;
        if (late)
            c->LateUpdate();
        else
            c->Update();
    }
    inUpdatePass_ = false;
}

void World::ForEachLive(const std::function<void(Component*)>& fn) {
    MergePending();
    // Works on a snapshot of references, so a callback may add or destroy components; one that
    // dies before its turn reads as null and is skipped. Awoken components count even when
    // disabled.
    std::vector<Ref<Component>> all;
    all.reserve(updateList_.size());
    for (Component* c : updateList_)
        if (c->IsAlive() && c->awoken_)
            all.emplace_back(c);
    for (auto& r : all)
        if (Component* c = r.Get())
            fn(c);
}

void World::SendApplicationPause(bool paused) {
    app_.isPaused = paused;
    ForEachLive([paused](Component* c) { c->OnApplicationPause(paused); });
    // A copy, because a hook may create a service, and the next PhaseOrdered call would then
    // rebuild the shared vector under this loop.
    const std::vector<WorldService*> order = PhaseOrdered();
    for (WorldService* s : order)
        s->OnApplicationPause(paused);
}

void World::SendApplicationFocus(bool focused) {
    app_.isFocused = focused;
    ForEachLive([focused](Component* c) { c->OnApplicationFocus(focused); });
    const std::vector<WorldService*> order = PhaseOrdered();
    for (WorldService* s : order)
        s->OnApplicationFocus(focused);
}

void World::SendApplicationQuit() {
    ForEachLive([](Component* c) { c->OnApplicationQuit(); });
    app_.quitting_.Emit();
    const std::vector<WorldService*> order = PhaseOrdered();
    for (WorldService* s : order)
        s->OnApplicationQuit();
}

// --- construction ---

GameObject* World::CreateObject(std::string name, Transform* parent) {
    auto go = std::unique_ptr<GameObject>(new GameObject());
    GameObject* raw = go.get();
    raw->name_ = std::move(name);
    objects_.push_back(std::move(go));
    auto t = std::make_unique<Transform>();
    raw->transform_ = t.get();
    // Set before AttachRoot, which picks the root list by this handle. The links to the parent or
    // scene are also complete before Attach, so whatever adding the transform triggers finds the
    // object in its place.
    raw->sceneHandle_ =
        parent ? parent->gameObject()->sceneHandle_ : scenes_->CreationSceneHandle();
    if (parent) {
        raw->transform_->parent_ = parent;
        parent->children_.push_back(raw->transform_);
    } else {
        AttachRoot(raw);
    }
    raw->Attach(std::move(t));
    return raw;
}

GameObject* World::Instantiate(const Template& tmpl, Transform* parent, bool worldPositionStays) {
    if (!tmpl.build) {
        Log::Error("Instantiate: the template '" + tmpl.name + "' has no builder");
        return nullptr;
    }
    BeginConstruction();
    GameObject* go = tmpl.build();
    // Done inside the construction bracket, so Awake and OnEnable run with the final parent and
    // its active state already in effect.
    if (go && parent)
        go->transform()->SetParent(parent, worldPositionStays);
    EndConstruction();
    return go;
}

void World::BeginConstruction() {
    ++constructionDepth_;
}

void World::EndConstruction() {
    // Brackets nest: a template built inside a scene builder brings the depth from 2 to 1 and
    // returns, leaving its components to the outermost call.
    if (--constructionDepth_ > 0)
        return;
    // The list is taken out before any hook runs, since an Awake may start a construction of its
    // own and fill constructionPending_ again. A component listed twice does no harm, because the
    // flags in Activate make the second call do nothing.
    auto batch = std::move(constructionPending_);
    constructionPending_.clear();
    std::stable_sort(batch.begin(), batch.end(), [](const Component* a, const Component* b) {
        if (a->order_ != b->order_)
            return a->order_ < b->order_;
        return a->seq_ < b->seq_;
    });
    std::vector<Ref<Component>> refs(batch.begin(), batch.end());
    for (auto& r : refs) {
        Component* c = r.Get();
        if (!c || c->IsDestroyRequested())
            continue;
        if (c->gameObject()->activeInHierarchy())
            Activate(c);
    }
}

void World::OnComponentAdded(Component* c) {
    // The order is read once and stored, so the sorted list stays consistent even if
    // ExecutionOrder would later return something else.
    c->order_ = c->ExecutionOrder();
    c->seq_ = ++nextSeq_;
    // Transforms take no part in the update passes or in ForEachLive, but still go through
    // Activate below.
    if (!dynamic_cast<Transform*>(c))
        pendingAdd_.push_back(c);
    if (constructionDepth_ > 0) {
        constructionPending_.push_back(c);
        return;
    }
    if (c->gameObject()->activeInHierarchy())
        Activate(c);
}

// Awake once, then OnEnable when enabled.
void World::Activate(Component* c) {
    // Awake may destroy its own component, hence the check through the reference before going on.
    // Awake runs even for a disabled component; OnEnable then waits until it is enabled.
    Ref<Component> ref(c);
    if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
        if (!ref || c->IsDestroyRequested())
            return;
    }
    if (c->enabled_ && !c->enabledCalled_ && c->gameObject()->activeInHierarchy()) {
        // Set before the hook, so a nested activation from within OnEnable does not call it a
        // second time.
        c->enabledCalled_ = true;
        c->OnEnable();
    }
}

void World::Deactivate(Component* c) {
    // OnDisable answers an earlier OnEnable; a component that was never enabled hears nothing.
    if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
    }
}

void World::OnEnabledChanged(Component* c) {
    // Before Awake or in an inactive hierarchy only the flag changes; Activate reads enabled_ when
    // the object becomes active.
    if (!c->awoken_ || !c->gameObject()->activeInHierarchy())
        return;
    if (c->enabled_)
        Activate(c);
    else
        Deactivate(c);
}

void World::OnActiveChanged(GameObject* go, bool wasActive) {
    bool nowActive = go->activeInHierarchy();
    // Equal values mean nothing changed in effect, for example when a child is switched on under
    // an inactive parent.
    if (wasActive == nowActive)
        return;
    // Collect the hierarchy first: hooks may change it.
    std::vector<Ref<Component>> comps;
    std::vector<GameObject*> stack{go};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        if (g != go && !g->activeSelf())
            continue;  // its subtree keeps its state
        for (auto& c : g->components_)
            comps.emplace_back(c.get());
        auto& ch = g->transform()->children();
        // Pushed in reverse so that the first child is popped first, which gives parent-first,
        // top-to-bottom order.
        for (auto it = ch.rbegin(); it != ch.rend(); ++it)
            stack.push_back((*it)->gameObject());
    }
    // Activations join the construction batch and run in its sorted order, while deactivations
    // take effect at once even during construction.
    if (constructionDepth_ > 0 && nowActive) {
        for (auto& r : comps)
            if (r)
                constructionPending_.push_back(r.Get());
        return;
    }
    for (auto& r : comps) {
        Component* c = r.Get();
        if (!c || c->IsDestroyRequested())
            continue;
        if (nowActive)
            Activate(c);
        else
            Deactivate(c);
    }
}

// --- hierarchy and scenes ---

void World::AttachRoot(GameObject* go) {
    if (auto* d = scenes_->Data(go->sceneHandle_))
        d->roots.push_back(go);
}

void World::DetachRoot(GameObject* go) {
    if (auto* d = scenes_->Data(go->sceneHandle_))
        std::erase(d->roots, go);
}

// Rewrites the handle of the whole subtree but leaves the scenes' root lists alone. A caller
// moving a root must detach it before and attach it afterwards, as both look the list up by the
// current handle.
void World::MoveToScene(GameObject* root, int sceneHandle) {
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        g->sceneHandle_ = sceneHandle;
        for (auto* ch : g->transform()->children())
            stack.push_back(ch->gameObject());
    }
}

void World::DontDestroyOnLoad(GameObject* go) {
    if (!go)
        return;
    // Works on the topmost parent, since survival is decided per root: keeping a child keeps its
    // entire tree.
    Transform* t = go->transform()->root();
    GameObject* root = t->gameObject();
    if (root->sceneHandle_ == scenes_->SurvivorsHandle())
        return;
    DetachRoot(root);
    MoveToScene(root, scenes_->SurvivorsHandle());
    AttachRoot(root);
}

void World::ForEachObject(const std::function<void(GameObject*)>& fn, bool includeInactive) {
    for (const Scene& s : scenes_->LoadedScenes(true)) {
        auto* d = scenes_->Data(s.handle);
        if (!d)
            continue;
        // Copied so that fn may add or remove roots. Children are read after fn has run, so its
        // changes below the object are seen.
        std::vector<GameObject*> roots = d->roots;
        for (GameObject* root : roots) {
            std::vector<GameObject*> stack{root};
            while (!stack.empty()) {
                GameObject* g = stack.back();
                stack.pop_back();
                if (!g->IsAlive())
                    continue;
                // Skips the whole subtree, so an active child of an inactive object is not visited
                // either.
                if (!includeInactive && !g->activeSelf())
                    continue;
                fn(g);
                auto& ch = g->transform()->children();
                for (auto it = ch.rbegin(); it != ch.rend(); ++it)
                    stack.push_back((*it)->gameObject());
            }
        }
    }
}

// --- destruction ---

void World::Destroy(Object* target, float delaySeconds) {
    if (!target || !target->IsAlive() || target->destroyRequested_)
        return;
    if (delaySeconds > 0) {
        // The delay counts scaled time, so it stands still at a time scale of 0. destroyRequested_
        // stays unset, so an earlier destroy can still be requested; the leftover entry is later
        // dropped by its id.
        delayedDestroy_.push_back({time_.time + delaySeconds, target->Id(), target});
        return;
    }
    if (dynamic_cast<Transform*>(target)) {
        Log::Error("Destroying a transform is not allowed; destroy its object instead");
        return;
    }
    target->destroyRequested_ = true;
    pendingDestroy_.push_back(target);
}

// Walks up from the object, since destroying a parent takes its children along. Null gives false.
bool World::IsDestroyPending(const GameObject* go) const {
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        const GameObject* o = t->gameObject();
        if (o->IsDestroyRequested())
            return true;
        for (const Delayed& d : delayedDestroy_)
            if (d.target == o && Object::IsLive(d.id))
                return true;
    }
    return false;
}

void World::DestroyImmediate(Object* target) {
    if (!target || !target->IsAlive())
        return;
    // Hooks run at once, but the memory still goes to a graveyard and is freed later.
    if (auto* go = dynamic_cast<GameObject*>(target)) {
        DestroyNow(go);
    } else if (auto* c = dynamic_cast<Component*>(target)) {
        if (dynamic_cast<Transform*>(c))
            return;
        DestroyComponentNow(c);
    }
}

void World::ProcessDestroys() {
    // Due delayed destroys join the queue.
    for (auto it = delayedDestroy_.begin(); it != delayedDestroy_.end();) {
        if (!Object::IsLive(it->id)) {
            it = delayedDestroy_.erase(it);
        } else if (it->due <= time_.time) {
            Object* t = it->target;
            // The entry is removed before Destroy is called, so the target is copied out first. A
            // delay of 1.5 asked at time 10 is due in the first frame whose time reaches 11.5.
            it = delayedDestroy_.erase(it);
            Destroy(t, 0);
        } else {
            ++it;
        }
    }
    // OnDisable and OnDestroy may queue further destroys, so batches are taken until none is left.
    while (!pendingDestroy_.empty()) {
        auto batch = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        // Ids are noted before any hook runs, because destroying one entry can end the life of
        // others in the batch.
        std::vector<std::pair<ObjectId, Object*>> live;
        for (Object* o : batch)
            live.emplace_back(o->Id(), o);
        for (auto& [id, o] : live) {
            if (!Object::IsLive(id))
                continue;  // went with its parent
            if (auto* go = dynamic_cast<GameObject*>(o))
                DestroyNow(go);
            else if (auto* c = dynamic_cast<Component*>(o))
                DestroyComponentNow(c);
        }
    }
    std::erase_if(updateList_, [](Component* c) { return !c->IsAlive(); });
}

void World::DestroyComponentNow(Component* c) {
    Ref<Component> ref(c);
    // Set before the hooks, so a Destroy call on this component from within them returns early.
    c->destroyRequested_ = true;
    Deactivate(c);
    // OnDestroy is kept for components that had their Awake. The component still counts as alive
    // during the hook, which may end its life, so the reference is checked again.
    if (ref && c->awoken_)
        c->OnDestroy();
    if (!ref)
        return;
    GameObject* go = c->gameObject();
    auto& list = go->components_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == c) {
            c->EndLife();
            std::erase(pendingAdd_, c);
            // During an update pass the entry stays, as erasing it would shift the indexes of the
            // running loop.
            if (!inUpdatePass_)
                std::erase(updateList_, c);
            graveyard_.push_back(std::move(*it));
            list.erase(it);
            break;
        }
    }
}

void World::DestroyNow(GameObject* go) {
    // The whole subtree, parent first.
    std::vector<Ref<GameObject>> tree;
    std::vector<GameObject*> stack{go};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        tree.emplace_back(g);
        // The whole tree is marked before the first hook runs, so hooks can see that their
        // relatives are going too.
        g->destroyRequested_ = true;
        auto& ch = g->transform()->children();
        for (auto it = ch.rbegin(); it != ch.rend(); ++it)
            stack.push_back((*it)->gameObject());
    }
    // Disabling finishes across the tree before any OnDestroy, so those hooks run with all links
    // still in place.
    for (auto& r : tree)
        if (GameObject* g = r.Get())
            for (auto& c : g->components_) {
                c->destroyRequested_ = true;
                Deactivate(c.get());
            }
    for (auto& r : tree)
        if (GameObject* g = r.Get())
            for (std::size_t i = 0; i < g->components_.size(); ++i) {
                Component* c = g->components_[i].get();
                if (c->awoken_ && c->IsAlive())
                    c->OnDestroy();
            }
    // Unlink from the hierarchy.
    if (go->IsAlive()) {
        // Just the top object is cut loose; links inside the subtree remain. If a hook already
        // destroyed it, there is nothing left to unlink.
        if (Transform* p = go->transform()->parent_) {
            std::erase(p->children_, go->transform());
            go->transform()->parent_ = nullptr;
        } else {
            DetachRoot(go);
        }
    }
    for (auto& r : tree) {
        GameObject* g = r.Get();
        if (!g)
            continue;
        g->EndLife();
        for (auto& c : g->components_) {
            c->EndLife();
            std::erase(pendingAdd_, c.get());
        }
    }
    if (!inUpdatePass_)
        std::erase_if(updateList_, [](Component* c) { return !c->IsAlive(); });
    // Free the objects at the end of the frame, never under a running entry.
    for (auto it = objects_.begin(); it != objects_.end();) {
        if (!(*it)->IsAlive()) {
            objectGraveyard_.push_back(std::move(*it));
            it = objects_.erase(it);
        } else {
            ++it;
        }
    }
}

void World::DestroySceneObjects(int sceneHandle) {
    auto* d = scenes_->Data(sceneHandle);
    if (!d)
        return;
    // DestroyNow removes roots from the scene's list, so a copy is walked, and references skip a
    // root that another root's hooks destroyed.
    auto roots = d->roots;
    std::vector<Ref<GameObject>> refs(roots.begin(), roots.end());
    for (auto& r : refs)
        if (GameObject* g = r.Get())
            DestroyNow(g);
}

}  // namespace platform
