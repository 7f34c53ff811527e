// The dependency-injection container: bindings from contracts to sources, resolution
// (one, all in binding order, optional), sub-containers that see their parent's
// bindings, injection into scene components, and the Initialize / Tick / Dispose hooks
// of what it holds, in binding order.
//
//   c.BindInterfacesTo<Gateway>().AsSingle();             // every declared interface
//   c.BindInterfacesAndSelfTo<ThemeHandler>().AsSingle();  // the same and the class itself
//   c.Bind<IInitializer>().To<Initializer>().AsSingle();   // one interface to a class
//   c.Bind<ExpBackoff>().AsTransient();                    // a new one per injection
//   c.Bind<Clock>().FromInstance(clock);                   // an existing instance
//   c.Bind<Settings>().FromSettingsAsset("Settings", load).AsSingle();  // run-time copy
//   c.Bind<PopupHandler>().FromComponentInNewTemplate(canvas).AsSingle();
//   c.Bind<LevelHandler>().FromComponentOn(gameObject()).AsSingle();
//   c.Bind<IColorChanger>().FromComponentsInHierarchy(true).AsSingle();
//   c.Bind<IClock>().FromMethod([](Container& c) { return std::make_shared<Clock>(); });
//   c.BindFactory<Target>(targetTemplate);                  // TemplateFactory<Target>
//
// Components bound from the scene are held without ownership: they are valid while the
// component lives, and the scene or object container holding them ends with its scene.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/i_disposable.h"
#include "platform/core/template.h"
#include "platform/core/world.h"
#include "platform/di/deps.h"
#include "platform/di/i_initializable.h"
#include "platform/di/i_injectable.h"
#include "platform/di/i_installer.h"
#include "platform/di/i_tickable.h"
#include "platform/di/resolve_exception.h"
#include "platform/di/signal_bus.h"

namespace platform {

class Container;
template <class T>
class TemplateFactory;

namespace detail {

std::string TypeName(std::type_index type);

template <class D>
struct Dependency {
    static std::shared_ptr<D> Get(Container& c);
};
template <class T>
struct Dependency<All<T>> {
    static std::vector<std::shared_ptr<T>> Get(Container& c);
};
template <class T>
struct Dependency<Optional<T>> {
    static std::shared_ptr<T> Get(Container& c);
};
template <>
struct Dependency<Container> {
    static Container& Get(Container& c) { return c; }
};

template <class T, class... Ds>
std::shared_ptr<T> ConstructWith(Container& c, Deps<Ds...>) {
    // Braces fix the order: dependencies are made left to right.
    std::tuple<decltype(Dependency<Ds>::Get(c))...> args{Dependency<Ds>::Get(c)...};
    return std::apply(
        [](auto&&... a) { return std::make_shared<T>(std::forward<decltype(a)>(a)...); },
        std::move(args));
}

template <class T>
concept MadeByContainer = !std::is_abstract_v<T> && (requires { typename T::Dependencies; } ||
                                                     std::is_default_constructible_v<T>);

template <class T>
std::shared_ptr<T> Construct(Container& c) {
    if constexpr (requires { typename T::Dependencies; }) {
        return ConstructWith<T>(c, typename T::Dependencies{});
    } else {
        static_assert(std::is_default_constructible_v<T>,
                      "declare `using Dependencies = Deps<...>;` or bind it FromMethod");
        return std::make_shared<T>();
    }
}

// A scene object held without ownership (the scene owns it): no control block, so
// nothing outlives or frees the object through this pointer.
template <class T, class O>
std::shared_ptr<T> Unowned(T* target, const O* /*object*/) {
    return std::shared_ptr<T>(std::shared_ptr<void>(), target);
}

template <class T>
using LifecycleOf = Concat<ListIf<std::is_base_of_v<IInitializable, T>, IInitializable>,
                           Concat<ListIf<std::is_base_of_v<ITickable, T>, ITickable>,
                                  ListIf<std::is_base_of_v<IDisposable, T>, IDisposable>>>;
template <class T>
using InterfacesOf = Concat<typename DeclaredInterfacesOf<T>::type, LifecycleOf<T>>;

}  // namespace detail

template <class T, class Contracts>
class BindingBuilder;

class Container : public std::enable_shared_from_this<Container> {
    struct Key {};

  public:
    explicit Container(Key, std::shared_ptr<Container> parent);
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    static std::shared_ptr<Container> Create();
    // A container that sees this one's bindings; its own stay invisible to this one and
    // to its siblings.
    std::shared_ptr<Container> CreateSubContainer();
    Container* Parent() const { return parent_.get(); }

