/*
 * Exercises the world's frame loop and what hangs on it: component hooks, deferred destruction,
 * transforms, lookups, scene loading, time, random numbers and service order. Most cases build
 * objects, advance the world with Step or StepSeconds, and compare what happened with an exact
 * expectation. Traced components append "tag.Hook" strings to the vector gTrace points at, which
 * CoreTest aims at its own trace member for the length of a test. Raw object pointers dangle once
 * a destroyed object's frame has ended, so the tests ask a Ref after that point.
 */
#include "platform/core/world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/objects.h"
#include "platform/core/random.h"
#include "platform/testing/test_world.h"

namespace platform {
namespace {

// Null outside a CoreTest body; Log then writes nothing, so components may still run their hooks
// while a world ends.
std::vector<std::string>* gTrace = nullptr;

class Traced : public Component {
  public:
    explicit Traced(std::string tag, int order = 0) : tag_(std::move(tag)), order_(order) {}
    int ExecutionOrder() const override { return order_; }
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void Update() override { Log("Update"); }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }

  private:
    void Log(const char* what) {
        if (gTrace)
            gTrace->push_back(tag_ + "." + what);
    }
    std::string tag_;
    int order_;
};

class CoreTest : public testing::WorldTest {
  protected:
    void SetUp() override { gTrace = &trace; }
    // Members of this class are destroyed before those of its base, so the base's world outlives
    // trace. Clearing the pointer here keeps hooks that run later from writing to a dead vector.
    void TearDown() override { gTrace = nullptr; }
    std::vector<std::string> trace;
};

TEST_F(CoreTest, LifeCycleFollowsExecutionOrderThenCreationOrder) {
    // Holds back Awake until the four components are in place. Without it "late" would awake as
    // soon as it was added, and the sort by execution order would not show.
    world().BeginConstruction();
    auto* go = GameObject::Create("a");
    go->AddComponent<Traced>("late", 10);
    go->AddComponent<Traced>("early", -5);
    go->AddComponent<Traced>("mid1", 0);
    go->AddComponent<Traced>("mid2", 0);
    world().EndConstruction();
    Step();
    // Awake and OnEnable run as a pair per component, while Start, Update and LateUpdate each
    // finish for the whole set before the next begins. The order is -5, 0, 0, 10, and mid1
    // precedes mid2 because it was added first.
    std::vector<std::string> expected = {
        "early.Awake",      "early.OnEnable",  "mid1.Awake",      "mid1.OnEnable",
        "mid2.Awake",       "mid2.OnEnable",   "late.Awake",      "late.OnEnable",
        "early.Start",      "mid1.Start",      "mid2.Start",      "late.Start",
        "early.Update",     "mid1.Update",     "mid2.Update",     "late.Update",
        "early.LateUpdate", "mid1.LateUpdate", "mid2.LateUpdate", "late.LateUpdate"};
    EXPECT_EQ(trace, expected);
}

// One way of switching a component off or on, with the hooks it must cause. act is a plain
// function pointer, so the lambdas given for it cannot capture.
struct ToggleCase {
    const char* name;
    void (*act)(GameObject*, Traced*);
    std::vector<std::string> expected;
};

// CoreTest already brings the test base class, so the parameter comes from WithParamInterface;
// TestWithParam would add a second copy of that base.
class ToggleTest : public CoreTest, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(ToggleTest, EnableAndDisableHooks) {
    auto* go = GameObject::Create("a");
    auto* t = go->AddComponent<Traced>("t");
    Step();
    // Drops the hooks of the first frame, so that the comparison sees what act caused. No Step
    // follows act, which means the hooks must run inside the calls themselves.
    trace.clear();
    GetParam().act(go, t);
    EXPECT_EQ(trace, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Core, ToggleTest,
    ::testing::Values(ToggleCase{"DisableComponent",
                                 [](GameObject*, Traced* t) { t->SetEnabled(false); },
                                 {"t.OnDisable"}},
                      ToggleCase{"DisableTwice",
                                 [](GameObject*, Traced* t) {
                                     t->SetEnabled(false);
                                     // The component is already disabled, so this call must not
                                     // give a second OnDisable.
                                     t->SetEnabled(false);
                                 },
                                 {"t.OnDisable"}},
                      ToggleCase{"DeactivateObject",
                                 [](GameObject* g, Traced*) { g->SetActive(false); },
                                 {"t.OnDisable"}},
                      ToggleCase{"DeactivateThenReactivate",
                                 [](GameObject* g, Traced*) {
                                     g->SetActive(false);
                                     // OnEnable runs again, but Awake does not: it belongs to the
                                     // first activation.
                                     g->SetActive(true);
                                 },
                                 {"t.OnDisable", "t.OnEnable"}},
                      ToggleCase{"DisabledComponentOnReactivatedObject",
                                 [](GameObject* g, Traced* t) {
                                     t->SetEnabled(false);
                                     g->SetActive(false);
                                     // The component's own switch is still off, so reactivating
                                     // the object gives no OnEnable, and the earlier
                                     // SetActive(false) gave no second OnDisable.
                                     g->SetActive(true);
                                 },
                                 {"t.OnDisable"}},
                      ToggleCase{"ParentDeactivated",
                                 [](GameObject* g, Traced*) {
                                     auto* p = GameObject::Create("p");
                                     g->transform()->SetParent(p->transform());
                                     // The object itself is never switched off; losing an active
                                     // parent is enough to disable its components.
                                     p->SetActive(false);
                                 },
                                 {"t.OnDisable"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoreTest, InactiveObjectAwakesOnFirstActivation) {
    auto* go = GameObject::Create("a");
    // Must come before AddComponent: on an active object the component would awake at once, and
    // the empty trace below would fail.
    go->SetActive(false);
    go->AddComponent<Traced>("t");
    EXPECT_TRUE(trace.empty());
    go->SetActive(true);
    EXPECT_EQ(trace, (std::vector<std::string>{"t.Awake", "t.OnEnable"}));
}

// Makes a traced object and asks for its own object's destruction, both from inside its first
// Update, to show when such changes take effect.
class Spawner : public Component {
  public:
    int updates = 0;
    Ref<GameObject> spawned;
    void Update() override {
        ++updates;
        // Limits the spawning to the first call, so a further Update would not add more objects to
        // the trace.
        if (updates == 1) {
            auto* go = GameObject::Create("child");
            go->AddComponent<Traced>("spawned");
            spawned = go;
            Destroy(gameObject());  // destroying the running entry is deferred
        }
    }
};

TEST_F(CoreTest, ObjectsCreatedAndDestroyedDuringUpdateTakeEffectAtDefinedPoints) {
    auto* go = GameObject::Create("spawner");
    auto* s = go->AddComponent<Spawner>();
    // Taken before Step because s dangles once the spawner is gone; the Ref reads empty instead.
    Ref<Spawner> ref(s);
    Step();
    // Created during Update: awake at once, first Update on the next frame.
    EXPECT_EQ(trace, (std::vector<std::string>{"spawned.Awake", "spawned.OnEnable"}));
    EXPECT_FALSE(ref);  // destroyed at the end of that frame
    trace.clear();
    Step();
    // Start comes directly before the first Update, one frame after Awake.
    EXPECT_EQ(trace,
              (std::vector<std::string>{"spawned.Start", "spawned.Update", "spawned.LateUpdate"}));
}

TEST_F(CoreTest, RefReadsEmptyAfterDestroyAtEndOfFrame) {
    auto* go = GameObject::Create("a");
    auto* t = go->AddComponent<Traced>("t");
    // Created under go and never destroyed by name, so childRef going empty shows that destruction
    // takes the whole subtree.
    auto* child = GameObject::Create("child", go->transform());
    Ref<GameObject> goRef(go), childRef(child);
    Ref<Traced> compRef(t);
    Destroy(go);
    EXPECT_TRUE(goRef);  // still there until the end of the frame
    EXPECT_TRUE(go->IsDestroyRequested());
    Step();
    EXPECT_FALSE(goRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(compRef);
    EXPECT_EQ(compRef.Get(), nullptr);
    // OnDestroy is the last hook the component ever records.
    EXPECT_EQ(trace.back(), "t.OnDestroy");
}

TEST_F(CoreTest, DestroyAfterDelayUsesScaledTime) {
    auto* go = GameObject::Create("a");
    Ref<GameObject> ref(go);
    Destroy(go, 0.5f);
    // 0.4 of the 0.5 seconds have passed, so the object is still there; the next step brings the
    // total to 0.6 and it is gone.
    tw.StepSeconds(0.4);
    EXPECT_TRUE(ref);
    tw.StepSeconds(0.2);
    EXPECT_FALSE(ref);
}

TEST_F(CoreTest, AnObjectAskedToGoReadsPendingUntilItIsGoneAndItsChildrenWithIt) {
    auto* parent = GameObject::Create("p");
    auto* child = GameObject::Create("c");
    child->transform()->SetParent(parent->transform(), false);
    auto* other = GameObject::Create("o");
    EXPECT_FALSE(IsDestroyPending(parent));
    // Null is a valid question and reads as not pending.
    EXPECT_FALSE(IsDestroyPending(nullptr));

    // Pending is true from the moment of the request, although the object lives on for another
    // half second.
    Destroy(parent, 0.5f);
    EXPECT_TRUE(IsDestroyPending(parent));
    EXPECT_TRUE(IsDestroyPending(child)) << "a child goes with its parent";
    EXPECT_FALSE(IsDestroyPending(other));
    // 0.3 seconds is short of the 0.5 delay, so child is still a live pointer here. The later step
    // of 0.4 makes 0.7, past the delay, which is why a Ref is taken before it.
    tw.StepSeconds(0.3);
    EXPECT_TRUE(IsDestroyPending(child));

    Destroy(other);
    EXPECT_TRUE(IsDestroyPending(other)) << "asked now, gone at the end of the frame";
    Ref<GameObject> childRef(child);
    tw.StepSeconds(0.4);
    EXPECT_FALSE(childRef);
}

TEST_F(CoreTest, TransformKeepsRotationUnwrappedAndWorldPlacementOnReparent) {
    auto* parent = GameObject::Create("p");
    parent->transform()->SetLocalPosition({10, 0});
    parent->transform()->SetLocalRotation(90);
    parent->transform()->SetLocalScale({2, 2, 1});
    auto* child = GameObject::Create("c");
    child->transform()->SetLocalPosition({10, 5});
    // With true the world position stays (10, 5) and the local one is worked out from it. The
    // offset from the parent is (0, 5); turned back by 90 degrees it is (5, 0), and divided by the
    // scale of 2 it is (2.5, 0).
    child->transform()->SetParent(parent->transform(), true);
    Vector3 p = child->transform()->position();
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.y, 5, 1e-4);
    child->transform()->SetLocalRotation(280);
    // 90 from the parent plus 280 of its own; the sum is not wrapped to 10.
    EXPECT_FLOAT_EQ(child->transform()->rotation(), 370);
    auto* other = GameObject::Create("o");
    // With false the local values are kept as they are, so the (2.5, 0) worked out by the first
    // reparenting can be read back here.
    child->transform()->SetParent(other->transform(), false);
    EXPECT_NEAR(child->transform()->localPosition().x, 2.5f, 1e-4);
    EXPECT_NEAR(child->transform()->localPosition().y, 0, 1e-4);
}

TEST_F(CoreTest, SiblingOrder) {
    auto* p = GameObject::Create("p");
    auto* a = GameObject::Create("a", p->transform());
    auto* b = GameObject::Create("b", p->transform());
    auto* c = GameObject::Create("c", p->transform());
    // The children go from a, b, c to c, a, b.
    c->transform()->SetAsFirstSibling();
    EXPECT_EQ(c->transform()->GetSiblingIndex(), 0);
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
    // Now c, b, a, which puts a at index 2. Moving b to index 0 below then gives b, c, a.
    a->transform()->SetAsLastSibling();
    EXPECT_EQ(p->transform()->GetChild(2), a->transform());
    b->transform()->SetSiblingIndex(0);
    EXPECT_EQ(p->transform()->GetChild(0), b->transform());
}

// Unrelated to Component, so finding a Marked through it shows that lookups match whatever the
// object implements, not just the component class it was added as.
struct IMarker {
    virtual ~IMarker() = default;
};
class Marked : public Component, public IMarker {};

TEST_F(CoreTest, LookupsMatchInterfacesAndRespectActiveState) {
    auto* root = GameObject::Create("root");
    auto* child = GameObject::Create("child", root->transform());
    child->AddComponent<Marked>();
    EXPECT_NE(FindObjectOfType<IMarker>(), nullptr);
    EXPECT_NE(root->GetComponentInChildren<IMarker>(), nullptr);
    EXPECT_NE(child->GetComponentInParent<Transform>(), nullptr);
    // root stays active, yet the plain lookups must now miss the child; passing true brings
    // inactive objects back in.
    child->SetActive(false);
    EXPECT_EQ(FindObjectOfType<IMarker>(), nullptr);
    EXPECT_NE(FindObjectOfType<IMarker>(true), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Marked>(), nullptr);
    EXPECT_EQ(root->GetComponentsInChildren<Marked>(true).size(), 1u);
}

class SceneTest : public CoreTest {
  protected:
    void SetUp() override {
        // Sets gTrace first, so that "main" is traced when its scene is built. A scene's place in
        // the list below is its build index, so Main has index 1.
        CoreTest::SetUp();
        world().Scenes().SetBuildList({
            {"Loading", "Scenes/Loading", [] { GameObject::Create("loading"); }},
            {"Main", "Scenes/Main",
             [] { GameObject::Create("main")->AddComponent<Traced>("main"); }},
            {"Game", "Scenes/Game", [] { GameObject::Create("game"); }},
        });
    }
};

TEST_F(SceneTest, AdditiveLoadAndUnloadWithProgress) {
    auto& sm = world().Scenes();
    // The loop below takes four steps, one more than this, so by its end the load has gone as far
    // as it can without activation.
    sm.SetSimulatedLoadFrames(3);
    std::vector<std::string> loaded;
    Connection onLoaded =
        sm.OnSceneLoaded().Connect([&](Scene s, LoadSceneMode) { loaded.push_back(s.name); });
    auto op = sm.LoadSceneAsync("Scenes/Main", LoadSceneMode::Additive);
    ASSERT_TRUE(op);
    // Set before the first Step, so the load stops at 0.9 and waits instead of finishing.
    op->allowSceneActivation = false;
    std::vector<float> progress;
    for (int i = 0; i < 4; ++i) {
        Step();
        progress.push_back(op->progress);
    }
    EXPECT_FALSE(op->isDone);
    EXPECT_FLOAT_EQ(progress.back(), 0.9f);
    EXPECT_LT(progress.front(), 0.9f);
    op->allowSceneActivation = true;
    // Activation happens in the next step, not in the assignment above. The scene was asked for by
    // path, while the event and the lookups below use its short name.
    Step();
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(loaded, std::vector<std::string>{"Main"});
    Scene main = sm.GetSceneByName("Main");
    ASSERT_TRUE(main.isLoaded());
    EXPECT_EQ(main.buildIndex, 1);
    // An object made by the scene's build function belongs to the scene being loaded.
    EXPECT_EQ(FindObjectByName("main")->scene().buildIndex, 1);

    std::vector<std::string> unloaded;
    Connection onUnloaded =
        sm.OnSceneUnloaded().Connect([&](Scene s) { unloaded.push_back(s.name); });
    auto un = sm.UnloadSceneAsync("Main");
    ASSERT_TRUE(un);
    Step();
    EXPECT_TRUE(un->isDone);
    EXPECT_EQ(unloaded, std::vector<std::string>{"Main"});
    // Looking up an unloaded scene gives an invalid Scene value instead of failing.
    EXPECT_FALSE(sm.GetSceneByName("Main").IsValid());
    EXPECT_EQ(FindObjectByName("main"), nullptr);
    EXPECT_EQ(trace.back(), "main.OnDestroy");
}

TEST_F(SceneTest, SurvivorsOutliveSingleLoad) {
    auto& sm = world().Scenes();
    sm.LoadScene("Loading");
    // The load takes effect in the step, so "loading" can be found only after it.
    Step();
    auto* keep = GameObject::Create("keeper");
    DontDestroyOnLoad(keep);
    Ref<GameObject> keepRef(keep);
    Ref<GameObject> loading(FindObjectByName("loading"));
    sm.LoadScene("Game", LoadSceneMode::Single);
    Step();
    EXPECT_TRUE(keepRef);
    EXPECT_FALSE(loading);
    EXPECT_EQ(sm.GetActiveScene().name, "Game");
    // The keeper is alive but whatever holds it is not counted as a scene.
    EXPECT_EQ(sm.sceneCount(), 1u);
}

TEST_F(SceneTest, UnknownSceneIsAnErrorNotACrash) {
    // A failed request gives a null operation, which callers must test before using it.
    EXPECT_EQ(world().Scenes().LoadSceneAsync("Nope"), nullptr);
    EXPECT_TRUE(tw.LogContains("Nope", LogLevel::Error));
}

TEST_F(CoreTest, TimeScaleZeroStallsScaledTimeOnly) {
    Time::SetTimeScale(0);
    // 30 frames make 0.5 unscaled seconds, 1/60 of a second each. The frame count and both
    // unscaled clocks move on while scaled time stays at 0.
    tw.Step(30);
    EXPECT_FLOAT_EQ(Time::time(), 0);
    EXPECT_NEAR(Time::unscaledTime(), 0.5, 1e-4);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 0.5, 1e-4);
    EXPECT_EQ(Time::frameCount(), 30);
}

TEST(RandomTest, FixedSeedGivesFixedPrefixAndStateRestoreRepeats) {
    testing::TestWorld tw;
    Random::InitState(42);
    std::vector<int> ints;
    for (int i = 0; i < 6; ++i)
        ints.push_back(Random::Range(0, 100));
    Random::InitState(42);
    // Saved before the first draw, so restoring it after six draws rewinds to ints[0].
    auto saved = Random::state();
    std::vector<int> again;
    for (int i = 0; i < 6; ++i)
        again.push_back(Random::Range(0, 100));
    EXPECT_EQ(ints, again);
    Random::SetState(saved);
    EXPECT_EQ(Random::Range(0, 100), ints[0]);
    // The sequence itself is part of the contract: seeded callers depend on it.
    Random::InitState(42);
    std::vector<std::uint32_t> raw;
    for (int i = 0; i < 4; ++i)
        raw.push_back(Random::NextUInt());
    EXPECT_EQ(raw,
              (std::vector<std::uint32_t>{4076870683u, 2922739962u, 1700172395u, 2620808347u}));
}

TEST(RandomTest, RangesStayInBounds) {
    testing::TestWorld tw;
    for (int i = 0; i < 10000; ++i) {
        // The integer form leaves out its upper bound, giving -3 to 3, while the float form below
        // may return 1.5 itself.
        int v = Random::Range(-3, 4);
        EXPECT_GE(v, -3);
        EXPECT_LT(v, 4);
        float f = Random::Range(0.5f, 1.5f);
        EXPECT_GE(f, 0.5f);
        EXPECT_LE(f, 1.5f);
        float u = Random::value();
        EXPECT_GE(u, 0.0f);
        EXPECT_LE(u, 1.0f);
    }
    // An empty integer range gives back the bound instead of failing.
    EXPECT_EQ(Random::Range(5, 5), 5);
}

// OnLateTick uses this without a null test, so it must point at a live vector whenever the world
// steps with an OrderedService in it.
std::vector<std::string>* gPhaseLog = nullptr;

template <int Order, char Tag>
class OrderedService : public WorldService {
  public:
    int PhaseOrder() const override { return Order; }
    void OnLateTick() override { gPhaseLog->push_back(std::string(1, Tag)); }
};

TEST_F(CoreTest, WorldServicesRunInTheirStatedOrderThenInCreationOrder) {
    std::vector<std::string> log;
    gPhaseLog = &log;
    // Made in an order unlike the stated one, as first use would make them.
    world().Service<OrderedService<100, 'd'>>();
    world().Service<OrderedService<0, 'b'>>();
    world().Service<OrderedService<-50, 'a'>>();
    world().Service<OrderedService<0, 'c'>>();
    // Two frames, to show that the order holds from one frame to the next.
    Step(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "d", "a", "b", "c", "d"}));
    // log ends with this test while the services live on in the fixture's world, so no Step may
    // follow.
    gPhaseLog = nullptr;
}

}  // namespace
}  // namespace platform
