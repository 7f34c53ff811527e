/*
 * Checks the dependency container through its public calls: binding kinds and lifetimes,
 * constructor injection, failure messages, life-cycle hooks, sub-containers, installers and scene
 * objects. A test binds first, on the fixture's c or on a fresh container where earlier bindings
 * would interfere, and then resolves and compares pointers, greetings or counts. Helper classes
 * report through Trace into the vector behind gTrace, which the fixture points at its own trace
 * member, so call order is checked by comparing whole traces. Where hooks matter, the order is
 * bind, Build, Step, Dispose.
 */
#include "platform/di/container.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/objects.h"
#include "platform/testing/test_world.h"

namespace platform {
namespace {

// Null except while a ContainerTest runs, which makes Trace a no-op outside one.
std::vector<std::string>* gTrace = nullptr;
void Trace(const std::string& s) {
    if (gTrace)
        gTrace->push_back(s);
}

class IGreeter {
  public:
    virtual ~IGreeter() = default;
    virtual std::string Greet() const = 0;
};
class IFarewell {
  public:
    virtual ~IFarewell() = default;
    virtual std::string Bye() const = 0;
};

// Two separate polymorphic bases, so the IGreeter and IFarewell pointers to one object hold
// different addresses. The Interfaces list names the contracts that BindInterfacesTo binds.
class Greeter : public IGreeter, public IFarewell {
  public:
    using Interfaces = TypeList<IGreeter, IFarewell>;
    std::string Greet() const override { return "hello"; }
    std::string Bye() const override { return "bye"; }
};

class OtherGreeter : public IGreeter {
  public:
    std::string Greet() const override { return "hi"; }
};

// Records its life-cycle calls under its name.
class Service : public IInitializable, public ITickable, public IDisposable {
  public:
    explicit Service(std::string name) : name_(std::move(name)) {}
    void Initialize() override { Trace(name_ + ".Initialize"); }
    void Tick() override { Trace(name_ + ".Tick"); }
    void Dispose() override { Trace(name_ + ".Dispose"); }

