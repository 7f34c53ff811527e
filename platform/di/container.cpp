/*
 * Turns a requested type into instances by matching it against the contracts of each binding, and
 * runs the hooks of what the container holds. AddBinding reserves a slot that a BindingBuilder
 * fills in; the resolve methods find matching slots and get their objects from Instances, which
 * makes them or reuses cached ones. Build gathers the container's own initialisables, tickables
 * and disposables, signs up for ticks and then initialises, so bindings belong before it. Dispose
 * ends all this for good: the disposed_ flag it sets makes later binding and resolving throw.
 */
#include "platform/di/container.h"

#include <cxxabi.h>

#include <cstdlib>

#include "platform/async/task_exceptions.h"
#include "platform/core/objects.h"
#include "platform/core/world.h"
#include "platform/di/container_tick_service.h"
#include "platform/di/game_object_context.h"
#include "platform/di/i_injectable.h"

namespace platform {

namespace detail {

std::string TypeName(std::type_index type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter. If it fails,
    // the raw type name is returned.
    std::unique_ptr<char, void (*)(void*)> out(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && out ? std::string(out.get()) : std::string(type.name());
}

}  // namespace detail

namespace {

// Clears the flag that catches a binding needed while it is being made.
struct MakingGuard {
    bool& flag;
    explicit MakingGuard(bool& f) : flag(f) { flag = true; }
    // Runs on a throw as well, so a binding whose making failed can be tried again without being
    // taken for a cycle.
    ~MakingGuard() { flag = false; }
};

struct ConstructionGuard {
    World& world;
    explicit ConstructionGuard(World& w) : world(w) { world.BeginConstruction(); }
    // Ends construction even when instantiating throws; otherwise the world would stay in
    // construction.
    ~ConstructionGuard() { world.EndConstruction(); }
};

// The position matters, not just the match: Instances gives one pointer per contract in this same
// order, so for contracts {A, B} a request for B reads entry 1. No match gives -1.
int ContractIndex(const std::vector<std::type_index>& contracts, std::type_index type) {
    for (std::size_t i = 0; i < contracts.size(); ++i)
        if (contracts[i] == type)
            return static_cast<int>(i);
    return -1;
}

}  // namespace

Container::Container(Key, std::shared_ptr<Container> parent) : parent_(std::move(parent)) {
    if (parent_) {
        // Copied once: a later SetContext on the parent does not reach containers made before it.
        sceneHandle_ = parent_->sceneHandle_;
        defaultParent_ = parent_->defaultParent_;
        survivesSceneLoads_ = parent_->survivesSceneLoads_;
    }
}

Container::~Container() {
    if (built_ && !disposed_)
        Dispose();
}

std::shared_ptr<Container> Container::Create() {
    return std::make_shared<Container>(Key{}, nullptr);
}

std::shared_ptr<Container> Container::CreateSubContainer() {
    // The child owns a reference to its parent, so a parent lives at least as long as its
    // sub-containers.
    return std::make_shared<Container>(Key{}, shared_from_this());
}

std::size_t Container::AddBinding() {
    CheckNotDisposed();
    // Each binding has its own allocation, so a Binding& stays valid when the vector grows while
    // an object is being made.
    bindings_.push_back(std::make_unique<Binding>());
    return bindings_.size() - 1;
}

void Container::CheckNotDisposed() const {
    if (disposed_)
        throw ObjectDisposedException("Container");
}

std::string Container::Describe(const Binding& b) const {
    std::string s;
    for (auto& c : b.contracts)
        s += (s.empty() ? "" : ", ") + detail::TypeName(c);
    // Gives "IClock -> Clock" for an interface, and plain "Clock" when the sole contract is the
    // class itself.
    if (b.contracts.size() != 1 || b.contracts[0] != b.concrete)
        s += " -> " + detail::TypeName(b.concrete);
    return s;
}

std::vector<std::vector<std::shared_ptr<void>>> Container::Instances(Binding& b) {
    if (b.single && b.made)
        return b.cached;
    // If A needs B and B needs A, the second request for A arrives while A is still being made and
    // stops here instead of recursing without end.
    if (b.making)
        throw ResolveException("circular dependency while making " + Describe(b));
    MakingGuard guard(b.making);
    std::vector<std::shared_ptr<void>> objects;
    // Singles the container constructs are shared by concrete type: IA to X and IB to X, both
    // AsSingle, give one X. Other sources keep their own object per binding.
    if (b.single && b.fromNew) {
        auto it = singles_.find(b.concrete);
        if (it != singles_.end()) {
            objects.push_back(it->second);
        } else {
            objects = b.make(*this);
            if (!objects.empty())
                singles_[b.concrete] = objects.front();
        }
    } else {
        objects = b.make(*this);
    }
    // Converts each object to every contract now, while the concrete type is known. A base may sit
    // at another address than the whole object, so a bare void pointer could not be cast to it
    // later.
    std::vector<std::vector<std::shared_ptr<void>>> out;
    out.reserve(objects.size());
    for (auto& o : objects)
        out.push_back(b.cast(o));
    if (b.single) {
        // Reached only when making and casting succeeded, so a failure is not cached. An empty
        // result is: a hierarchy search that found nothing is not repeated.
        b.cached = out;
        b.made = true;
    }
    return out;
}

std::shared_ptr<void> Container::ResolveRaw(std::type_index type, bool required) {
    CheckNotDisposed();
    // The nearest container that yields an instance wins, and its parents are not asked. A binding
    // that yields none lets the search go on upwards.
    for (Container* c = this; c; c = c->parent_.get()) {
        std::shared_ptr<void> found;
        std::size_t count = 0;
        // Goes by index because making an object may add bindings, which would invalidate
        // iterators.
        for (std::size_t i = 0; i < c->bindings_.size(); ++i) {
            Binding& b = *c->bindings_[i];
            int k = ContractIndex(b.contracts, type);
            if (k < 0)
                continue;
            // Called on c, so a parent's binding takes its dependencies from the parent. Instances
            // are counted, not bindings: one binding that gives two also leads to the error below.
            for (auto& inst : c->Instances(b)) {
                if (++count == 1)
                    found = inst[static_cast<std::size_t>(k)];
            }
        }
        if (count > 1)
            throw ResolveException("several bindings give " + detail::TypeName(type) +
                                   " where one was expected");
        if (count == 1)
            return found;
    }
    if (required)
        throw ResolveException("nothing is bound to " + detail::TypeName(type));
    return nullptr;
}

void Container::ResolveAllRaw(std::type_index type, std::vector<std::shared_ptr<void>>& out) {
    CheckNotDisposed();
    if (parent_)
        parent_->ResolveAllRaw(type, out);
    LocalAll(type, out, false);
}

void Container::LocalAll(std::type_index type, std::vector<std::shared_ptr<void>>& out,
                         bool logFailures) {
    for (std::size_t i = 0; i < bindings_.size(); ++i) {
        Binding& b = *bindings_[i];
        int k = ContractIndex(b.contracts, type);
        if (k < 0)
            continue;
        // Resolving lets a failure reach the caller. Build passes true instead, so one binding
        // that cannot be made is logged and the others still are made.
        if (!logFailures) {
            for (auto& inst : Instances(b))
                out.push_back(inst[static_cast<std::size_t>(k)]);
            continue;
        }
        try {
            for (auto& inst : Instances(b))
                out.push_back(inst[static_cast<std::size_t>(k)]);
        } catch (...) {
            Log::Errorf("Could not make {} for the container's {}: {}", Describe(b),
                        detail::TypeName(type), DescribeFailure(std::current_exception()));
        }
    }
}

bool Container::HasBindingRaw(std::type_index type) const {
    // Makes nothing, so true does not promise that a resolve will succeed.
    for (const Container* c = this; c; c = c->parent_.get())
        for (auto& b : c->bindings_)
            if (ContractIndex(b->contracts, type) >= 0)
                return true;
    return false;
}

// --- scene things ---

void Container::SetContext(int sceneHandle, Transform* defaultParent, bool survivesSceneLoads) {
    // Hierarchy bindings read the handle at the moment they are made, so this has to be set before
    // they are resolved.
    sceneHandle_ = sceneHandle;
    defaultParent_ = defaultParent;
    survivesSceneLoads_ = survivesSceneLoads;
}

void Container::Inject(GameObject* root) {
    InjectTree(root, false);
}

void Container::InjectTree(GameObject* root, bool rootIsOwnContext) {
    if (!root || !root->IsAlive())
        return;
    // Holds Refs, since injected code may destroy objects still waiting here; those read empty and
    // are skipped.
    std::vector<Ref<GameObject>> stack{Ref<GameObject>(root)};
    while (!stack.empty()) {
        GameObject* g = stack.back().Get();
        stack.pop_back();
        if (!g || g->IsDestroyRequested())
            continue;
        // An object context injecting its own tree would otherwise be skipped at its root by the
        // test below.
        bool ownContext = rootIsOwnContext && g == root;
        if (!ownContext && g->GetComponent<GameObjectContext>())
            continue;  // injects itself
        // A copy of the list, because an Inject call may add or remove components.
        std::vector<Ref<Component>> comps;
        for (auto& c : g->components())
            comps.emplace_back(c.get());
        for (auto& r : comps) {
            Component* c = r.Get();
            if (!c || c->IsDestroyRequested())
                continue;
            auto* target = dynamic_cast<IInjectable*>(c);
            if (!target)
                continue;
            try {
                target->Inject(*this);
            } catch (...) {
                Component& comp = *c;
                Log::Errorf("Injection into {} on '{}' failed: {}", detail::TypeName(typeid(comp)),
                            g->name(), DescribeFailure(std::current_exception()));
            }
        }
        auto& ch = g->transform()->children();
        // Pushed in reverse so that the first child is popped first: for children A and B, the
        // whole of A's subtree is done before B.
        for (auto it = ch.rbegin(); it != ch.rend(); ++it)
            stack.emplace_back((*it)->gameObject());
    }
}

GameObject* Container::InstantiateTemplate(const Template& tmpl, Transform* parent) {
    CheckNotDisposed();
    World& world = World::Current();
    if (!parent)
        parent = defaultParent_.Get();
    GameObject* go = nullptr;
    {
        // Object contexts in the new tree take this container as their parent.
        GameObjectContext::ParentScope scope(shared_from_this());
        // Declared after the scope and so ended before it, while this container is still the
        // parent for contexts. The new components wait until their injection below is done.
        ConstructionGuard guard(world);
        go = world.Instantiate(tmpl, parent, false);
        if (go) {
            // An instance under a parent shares that parent's fate, so just root instances are
            // marked.
            if (!parent && survivesSceneLoads_)
                world.DontDestroyOnLoad(go);
            InjectTree(go, false);
        }
    }
    return go;
}

// --- life cycle ---

void Container::Build() {
    CheckNotDisposed();
    if (built_)
        return;
    // Set before anything is made, so a nested Build returns at once and the destructor still
    // disposes after a partial failure.
    built_ = true;
    std::vector<std::shared_ptr<void>> raw;
    // An object with several hooks is collected once per list. A single is the same object in
    // each, while a transient binding makes a new one per pass.
    LocalAll(typeid(IInitializable), raw, true);
    for (auto& r : raw)
        initializables_.push_back(std::static_pointer_cast<IInitializable>(r));
    raw.clear();
    LocalAll(typeid(ITickable), raw, true);
    for (auto& r : raw)
        tickables_.push_back(std::static_pointer_cast<ITickable>(r));
    raw.clear();
    LocalAll(typeid(IDisposable), raw, true);
    for (auto& r : raw)
        disposables_.push_back(std::static_pointer_cast<IDisposable>(r));

    if (!tickables_.empty())
        if (World* w = World::TryCurrent()) {
            // Hands over a weak pointer, so registering for ticks does not itself keep the
            // container alive.
            w->Service<ContainerTickService>().Add(weak_from_this());
            registeredForTicks_ = true;
        }
    for (auto& i : initializables_) {
        // typeid on this reference gives the dynamic type, so the log names the concrete class. A
        // failure does not stop the remaining ones.
        IInitializable& target = *i;
        try {
            target.Initialize();
        } catch (...) {
            Log::Errorf("Initialize of {} failed: {}", detail::TypeName(typeid(target)),
                        DescribeFailure(std::current_exception()));
        }
    }
}

void Container::Tick() {
    // Tests disposed_ each round because a Tick may dispose the container, which empties this
    // list.
    for (std::size_t i = 0; i < tickables_.size() && !disposed_; ++i) {
        ITickable& t = *tickables_[i];
        try {
            t.Tick();
        } catch (...) {
            Log::Errorf("Tick of {} failed: {}", detail::TypeName(typeid(t)),
                        DescribeFailure(std::current_exception()));
        }
    }
}

void Container::Dispose() {
    if (disposed_)
        return;
    // Set first, so a Dispose called again from a hook returns, and hooks that try to resolve from
    // this container get an exception.
    disposed_ = true;
    if (registeredForTicks_) {
        if (World* w = World::TryCurrent())
            if (auto* s = w->FindService<ContainerTickService>())
                s->Remove(this);
        registeredForTicks_ = false;
    }
    for (auto& d : disposables_) {
        IDisposable& target = *d;
        try {
            target.Dispose();
        } catch (...) {
            Log::Errorf("Dispose of {} failed: {}", detail::TypeName(typeid(target)),
                        DescribeFailure(std::current_exception()));
        }
    }
    // The hooks have run by now. Cached instances go with bindings_, and an object is freed when
    // its last holder lets go, which may be outside this container.
    initializables_.clear();
    tickables_.clear();
    disposables_.clear();
    singles_.clear();
    bindings_.clear();
}

}  // namespace platform