    // --- bindings ---
    template <class... Cs>
    auto Bind() {
        static_assert(sizeof...(Cs) > 0, "Bind needs at least one contract");
        using First = std::tuple_element_t<0, std::tuple<Cs...>>;
        return BindingBuilder<First, TypeList<Cs...>>(*this, AddBinding());
    }
    template <class T>
    auto BindInterfacesTo() {
        static_assert(!std::is_same_v<detail::InterfacesOf<T>, TypeList<>>,
                      "declare `using Interfaces = TypeList<...>;` on the class");
        return BindingBuilder<T, detail::InterfacesOf<T>>(*this, AddBinding());
    }
    template <class T>
    auto BindInterfacesAndSelfTo() {
        return BindingBuilder<T, detail::Concat<TypeList<T>, detail::InterfacesOf<T>>>(
            *this, AddBinding());
    }
    // Binds TemplateFactory<T>, which instantiates the template and injects every
    // component of the new object.
    template <class T>
    void BindFactory(Template tmpl);

    template <class I, class... A>
    void Install(A&&... args) {
        I installer(std::forward<A>(args)...);
        installer.InstallBindings(*this);
    }
    void Install(IInstaller& installer) { installer.InstallBindings(*this); }

    // Declares the signal on the signal bus this container resolves (its own or a
    // parent's); a second declaration does nothing.
    template <class S>
    void DeclareSignal() {
        Resolve<SignalBus>()->DeclareSignal<S>();
    }

    // --- resolution ---
    template <class T>
    std::shared_ptr<T> Resolve() {
        return std::static_pointer_cast<T>(ResolveRaw(typeid(T), true));
    }
    template <class T>
    std::shared_ptr<T> TryResolve() {
        return std::static_pointer_cast<T>(ResolveRaw(typeid(T), false));
    }
    template <class T>
    std::vector<std::shared_ptr<T>> ResolveAll() {
        std::vector<std::shared_ptr<void>> raw;
        ResolveAllRaw(typeid(T), raw);
        std::vector<std::shared_ptr<T>> out;
        out.reserve(raw.size());
        for (auto& r : raw)
            out.push_back(std::static_pointer_cast<T>(r));
        return out;
    }
    template <class T>
    bool HasBinding() const {
        return HasBindingRaw(typeid(T));
    }
    // Makes a T with its declared dependencies, without binding it.
    template <class T>
    std::shared_ptr<T> Instantiate() {
        return detail::Construct<T>(*this);
    }

    // --- scene things ---
    // Injects every IInjectable component of the tree, inactive ones included; subtrees
    // with their own object context are left to it.
    void Inject(GameObject* root);
    // Instantiates the template and injects its components before they awake.
    GameObject* InstantiateTemplate(const Template& tmpl, Transform* parent = nullptr);
    // Where this container's scene things are: the scene searched by hierarchy bindings
    // (0: every loaded scene), the parent of new template instances, and whether new
    // root instances survive scene loads.
    void SetContext(int sceneHandle, Transform* defaultParent, bool survivesSceneLoads);
    int SceneHandle() const { return sceneHandle_; }
    // Used by the object context to inject its own tree.
    void InjectTree(GameObject* root, bool rootIsOwnContext);

    // --- life cycle ---
    // Makes every bound initialisable, tickable and disposable, then calls Initialize on
    // the initialisables in binding order. Ticking starts.
    void Build();
    void Tick();
    // Dispose on the disposables in binding order, then releases everything held.
    // Resolving afterwards fails. Runs by itself when the container is destroyed.
    void Dispose();
    bool IsBuilt() const { return built_; }
    bool IsDisposed() const { return disposed_; }

  private:
    template <class T, class Contracts>
    friend class BindingBuilder;

    struct Binding {
        std::vector<std::type_index> contracts;
        std::type_index concrete = typeid(void);
        bool single = false;
        bool fromNew = false;  // singles made by the container share one per concrete type
        std::function<std::vector<std::shared_ptr<void>>(Container&)> make;
        std::function<std::vector<std::shared_ptr<void>>(const std::shared_ptr<void>&)> cast;
        std::vector<std::vector<std::shared_ptr<void>>> cached;  // per instance, per contract
        bool made = false;
        bool making = false;
    };

    std::size_t AddBinding();
    Binding& BindingAt(std::size_t i) { return *bindings_[i]; }
    std::vector<std::vector<std::shared_ptr<void>>> Instances(Binding& b);
    std::shared_ptr<void> ResolveRaw(std::type_index type, bool required);
    void ResolveAllRaw(std::type_index type, std::vector<std::shared_ptr<void>>& out);
    void LocalAll(std::type_index type, std::vector<std::shared_ptr<void>>& out, bool logFailures);
    bool HasBindingRaw(std::type_index type) const;
    std::string Describe(const Binding& b) const;
    void CheckNotDisposed() const;