  private:
    std::string name_;
};
// The services differ by type because a binding is keyed by type, and each needs a default
// constructor since no Dependencies are declared.
struct ServiceA : Service {
    ServiceA() : Service("A") {}
};
struct ServiceB : Service {
    ServiceB() : Service("B") {}
};
struct ServiceC : Service {
    ServiceC() : Service("C") {}
};

// Dependencies must follow the constructor's parameter order. A plain type arrives as a
// shared_ptr, All as a vector, Optional as a shared_ptr that may be null, and Container as a
// reference.
class Consumer {
  public:
    using Dependencies = Deps<IGreeter, All<IFarewell>, Optional<OtherGreeter>, Container>;
    Consumer(std::shared_ptr<IGreeter> g, std::vector<std::shared_ptr<IFarewell>> all,
             std::shared_ptr<OtherGreeter> missing, Container& c)
        : greeter(std::move(g)),
          farewells(std::move(all)),
          optional(std::move(missing)),
          container(&c) {}
    std::shared_ptr<IGreeter> greeter;
    std::vector<std::shared_ptr<IFarewell>> farewells;
    std::shared_ptr<OtherGreeter> optional;
    // A plain pointer, since the container keeps its single instances and a shared_ptr back to it
    // would form a cycle.
    Container* container;
};

struct Counter {
    // Static, so it outlives a test; SetUp resets it to keep counts independent of test order.
    static inline int made = 0;
    Counter() { ++made; }
};

class ContainerTest : public testing::WorldTest {
  protected:
    void SetUp() override {
        gTrace = &trace;
        Counter::made = 0;
    }
    // Members are destroyed after this, trace before c. Clearing the pointer stops a hook that
    // runs while c goes away from writing into the dead vector.
    void TearDown() override { gTrace = nullptr; }
    std::shared_ptr<Container> c = Container::Create();
    std::vector<std::string> trace;
};

TEST_F(ContainerTest, BindingKindsGiveTheirContracts) {
    c->BindInterfacesTo<Greeter>().AsSingle();
    auto g = c->Resolve<IGreeter>();
    auto f = c->Resolve<IFarewell>();
    // Both pointers are cast down to Greeter first, because the two base pointers would differ
    // even for one object.
    EXPECT_EQ(dynamic_cast<Greeter*>(g.get()), dynamic_cast<Greeter*>(f.get())) << "one instance";
    EXPECT_FALSE(c->HasBinding<Greeter>()) << "by interfaces only, not the class";

    auto sub = Container::Create();
    sub->BindInterfacesAndSelfTo<Greeter>().AsSingle();
    EXPECT_EQ(sub->Resolve<Greeter>().get(),
              dynamic_cast<Greeter*>(sub->Resolve<IGreeter>().get()));

    auto other = Container::Create();
    other->Bind<IGreeter>().To<OtherGreeter>().AsSingle();
    EXPECT_EQ(other->Resolve<IGreeter>()->Greet(), "hi");
    // To picks the class to build but binds only the contract named in Bind, even where that class
    // has others.
    EXPECT_FALSE(other->HasBinding<IFarewell>());
}

class CountedGreeter : public IGreeter {
  public:
    using Interfaces = TypeList<IGreeter>;
    static inline int made = 0;
    CountedGreeter() { ++made; }
    std::string Greet() const override { return "hey"; }
};

// The class and its interface must share one stored instance. Both resolve orders are tried, since
// an instance stored per contract could pass one check and still build a second object.
TEST_F(ContainerTest, ASingleBoundOnceIsOneInstanceWhateverItIsResolvedThroughFirst) {
    for (bool classFirst : {true, false}) {
        SCOPED_TRACE(classFirst ? "class first" : "interface first");
        // The loop runs twice in one test, so the count restarts here and not in SetUp.
        CountedGreeter::made = 0;
        auto container = Container::Create();
        container->BindInterfacesAndSelfTo<CountedGreeter>().AsSingle();
        std::shared_ptr<CountedGreeter> self;
        std::shared_ptr<IGreeter> viaInterface;
        if (classFirst) {
            self = container->Resolve<CountedGreeter>();
            viaInterface = container->Resolve<IGreeter>();
        } else {
            viaInterface = container->Resolve<IGreeter>();
            self = container->Resolve<CountedGreeter>();
        }
        ASSERT_TRUE(self);
        EXPECT_EQ(static_cast<IGreeter*>(self.get()), viaInterface.get());
        EXPECT_EQ(container->Resolve<CountedGreeter>(), self);
        EXPECT_EQ(CountedGreeter::made, 1);
    }
}

TEST_F(ContainerTest, ResolveAllKeepsBindingOrderAndIsEmptyWhenNothingIsBound) {
    EXPECT_TRUE(c->ResolveAll<IGreeter>().empty());
    c->Bind<IGreeter>().To<OtherGreeter>().AsSingle();
    c->BindInterfacesTo<Greeter>().AsSingle();
    // The same class bound again is a separate entry, not merged with the first: OtherGreeter,
    // Greeter, OtherGreeter give "hi", "hello", "hi".
    c->Bind<IGreeter>().To<OtherGreeter>().AsTransient();
    auto all = c->ResolveAll<IGreeter>();
    std::vector<std::string> got;
    for (auto& g : all)
        got.push_back(g->Greet());
    EXPECT_EQ(got, (std::vector<std::string>{"hi", "hello", "hi"}));
}

TEST_F(ContainerTest, TransientGivesANewInstancePerInjection) {
    c->Bind<Counter>().AsTransient();
    auto a = c->Resolve<Counter>();
    auto b = c->Resolve<Counter>();
    EXPECT_NE(a, b);
    auto single = Container::Create();
    single->Bind<Counter>().AsSingle();
    EXPECT_EQ(single->Resolve<Counter>(), single->Resolve<Counter>());
    // Two transient resolves make two objects and the single makes one for both of its resolves: 2
    // + 1 = 3.
    EXPECT_EQ(Counter::made, 3);
}

TEST_F(ContainerTest, DeclaredDependenciesAreInjectedIntoTheConstructor) {
    c->BindInterfacesTo<Greeter>().AsSingle();
    c->Bind<Consumer>().AsSingle();
    auto consumer = c->Resolve<Consumer>();
    EXPECT_EQ(consumer->greeter->Greet(), "hello");
    ASSERT_EQ(consumer->farewells.size(), 1u);
    // Nothing binds OtherGreeter. Optional turns that into null, where a plain dependency would
    // make the resolve throw.
    EXPECT_EQ(consumer->optional, nullptr);
    EXPECT_EQ(consumer->container, c.get());
}

TEST_F(ContainerTest, ExistingInstancesAndFactoryMethods) {
    auto mine = std::make_shared<OtherGreeter>();
    c->Bind<IGreeter>().FromInstance(mine);
    EXPECT_EQ(c->Resolve<IGreeter>().get(), mine.get());
    int calls = 0;
    auto other = Container::Create();
    other->Bind<IGreeter>()
        .FromMethod([&calls](Container&) {
            ++calls;
            return std::make_shared<Greeter>();
        })
        .AsSingle();
    // Both results are dropped at once, so a count of 1 shows that the container itself holds on
    // to the instance.
    other->Resolve<IGreeter>();
    other->Resolve<IGreeter>();
    EXPECT_EQ(calls, 1);
}

struct Settings {
    int volume = 0;
};

// The loader may return a shared_ptr or an optional. Resolving gives a separate object, so writing
// 1 to the copy leaves the stored volume at 7.
TEST_F(ContainerTest, SettingsAssetsAreBoundAsRunTimeCopies) {
    auto stored = std::make_shared<Settings>(Settings{7});
    c->Bind<Settings>()
        .FromSettingsAsset(
            "GameSettings",
            [stored](const std::string& name) { return name == "GameSettings" ? stored : nullptr; })
        .AsSingle();
    auto copy = c->Resolve<Settings>();
    EXPECT_EQ(copy->volume, 7);
    copy->volume = 1;
    EXPECT_EQ(stored->volume, 7) << "the stored asset is untouched";

    auto missing = Container::Create();
    missing->Bind<Settings>()
        .FromSettingsAsset("Nope", [](const std::string&) { return std::optional<Settings>(); })
        .AsSingle();
    // Binding a name that the loader cannot supply succeeds; the failure appears only on resolve.
    EXPECT_THROW(missing->Resolve<Settings>(), ResolveException);
}

// Declared ahead because NeedsA names it in Deps and in a shared_ptr parameter, both of which
// accept an incomplete type.
class NeedsB;
class NeedsA {
  public:
    using Dependencies = Deps<NeedsB>;
    explicit NeedsA(std::shared_ptr<NeedsB>) {}
};
class NeedsB {
  public:
    using Dependencies = Deps<NeedsA>;
    explicit NeedsB(std::shared_ptr<NeedsA>) {}
};

// Each case fills a fresh container, resolves IGreeter and looks for a fragment of the exception
// text, so the rest of the wording may change freely.
TEST_F(ContainerTest, ResolveFailuresAreClear) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table cannot capture anything.
        void (*bind)(Container&);
        const char* message;
    };
    const Case cases[] = {
        {"nothing bound", [](Container&) {}, "nothing is bound"},
        {"several",
         [](Container& c) {
             c.Bind<IGreeter>().To<Greeter>().AsSingle();
             c.Bind<IGreeter>().To<OtherGreeter>().AsSingle();
         },
         "several bindings"},
        {"circular",
         [](Container& c) {
             c.Bind<NeedsA>().AsSingle();
             c.Bind<NeedsB>().AsSingle();
             // The cycle is reached from inside a factory method: IGreeter calls the method, which
             // resolves NeedsA, which needs NeedsB, which needs NeedsA again. Detection therefore
             // has to span nested Resolve calls.
             c.Bind<IGreeter>().FromMethod([](Container& c) {
                 c.Resolve<NeedsA>();
                 return std::make_shared<Greeter>();
             });
         },
         "circular"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        auto box = Container::Create();
        k.bind(*box);
        try {
            box->Resolve<IGreeter>();
            ADD_FAILURE() << "no failure";
        } catch (const ResolveException& e) {
            EXPECT_NE(std::string(e.what()).find(k.message), std::string::npos) << e.what();
        }
        // A failed resolve leaves the container usable, and TryResolve reports an unbound type as
        // null. This holds in the "several" case too, where OtherGreeter is only a target of To
        // and not bound itself.
        EXPECT_EQ(box->TryResolve<OtherGreeter>(), nullptr);
    }
}

TEST_F(ContainerTest, InitializeTickAndDisposeRunInBindingOrder) {
    c->BindInterfacesTo<ServiceB>().AsSingle();
    c->BindInterfacesTo<ServiceA>().AsSingle();
    c->Bind<ServiceC>().AsSingle();  // not under the life-cycle contracts: left alone
    c->BindInterfacesTo<ServiceC>().AsSingle();
    c->Build();
    Step();
    c->Dispose();
    // B comes before A because it was bound first, and Dispose follows the same order, not the
    // reverse. ServiceC is bound twice but appears once per phase, since its class-only binding
    // gets no hooks.
    EXPECT_EQ(trace, (std::vector<std::string>{"B.Initialize", "A.Initialize", "C.Initialize",
                                               "B.Tick", "A.Tick", "C.Tick", "B.Dispose",
                                               "A.Dispose", "C.Dispose"}));
    // ServiceA was bound by its interfaces only, so the disposed state has to be reported ahead of
    // the missing binding.
    EXPECT_THROW(c->Resolve<ServiceA>(), ObjectDisposedException);
}

struct Throwing : IInitializable {
    void Initialize() override { throw std::runtime_error("init broke"); }
};

// The throwing service is bound first, so seeing A.Initialize proves that the run went on past the
// exception.
TEST_F(ContainerTest, AFailingHookIsLoggedAndTheOthersStillRun) {
    c->BindInterfacesTo<Throwing>().AsSingle();
    c->BindInterfacesTo<ServiceA>().AsSingle();
    c->Build();
    EXPECT_TRUE(tw.LogContains("init broke", LogLevel::Error));
    EXPECT_EQ(trace.front(), "A.Initialize");
}

TEST_F(ContainerTest, ASubContainerSeesItsParentAndNotItsSiblings) {
    c->Bind<IGreeter>().To<Greeter>().AsSingle();
    auto left = c->CreateSubContainer();
    auto right = c->CreateSubContainer();
    left->Bind<IFarewell>().To<Greeter>().AsSingle();
    // Falling back to the parent yields the parent's own single instance, not a new one for the
    // child.
    EXPECT_EQ(left->Resolve<IGreeter>(), c->Resolve<IGreeter>());
    EXPECT_TRUE(left->HasBinding<IFarewell>());
    EXPECT_FALSE(right->HasBinding<IFarewell>());
    EXPECT_FALSE(c->HasBinding<IFarewell>());
    EXPECT_EQ(right->TryResolve<IFarewell>(), nullptr);
    right->Bind<IGreeter>().To<OtherGreeter>().AsSingle();
    // Resolve stops at the container's own binding, so the parent's does not make it ambiguous.
    // ResolveAll gathers from both levels and finds two.
    EXPECT_EQ(right->Resolve<IGreeter>()->Greet(), "hi") << "its own binding comes first";
    EXPECT_EQ(right->ResolveAll<IGreeter>().size(), 2u) << "parent's, then its own";
}

class FirstInstaller : public IInstaller {
  public:
    void InstallBindings(Container& c) override {
        Trace("first");
        // Runs to completion before returning, so bindings made by the nested installer are in
        // place for the lines after it. The class may be used ahead of its declaration because
        // member bodies see the whole enclosing class.
        c.Install<SecondInstaller>();
        Trace("first again");
    }
    class SecondInstaller : public IInstaller {
      public:
        void InstallBindings(Container& c) override {
            Trace("second");
            c.Bind<IGreeter>().To<Greeter>().AsSingle();
        }
    };
};

TEST_F(ContainerTest, InstallersRunOtherInstallersInPlace) {
    c->Install<FirstInstaller>();
    EXPECT_EQ(trace, (std::vector<std::string>{"first", "second", "first again"}));
    EXPECT_TRUE(c->HasBinding<IGreeter>());
}

// --- scene things ---

class IColor {
  public:
    virtual ~IColor() = default;
};
class Tinted : public Component, public IColor {};

class Injected : public Component, public IInjectable {
  public:
    void Inject(Container& c) override {
        greeter = c.Resolve<IGreeter>();
        Trace("Inject " + name());
    }
    // The suffix appears only if Inject ran earlier, which lets the trace prove the order.
    void Awake() override { Trace("Awake " + name() + (greeter ? " with greeter" : "")); }
    std::shared_ptr<IGreeter> greeter;
};

// Builds an active root with an inactive child, to show that injection covers both while Awake
// skips the inactive one.
GameObject* BuildInjected() {
    auto* root = GameObject::Create("root");
    root->AddComponent<Injected>();
    auto* child = GameObject::Create("child", root->transform());
    child->AddComponent<Injected>();
    child->SetActive(false);
    return root;
}

TEST_F(ContainerTest, TemplatesAreInjectedBeforeTheyAwake) {
    c->Bind<IGreeter>().To<Greeter>().AsSingle();
    Template tmpl{"Injected", BuildInjected};
    GameObject* go = c->InstantiateTemplate(tmpl);
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(trace,
              (std::vector<std::string>{"Inject root", "Inject child", "Awake root with greeter"}));
    c->BindFactory<Injected>(tmpl);
    trace.clear();
    Injected* made = c->Resolve<TemplateFactory<Injected>>()->Create();
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made->greeter, nullptr);
    // Again two Inject entries and one Awake, counted from the clear above.
    EXPECT_EQ(trace.size(), 3u);
}

