/*
 * Loads small scenes in a test world and checks which container serves which component, and in
 * what order. Services and clients append to one trace through a global pointer, so a single
 * vector shows injection, awaking, initializing and disposal as one sequence. The fixture
 * registers the application installer and a buildable scene first; its tests then load, step the
 * world and compare the trace and the resolved pointers. The teardown test owns its world, since
 * it has to see that world end.
 */
#include "platform/di/scene_context.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/objects.h"
#include "platform/di/game_object_context.h"
#include "platform/di/project_context.h"
#include "platform/testing/test_world.h"

namespace platform {
namespace {

// Null outside a test, which turns Trace into a no-op; a service disposed after the fixture's
// TearDown then can't write to a destroyed vector.
std::vector<std::string>* gTrace = nullptr;
void Trace(const std::string& s) {
    if (gTrace)
        gTrace->push_back(s);
}

struct AppService : IInitializable, IDisposable {
    // Counts constructions across the whole process, so SetUp zeroes it before each fixture test.
    static inline int made = 0;
    AppService() { ++made; }
    void Initialize() override { Trace("app.Initialize"); }
    void Dispose() override { Trace("app.Dispose"); }
};
struct SceneService : IInitializable, IDisposable {
    void Initialize() override { Trace("scene.Initialize"); }
    void Dispose() override { Trace("scene.Dispose"); }
};
struct ObjectService {};

class AppInstaller : public IInstaller {
  public:
    void InstallBindings(Container& c) override {
        c.BindInterfacesAndSelfTo<AppService>().AsSingle();
    }
};

class SceneInstaller : public Component, public IInstaller {
  public:
    void InstallBindings(Container& c) override {
        c.BindInterfacesAndSelfTo<SceneService>().AsSingle();
    }
};

class ObjectInstaller : public IInstaller {
  public:
    void InstallBindings(Container& c) override { c.Bind<ObjectService>().AsSingle(); }
};

class Client : public Component, public IInjectable {
  public:
    int ExecutionOrder() const override { return -1000; }  // early, still after the context
    void Inject(Container& c) override {
        // Resolve demands the application service. The other two may be unbound where the client
        // stands, as ObjectService is for a client outside the holder, and then stay null.
        app = c.Resolve<AppService>();
        scene = c.TryResolve<SceneService>();
        object = c.TryResolve<ObjectService>();
        Trace("Inject " + name());
    }
    void Awake() override { Trace("Awake " + name()); }
    void Start() override { Trace("Start " + name()); }
    std::shared_ptr<AppService> app;
    std::shared_ptr<SceneService> scene;
    std::shared_ptr<ObjectService> object;
};

void BuildGameScene() {
    // Both root clients are made before any context, yet must be injected before they awake: the
    // order of creation must not decide the order of awaking.
    auto* clientObject = GameObject::Create("client");
    clientObject->AddComponent<Client>();
    auto* hidden = GameObject::Create("hidden");
    hidden->AddComponent<Client>();
    hidden->SetActive(false);
    auto* contextObject = GameObject::Create("context");
    auto* ctx = contextObject->AddComponent<SceneContext>();
    ctx->AddInstaller(contextObject->AddComponent<SceneInstaller>());
    auto* holder = GameObject::Create("holder");
    auto* objectContext = holder->AddComponent<GameObjectContext>();
    objectContext->AddInstaller(std::make_shared<ObjectInstaller>());
    GameObject::Create("part", holder->transform())->AddComponent<Client>();
}

class ContextTest : public testing::WorldTest {
  protected:
    void SetUp() override {
        gTrace = &trace;
        AppService::made = 0;
        ProjectContext::Instance().AddInstaller<AppInstaller>();
        world().Scenes().SetBuildList({SceneDef{"Game", "", BuildGameScene}});
    }
    void TearDown() override { gTrace = nullptr; }
    std::vector<std::string> trace;
};

TEST_F(ContextTest, ALoadedScenesComponentsAreInjectedBeforeTheyAwake) {
    world().Scenes().LoadScene("Game");
    Step(2);
    // SceneContext awakes first (order -32000): it builds the application container, hence
    // app.Initialize at the head, then injects client and hidden. The object context (-31900)
    // injects part, which appears only once. Clients awake at -1000; hidden is inactive, so it
    // neither awakes nor starts. Starts keep the same order, so the scene container initializes
    // before a client starts.
    std::vector<std::string> expected = {"app.Initialize",   "Inject client", "Inject hidden",
                                         "Inject part",      "Awake client",  "Awake part",
                                         "scene.Initialize", "Start client",  "Start part"};
    EXPECT_EQ(trace, expected);
    auto* client = FindObjectByName("client")->GetComponent<Client>();
    EXPECT_NE(client->scene, nullptr);
    EXPECT_EQ(client->object, nullptr) << "the scene does not see the object container";
    auto* part = FindObjectByName("part")->GetComponent<Client>();
    EXPECT_NE(part->object, nullptr);
    EXPECT_EQ(part->scene, client->scene) << "the object container inherits the scene's";
}

TEST_F(ContextTest, TheApplicationContainerOutlivesSceneReloads) {
    world().Scenes().LoadScene("Game");
    Step(2);
    // Holding both pointers keeps the old services allocated, so a new one can't reuse an address
    // and pass for the old.
    auto first = FindObjectByName("client")->GetComponent<Client>()->app;
    auto firstScene = FindObjectByName("client")->GetComponent<Client>()->scene;
    trace.clear();
    world().Scenes().LoadScene("Game");
    Step(2);
    auto* client = FindObjectByName("client")->GetComponent<Client>();
    EXPECT_EQ(client->app, first);
    EXPECT_NE(client->scene, firstScene);
    EXPECT_EQ(AppService::made, 1);
    EXPECT_EQ(trace.front(), "scene.Dispose");
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "app.Initialize"), 0);
}

TEST(ContextTeardown, TheApplicationContainerIsDisposedWithTheWorld) {
    std::vector<std::string> trace;
    gTrace = &trace;
    {
        // The inner scope ends the world while the trace is still alive and attached.
        testing::TestWorld w;
        ProjectContext::Instance().AddInstaller<AppInstaller>();
        ProjectContext::Instance().GetContainer();
    }
    gTrace = nullptr;
    EXPECT_EQ(trace, (std::vector<std::string>{"app.Initialize", "app.Dispose"}));
}

}  // namespace
}  // namespace platform