    std::shared_ptr<Container> parent_;
    std::vector<std::unique_ptr<Binding>> bindings_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> singles_;
    std::vector<std::shared_ptr<IInitializable>> initializables_;
    std::vector<std::shared_ptr<ITickable>> tickables_;
    std::vector<std::shared_ptr<IDisposable>> disposables_;
    int sceneHandle_ = 0;
    Ref<Transform> defaultParent_;
    bool survivesSceneLoads_ = false;
    bool built_ = false;
    bool disposed_ = false;
    bool registeredForTicks_ = false;
};

namespace detail {

template <class D>
std::shared_ptr<D> Dependency<D>::Get(Container& c) {
    return c.Resolve<D>();
}
template <class T>
std::vector<std::shared_ptr<T>> Dependency<All<T>>::Get(Container& c) {
    return c.ResolveAll<T>();
}
template <class T>
std::shared_ptr<T> Dependency<Optional<T>>::Get(Container& c) {
    return c.TryResolve<T>();
}

template <class U, class... Cs>
std::vector<std::shared_ptr<void>> CastToContracts(const std::shared_ptr<void>& object,
                                                   TypeList<Cs...>) {
    static_assert((std::is_base_of_v<Cs, U> && ...),
                  "the concrete type must implement every contract");
    std::shared_ptr<U> u = std::static_pointer_cast<U>(object);
    return {std::shared_ptr<void>(std::static_pointer_cast<Cs>(u))...};
}

}  // namespace detail

// Says where the instances of one binding come from and how long they live. Every call
// rewrites the binding in place: the binding keeps its place in the binding order.
template <class T, class Contracts>
class BindingBuilder {
  public:
    BindingBuilder(Container& c, std::size_t index) : c_(&c), index_(index) {
        if constexpr (detail::MadeByContainer<T>) {
            SetNew<T>();
        } else {
            Container::Binding& b = Data();
            b.concrete = typeid(T);
            b.contracts = ContractTypes(Contracts{});
            b.make = [](Container&) -> std::vector<std::shared_ptr<void>> {
                throw ResolveException("the binding of " + detail::TypeName(typeid(T)) +
                                       " says nothing about what to make");
            };
            b.cast = [](const std::shared_ptr<void>& o) {
                return detail::CastToContracts<T>(o, Contracts{});
            };
        }
    }

    // Made by the container with its declared dependencies.
    template <class U>
    BindingBuilder<U, Contracts> To() {
        BindingBuilder<U, Contracts> next(*c_, index_, 0);
        next.template SetNew<U>();
        return next;
    }
    template <class U>
    BindingBuilder<U, Contracts> FromInstance(std::shared_ptr<U> instance) {
        BindingBuilder<U, Contracts> next(*c_, index_, 0);
        next.SetSource([instance](Container&) { return std::vector<std::shared_ptr<U>>{instance}; },
                       false);
        next.Data().single = true;
        return next;
    }
    // A scene object (a component) that the container does not own.
    template <class U>
    BindingBuilder<U, Contracts> FromInstance(U* sceneObject) {
        static_assert(std::is_base_of_v<Object, U>, "pass plain objects as std::shared_ptr");
        Ref<U> ref(sceneObject);
        BindingBuilder<U, Contracts> next(*c_, index_, 0);
        next.SetSource(
            [ref](Container&) {
                U* p = ref.Get();
                if (!p)
                    throw ResolveException("the bound " + detail::TypeName(typeid(U)) +
                                           " is destroyed");
                return std::vector<std::shared_ptr<U>>{
                    detail::Unowned(p, static_cast<const Object*>(p))};
            },
            false);
        next.Data().single = true;
        return next;
    }
    // factory(Container&) returns std::shared_ptr<U>.
    template <class F>
    auto FromMethod(F factory) {
        using Ptr = std::invoke_result_t<F&, Container&>;
        using U = typename Ptr::element_type;
        BindingBuilder<U, Contracts> next(*c_, index_, 0);
        next.SetSource(
            [factory](Container& c) mutable {
                std::shared_ptr<U> made = factory(c);
                if (!made)
                    throw ResolveException("the factory of " + detail::TypeName(typeid(U)) +
                                           " made nothing");
                return std::vector<std::shared_ptr<U>>{std::move(made)};
            },
            false);
        return next;
    }
    // A run-time copy of the settings asset: loader(name) gives the loaded asset (an
    // optional or a pointer, empty when it could not be loaded).
    template <class F>
    BindingBuilder& FromSettingsAsset(std::string name, F loader) {
        SetSource(
            [name, loader](Container&) mutable {
                auto loaded = loader(name);
                if (!loaded)
                    throw ResolveException("the settings asset '" + name + "' could not be loaded");
                return std::vector<std::shared_ptr<T>>{std::make_shared<T>(*loaded)};
            },
            false);
        return *this;
    }
    // The component on a new instance of the template (root or below), its components
    // injected before they awake.
    BindingBuilder& FromComponentInNewTemplate(Template tmpl) {
        SetSource(
            [tmpl](Container& c) {
                GameObject* go = c.InstantiateTemplate(tmpl);
                T* found = go ? go->GetComponentInChildren<T>(true) : nullptr;
                if (!found)
                    throw ResolveException("the template '" + tmpl.name + "' has no " +
                                           detail::TypeName(typeid(T)));
                return std::vector<std::shared_ptr<T>>{detail::Unowned(found, go)};
            },
            false);
        return *this;
    }
    // The component on the given object (an installer passes its own).
    BindingBuilder& FromComponentOn(GameObject* go) {
        Ref<GameObject> ref(go);
        SetSource(
            [ref](Container&) {
                GameObject* g = ref.Get();
                T* found = g ? g->GetComponent<T>() : nullptr;
                if (!found)
                    throw ResolveException("no " + detail::TypeName(typeid(T)) +
                                           " on the object '" +
                                           (g ? g->name() : std::string("(destroyed)")) + "'");
                return std::vector<std::shared_ptr<T>>{detail::Unowned(found, g)};
            },
            false);
        return *this;
    }
    // Every component in the container's scene that is a T, in hierarchy order.
    BindingBuilder& FromComponentsInHierarchy(bool includeInactive = true) {
        SetSource(
            [includeInactive](Container& c) {
                std::vector<std::shared_ptr<T>> out;
                World::Current().ForEachObject(
                    [&](GameObject* g) {
                        if (c.SceneHandle() != 0 && g->sceneHandle() != c.SceneHandle())
                            return;
                        for (auto& comp : g->components()) {
                            if (comp->IsDestroyRequested())
                                continue;
                            if (T* t = dynamic_cast<T*>(comp.get()))
                                out.push_back(detail::Unowned(t, comp.get()));
                        }
                    },
                    includeInactive);
                return out;
            },
            false);
        return *this;
    }