class Popup : public Component {};

TEST_F(ContainerTest, SceneComponentBindings) {
    auto* installerObject = GameObject::Create("installer");
    auto* handler = installerObject->AddComponent<Popup>();
    auto* a = GameObject::Create("a")->AddComponent<Tinted>();
    auto* hidden = GameObject::Create("hidden");
    auto* b = hidden->AddComponent<Tinted>();
    hidden->SetActive(false);

    c->Bind<Popup>().FromComponentOn(installerObject).AsSingle();
    // The true argument takes in inactive objects; without it the component on "hidden" would be
    // left out.
    c->Bind<IColor>().FromComponentsInHierarchy(true).AsSingle();
    c->Bind<Tinted>()
        .FromComponentInNewTemplate(Template{"tinted",
                                             [] {
                                                 auto* g = GameObject::Create("fresh");
                                                 g->AddComponent<Tinted>();
                                                 return g;
                                             }})
        .AsSingle();

    EXPECT_EQ(c->Resolve<Popup>().get(), handler);
    // Resolved before Tinted, because the "fresh" object is an IColor as well and a later search
    // could find it as a third.
    auto colors = c->ResolveAll<IColor>();
    ASSERT_EQ(colors.size(), 2u) << "inactive ones included";
    EXPECT_EQ(colors[0].get(), static_cast<IColor*>(a));
    EXPECT_EQ(colors[1].get(), static_cast<IColor*>(b));
    auto fresh = c->Resolve<Tinted>();
    EXPECT_EQ(fresh->name(), "fresh");
    // The template is built once, and the single then keeps returning the same component.
    EXPECT_EQ(c->Resolve<Tinted>(), fresh);
}

}  // namespace
}  // namespace platform