    BindingBuilder& AsSingle() {
        Data().single = true;
        return *this;
    }
    BindingBuilder& AsTransient() {
        Data().single = false;
        return *this;
    }

  private:
    template <class U, class C>
    friend class BindingBuilder;
    friend class Container;
    BindingBuilder(Container& c, std::size_t index, int) : c_(&c), index_(index) {}

    Container::Binding& Data() { return c_->BindingAt(index_); }

    template <class... Cs>
    static std::vector<std::type_index> ContractTypes(TypeList<Cs...>) {
        return {std::type_index(typeid(Cs))...};
    }

    template <class U>
    void SetNew() {
        SetSource(
            [](Container& c) { return std::vector<std::shared_ptr<U>>{detail::Construct<U>(c)}; },
            true);
    }

    template <class F>
    void SetSource(F source, bool fromNew) {
        Container::Binding& b = Data();
        b.concrete = typeid(T);
        b.contracts = ContractTypes(Contracts{});
        b.fromNew = fromNew;
        b.make = [source](Container& c) mutable {
            std::vector<std::shared_ptr<void>> out;
            for (auto& p : source(c))
                out.push_back(std::shared_ptr<void>(std::move(p)));
            return out;
        };
        b.cast = [](const std::shared_ptr<void>& o) {
            return detail::CastToContracts<T>(o, Contracts{});
        };
    }

    Container* c_;
    std::size_t index_;
};

}  // namespace platform

#include "platform/di/template_factory.h"

namespace platform {

template <class T>
void Container::BindFactory(Template tmpl) {
    std::weak_ptr<Container> self = weak_from_this();
    Bind<TemplateFactory<T>>()
        .FromMethod(
            [self, tmpl](Container&) { return std::make_shared<TemplateFactory<T>>(self, tmpl); })
        .AsSingle();
}

}  // namespace platform

#include "platform/core/log.h"
#include "platform/core/world.h"

namespace platform {

template <class T>
T* TemplateFactory<T>::Create(Transform* parent) {
    std::shared_ptr<Container> c = container_.lock();
    if (!c)
        throw ObjectDisposedException("Container");
    GameObject* go = c->InstantiateTemplate(template_, parent);
    if (!go)
        return nullptr;
    T* made = go->GetComponentInChildren<T>(true);
    if (!made) {
        Log::Errorf("The template '{}' has no {}", template_.name, detail::TypeName(typeid(T)));
        World::Current().Destroy(go);
    }
    return made;
}

}  // namespace platform
