#include "game/foundation/scenes/scene_service.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/config/kesto_standard_setup_configs.h"
#include "game/foundation/scenes/i_target_pool.h"
#include "game/foundation/scenes/scene_activation_handler.h"
#include "game/foundation/services/kesto.h"
#include "game/testing/fake_framework_gateway.h"
#include "game/ui/panels/fade_panel_extension.h"
#include "game/ui/panels/loading_panel.h"
#include "game/ui/panels/panel_service.h"
#include "platform/core/game_object.h"
#include "platform/core/object_pool.h"
#include "platform/core/objects.h"
#include "platform/testing/test_world.h"
#include "platform/ui/canvas.h"

namespace game {
namespace {

using testing::FakeAdProvider;
using testing::FakeFrameworkGateway;

constexpr const char* kInitial = "Scenes/Initial";
constexpr const char* kGame = "Scenes/Game";
constexpr const char* kMeta = "Scenes/Meta";
constexpr const char* kLevel = "Scenes/Level";  // comes alive without telling anyone

// A scene with one object named after it, and the activation handler when asked.
platform::SceneDef SceneOf(const char* name, const char* path, bool handler) {
    // The object's name is the scene name plus "Object", so scene "Game" holds an object called
    // "GameObject"; the reload tests look it up by that name.
    return {name, path, [name, handler] {
                platform::GameObject* go =
                    platform::GameObject::Create(std::string(name) + "Object");
                if (handler)
                    go->AddComponent<SceneActivationHandler>();
            }};
}

// A pool that takes its targets back as the gameplay pool does: off, and under itself.
class FakeTargetPool final : public platform::Component, public ITargetPool {
  public:
    std::vector<platform::Ref<platform::GameObject>> targets;
    void CleanupAllTargets() override {
        for (const platform::Ref<platform::GameObject>& target : targets) {
            // A target destroyed in the meantime leaves an empty reference, which is passed over.
            if (!target)
                continue;
            target->SetActive(false);
            // Moving the target under the pool takes it out of the game scene's objects, so it
            // outlives the unload that follows.
            target->transform()->SetParent(transform(), false);
        }
    }
};

class SceneServiceTest : public platform::testing::WorldTest {
  protected:
    void SetUp() override {
        // The paths set here must match those in the build list below, and both must be in place
        // before Start, because the service stacks the initial scene by itself.
        const std::shared_ptr<KestoSettings>& settings = Kesto::Settings();
        settings->initialScene = SceneReference(kInitial);
        settings->gameScene = SceneReference(kGame);
        settings->metaScene = SceneReference(kMeta);
        world().Scenes().SetBuildList({SceneOf("Initial", kInitial, true),
                                       SceneOf("Game", kGame, true), SceneOf("Meta", kMeta, true),
                                       SceneOf("Level", kLevel, false)});
        // The trace listens to the scene manager and not to the service, so it also shows loads
        // and unloads the service did not ask for. The connections are kept in the fixture to last
        // through the test.
        connections.push_back(world().Scenes().OnSceneLoaded().Connect(
            [this](platform::Scene s, platform::LoadSceneMode) {
                trace.push_back("load " + s.name);
            }));
        connections.push_back(world().Scenes().OnSceneUnloaded().Connect(
            [this](platform::Scene s) { trace.push_back("unload " + s.name); }));
        configs = std::make_shared<framework::KestoStandardSetupConfigs>();
    }

    // The main scene's part: the panel canvas with its loading panel, and the service,
    // which stacks the initial scene at once.
    void Start(bool withLoadingPanel = true) {
        world().BeginConstruction();
        platform::GameObject* canvasObject = platform::GameObject::Create("PanelCanvas");
        platform::RectTransform::Of(canvasObject);
        canvasObject->AddComponent<platform::Canvas>();
        canvasObject->AddComponent<PanelService>();
        // Without the panel, loadingPanel stays empty, which PanelUp reads as down.
        if (withLoadingPanel) {
            platform::GameObject* panelObject =
                platform::GameObject::Create("LoadingPanel", canvasObject->transform());
            BasePanelExtension::AddTo<FadePanelExtension>(panelObject);
            loadingPanel = BasePanel::AddTo<LoadingPanel>(panelObject);
        }
        platform::GameObject* services = platform::GameObject::Create("Services");
        service = services->AddComponent<SceneService>();
        // The dependencies go in before EndConstruction, so the service has them when it comes
        // alive and starts its first load.
        service->InjectDependencies({{configs}, gateway});
        targetPool = services->AddComponent<FakeTargetPool>();
        world().EndConstruction();
    }

    // Start, then run until the initial scene is up and the panel is gone again.
    void StartAndSettle() {
        Start();
        tw.StepSeconds(1.5);
        // Drops "load Initial", so a test's expected trace holds only what the test itself causes.
        trace.clear();
    }

    // Showing or shown, and not on its way out.
    bool PanelUp() const {
        // The reference is tested first, so the call is valid without a panel. A panel that is
        // still visible but already fading out counts as down.
        return loadingPanel && (loadingPanel->IsVisible() || loadingPanel->IsAppearing()) &&
               !loadingPanel->IsDisappearing();
    }

    std::vector<std::string> trace;
    std::vector<platform::Connection> connections;
    std::shared_ptr<framework::KestoStandardSetupConfigs> configs;
    std::shared_ptr<FakeFrameworkGateway> gateway = std::make_shared<FakeFrameworkGateway>();
    // Both pointers are null until Start has run; settings on configs and gateway can be changed
    // earlier, since those exist before the service does.
    SceneService* service = nullptr;
    FakeTargetPool* targetPool = nullptr;
    platform::Ref<LoadingPanel> loadingPanel;
};

TEST_F(SceneServiceTest, StartStacksTheInitialSceneBehindTheLoadingPanel) {
    Start();
    // Three frames must pass without a load; after two more the panel is fading in, and the load
    // itself follows behind it.
    Step(3);
    EXPECT_TRUE(trace.empty()) << "nothing loads before the fourth frame";
    Step(2);
    EXPECT_TRUE(loadingPanel->IsAppearing());
    tw.StepSeconds(0.5);
    EXPECT_EQ(trace, std::vector<std::string>{"load Initial"});
    EXPECT_EQ(service->ActiveScenes(), std::vector<std::string>{kInitial});
    // The initial scene carries the activation handler, so this turns true long before any
    // time-out could.
    EXPECT_TRUE(service->IsSceneActivated()) << "the initial scene's handler said so";
    EXPECT_EQ(world().Scenes().GetActiveScene().path, kInitial);
    tw.StepSeconds(0.5);
    EXPECT_FALSE(PanelUp());
}

TEST_F(SceneServiceTest, WithoutALoadingPanelLoadsGoOnAlone) {
    Start(false);
    tw.StepSeconds(0.5);
    EXPECT_EQ(service->ActiveScenes(), std::vector<std::string>{kInitial});
}

// --- the stack's load order ---

struct StackCase {
    const char* name;
    void (*arrange)(SceneService&, platform::SceneManager&);  // run to rest before the act
    void (*act)(SceneService&);
    std::vector<std::string> expectedTrace;
    std::vector<std::string> expectedStack;
    // The text is matched against the log and must occur exactly once; an empty one skips that
    // check.
    const char* expectedMessage;  // or empty
};

void PrintTo(const StackCase& c, std::ostream* os) {
    *os << c.name;
}

void GameAndMeta(SceneService& s, platform::SceneManager&) {
    s.LoadScene(kGame, 0, false);
    // Meta is asked for 0.2 s later, so Game is already in the stack when order 1 is used. Both
    // are up within the 0.5 s the test waits before acting.
    s.WaitUntilAsync(0.2f, [&s] { s.LoadScene(kMeta, 1, false); }).Forget();
}
void GameOnly(SceneService& s, platform::SceneManager&) {
    s.LoadScene(kGame, 0, false);
}
void GameUnloadedBehindTheBack(SceneService& s, platform::SceneManager& scenes) {
    s.LoadScene(kGame, 0, false);
    // The unload goes straight to the scene manager, so the service still lists Game at order 0.
    // The case expects a later load at order 0 to unload nothing and to append Level after that
    // stale entry.
    s.WaitUntilAsync(0.1f, [&scenes] { scenes.UnloadSceneAsync(kGame); }).Forget();
}

// The order is an index into the stack: a load unloads what stands at that index and above, top
// first, then takes the place. With {Game, Meta}, order 0 gives unload Meta, unload Game, load
// Game. An order beyond the end is pulled down to the first free index, so order 3 over {Game}
// puts Level at index 1.
const StackCase kStackCases[] = {
    {"GameOverGameAndMetaUnloadsTopFirst",
     GameAndMeta,
     [](SceneService& s) { s.LoadScene(kGame, 0, false); },
     {"unload Meta", "unload Game", "load Game"},
     {kGame},
     ""},
    {"OrderJustAboveTheTopAppends",
     GameOnly,
     [](SceneService& s) { s.LoadScene(kLevel, 1, false); },
     {"load Level"},
     {kGame, kLevel},
     ""},
    {"OrderFarAboveTheTopTakesTheFirstFree",
     GameOnly,
     [](SceneService& s) { s.LoadScene(kLevel, 3, false); },
     {"load Level"},
     {kGame, kLevel},
     ""},
    {"SceneGoneBehindTheServicesBackIsLeftAlone",
     GameUnloadedBehindTheBack,
     [](SceneService& s) { s.LoadScene(kLevel, 0, false); },
     {"load Level"},
     {kGame, kLevel},
     ""},
    {"EmptyNameClearsTheLevelAndLoadsNothing",
     GameAndMeta,
     [](SceneService& s) { s.LoadScene("", 1, false); },
     {"unload Meta"},
     {kGame},
     " is not a valid scene!"},
    {"SameSceneTwiceInOneFrameLoadsOnce",
     GameOnly,
     [](SceneService& s) {
         s.LoadScene(kLevel, 1, false);
         // The second request comes before a frame has passed, so the service must know the scene
         // as loading from the request on, not from the finished load. It is dropped with one
         // message.
         s.LoadScene(kLevel, 1, false);
     },
     {"load Level"},
     {kGame, kLevel},
     "Scenes/Level is already loading!"},
    {"SameSceneTwiceBehindThePanelLoadsOnce",
     GameOnly,
     [](SceneService& s) {
         // Behind the panel the load starts later than the request, which leaves a longer gap in
         // which the duplicate must still be noticed.
         s.LoadScene(kLevel, 1, true);
         s.LoadScene(kLevel, 1, true);
     },
     {"load Level"},
     {kGame, kLevel},
     "Scenes/Level is already loading!"},
};

class SceneStackTest : public SceneServiceTest, public ::testing::WithParamInterface<StackCase> {};

TEST_P(SceneStackTest, LoadOrder) {
    const StackCase& c = GetParam();
    StartAndSettle();
    c.arrange(*service, world().Scenes());
    tw.StepSeconds(0.5);
    trace.clear();
    // The arranging step may log too; clearing here makes the count below cover the act alone.
    tw.ClearLog();
    c.act(*service);
    // Six seconds outlast the five-second activation time-out, which matters for Level because it
    // has no handler to report it alive.
    tw.StepSeconds(6);
    EXPECT_EQ(trace, c.expectedTrace);
    EXPECT_EQ(service->ActiveScenes(), c.expectedStack);
    if (*c.expectedMessage) {
        EXPECT_EQ(tw.LogCount(c.expectedMessage), 1);
    }
    EXPECT_FALSE(service->IsAnySceneLoading());
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneStackTest, ::testing::ValuesIn(kStackCases),
                         [](const ::testing::TestParamInfo<StackCase>& i) { return i.param.name; });

TEST_F(SceneServiceTest, LoadAndUnloadEventsTellTheGameSceneApart) {
    StartAndSettle();
    std::vector<std::string> events;
    platform::Connection loaded = service->OnSceneLoaded().Connect(
        [&](platform::Scene s) { events.push_back("loaded " + s.name); });
    platform::Connection unloaded = service->OnSceneUnLoaded().Connect(
        [&](platform::Scene s) { events.push_back("unloaded " + s.name); });
    platform::Connection gameLoaded = service->OnGameSceneLoaded().Connect(
        [&](platform::Scene s) { events.push_back("game loaded " + s.name); });
    platform::Connection gameUnloaded = service->OnGameSceneUnLoaded().Connect(
        [&](platform::Scene s) { events.push_back("game unloaded " + s.name); });
    // Order 0 replaces Initial, so its unload is the first event heard. The second load replaces
    // Game with a fresh Game, which raises both game events.
    service->LoadScene(kGame, 0, false);
    tw.StepSeconds(0.2);
    service->LoadScene(kGame, 0, false);
    tw.StepSeconds(0.2);
    // For the game scene the specific event comes before the general one, on load and on unload
    // alike; Initial raises only the general one.
    std::vector<std::string> expected{"unloaded Initial",   "game loaded Game", "loaded Game",
                                      "game unloaded Game", "unloaded Game",    "game loaded Game",
                                      "loaded Game"};
    EXPECT_EQ(events, expected);
}

TEST_F(SceneServiceTest, SceneValidityByPathOrFileName) {
    Start(false);
    struct {
        const char* nameOrPath;
        // A full path or the bare file name is accepted, and the comparison is case-sensitive:
        // "Game" passes, "game" does not.
        bool valid;
    } cases[] = {
        {kGame, true}, {"Game", true}, {"game", false}, {"Scenes/Nothing", false}, {"", false}};
    for (const auto& c : cases)
        EXPECT_EQ(service->IsSceneValid(c.nameOrPath), c.valid) << c.nameOrPath;
}

// --- the reload between runs ---

struct ReloadCase {
    const char* name;
    FakeAdProvider::Answer answer;
    bool switchOn;
    bool showAds;
    bool expectRequest;
    // One entry for each call to the rating: false after an ad was shown, true when one was asked
    // for but not shown. With no request, the rating is not called at all.
    std::vector<bool> expectedRatingCalls;
    bool expectError;
};

void PrintTo(const ReloadCase& c, std::ostream* os) {
    *os << c.name;
}

// Refused, failed and thrown ads all count as not shown, but only the last two log an error. A
// request needs both the config switch and the caller's wish, so turning either off leaves the ad
// and the rating untouched.
const ReloadCase kReloadCases[] = {
    {"InterstitialShown", FakeAdProvider::Answer::Shows, true, true, true, {false}, false},
    {"InterstitialRefused", FakeAdProvider::Answer::Refuses, true, true, true, {true}, false},
    {"InterstitialFails", FakeAdProvider::Answer::Fails, true, true, true, {true}, true},
    {"InterstitialThrows", FakeAdProvider::Answer::Throws, true, true, true, {true}, true},
    {"SwitchOff", FakeAdProvider::Answer::Shows, false, true, false, {}, false},
    {"AdsNotAsked", FakeAdProvider::Answer::Shows, true, false, false, {}, false},
};

class GameSceneReloadTest : public SceneServiceTest,
                            public ::testing::WithParamInterface<ReloadCase> {};

TEST_P(GameSceneReloadTest, ReloadsWhateverTheAdDoes) {
    const ReloadCase& c = GetParam();
    // Config and answer are set before the service is built, so they hold from its first frame.
    configs->data.hasAdOnGameSceneReload = c.switchOn;
    gateway->ad->answer = c.answer;
    StartAndSettle();
    service->LoadScene(kGame, 0, false);
    tw.StepSeconds(0.2);
    // This reference empties once the first Game scene is unloaded, which lets the test tell the
    // old object from the new one of the same name.
    platform::Ref<platform::GameObject> before = platform::FindObjectByName("GameObject");
    // A target out of the pool, playing in the game scene.
    platform::Ref<platform::GameObject> target = platform::GameObject::Create("Target");
    targetPool->targets.push_back(target);
    // Cleared after Game is up, so the trace must show exactly one unload and one load for the
    // reload.
    trace.clear();

    service->LoadGameScene(c.showAds);
    tw.StepSeconds(1.5);

    ASSERT_TRUE(target) << "pooled targets are taken back before the game scene goes";
    EXPECT_FALSE(target->activeSelf());
    EXPECT_EQ(target->transform()->parent(), targetPool->transform());

    ASSERT_EQ(gateway->ad->requests.size(), c.expectRequest ? 1u : 0u);
    if (c.expectRequest) {
        EXPECT_EQ(gateway->ad->requests[0].placement, "LevelStartInterstitial.GameSceneReload");
        EXPECT_TRUE(gateway->ad->requests[0].shouldCheckRating);
    }
    EXPECT_EQ(gateway->rating->calls, c.expectedRatingCalls);
    EXPECT_EQ(tw.LogContains("counted as no ad shown", platform::LogLevel::Error), c.expectError);
    EXPECT_EQ(trace, (std::vector<std::string>{"unload Game", "load Game"}));
    EXPECT_FALSE(before) << "the old game scene's objects are gone";
    // The name is found again although the old reference is empty, so the object belongs to the
    // newly loaded scene.
    EXPECT_NE(platform::FindObjectByName("GameObject"), nullptr);
    EXPECT_EQ(service->ActiveScenes(), std::vector<std::string>{kGame});
    EXPECT_FALSE(PanelUp());
}

INSTANTIATE_TEST_SUITE_P(Scenes, GameSceneReloadTest, ::testing::ValuesIn(kReloadCases),
                         [](const ::testing::TestParamInfo<ReloadCase>& i) {
                             return i.param.name;
                         });

TEST_F(SceneServiceTest, ReloadWaitsForTheInterstitialToClose) {
    // A pending answer keeps the ad open until the test completes it, so the wait can be made as
    // long as needed.
    gateway->ad->answer = FakeAdProvider::Answer::Pending;
    StartAndSettle();
    service->LoadGameScene(true);
    // Three seconds without a trace entry show that the old scene is not even unloaded while the
    // ad is open.
    tw.StepSeconds(3);
    EXPECT_TRUE(trace.empty());
    // True stands for an ad that was shown, hence the single false in the rating calls below.
    gateway->ad->pending.TrySetResult(true);
    tw.StepSeconds(1.5);
    EXPECT_EQ(gateway->rating->calls, std::vector<bool>{false});
    EXPECT_EQ(trace, (std::vector<std::string>{"unload Initial", "load Game"}));
}

TEST_F(SceneServiceTest, RatingThatThrowsDoesNotStopTheReload) {
    // The exception must end up as a logged error, and the load after it must still run to its
    // end.
    gateway->rating->throws = true;
    StartAndSettle();
    service->LoadGameScene(true);
    tw.StepSeconds(1.5);
    EXPECT_TRUE(tw.LogContains("rating chance", platform::LogLevel::Error));
    EXPECT_EQ(service->ActiveScenes(), std::vector<std::string>{kGame});
}

TEST_F(SceneServiceTest, MetaWithGameSceneDespawnsThePoolAndKeepsTheFlag) {
    StartAndSettle();
    platform::Template piece{"Piece", [] { return platform::GameObject::Create("Piece"); }};
    platform::GameObject* spawned = platform::ObjectPool::Current().Spawn(piece);
    ASSERT_TRUE(platform::ObjectPool::Current().IsSpawned(spawned));

    service->LoadMetaScene(true);
    // Checked without stepping a frame: the pool has to be emptied within the call, ahead of the
    // reload.
    EXPECT_EQ(platform::ObjectPool::Current().SpawnedCount(), 0u);
    EXPECT_TRUE(gateway->ad->requests.empty()) << "the meta path reloads without ads";
    tw.StepSeconds(1.5);
    // Only Game is up at this point. The flag records that Meta is still wanted, and it is left
    // for others to read.
    EXPECT_TRUE(service->ShouldLoadMetaScene());
    EXPECT_EQ(service->ActiveScenes(), std::vector<std::string>{kGame});

    // With false, Meta is stacked over the Game already there, without a reload. The flag stays
    // true, as this call does not reset it.
    service->LoadMetaScene(false);
    tw.StepSeconds(1.5);
    EXPECT_EQ(service->ActiveScenes(), (std::vector<std::string>{kGame, kMeta}));
    EXPECT_TRUE(service->ShouldLoadMetaScene());
}

// --- activation time-outs ---

TEST_F(SceneServiceTest, SceneThatNeverSaysItIsAliveLiftsThePanelAfterFiveSeconds) {
    StartAndSettle();
    service->LoadScene(kLevel, 1, true);
    // At 4.5 s the five-second limit has not passed and the panel must still cover; at 6 s it has,
    // with time for the fade.
    tw.StepSeconds(4.5);
    EXPECT_TRUE(PanelUp());
    tw.StepSeconds(1.5);
    EXPECT_FALSE(PanelUp());
    EXPECT_EQ(service->ActiveScenes(), (std::vector<std::string>{kInitial, kLevel}));
}

TEST_F(SceneServiceTest, TimeOutOfAnEarlierLoadDoesNotEndALaterOne) {
    StartAndSettle();  // the initial load's timer runs until about 5 s after it began
    service->LoadScene(kLevel, 1, true);
    // The first 1.5 s went by in StartAndSettle, so this point is 5.9 s after the start but only
    // 4.4 s into the Level load. The old timer has run out, the new one has not.
    tw.StepSeconds(4.4);  // past the initial load's time-out
    EXPECT_TRUE(PanelUp()) << "only this load's own time-out lifts the panel";
    EXPECT_FALSE(service->IsSceneActivated());
    tw.StepSeconds(2.0);
    EXPECT_FALSE(PanelUp());
    // The time-out marks the scene as activated, although no handler ever reported it.
    EXPECT_TRUE(service->IsSceneActivated());
}

// --- loads that overlap behind the panel ---

class OverlappingLoadsTest;

// The class is only declared ahead here, because the case holds a function that takes it by
// reference while the class itself needs the case as its parameter.
struct OverlapCase {
    const char* name;
    void (*act)(OverlappingLoadsTest&);
    std::vector<std::string> expectedStack;
};

void PrintTo(const OverlapCase& c, std::ostream* os) {
    *os << c.name;
}

class OverlappingLoadsTest : public SceneServiceTest,
                             public ::testing::WithParamInterface<OverlapCase> {
  public:
    // Steps until the loading panel is on its way out (bounded).
    void StepUntilThePanelHides() {
        // The limit of 1000 steps turns a panel that never hides into a failed assertion instead
        // of an endless loop.
        for (int i = 0; i < 1000 && !loadingPanel->IsDisappearing(); ++i)
            Step();
        ASSERT_TRUE(loadingPanel->IsDisappearing());
    }
    // The scenarios are free functions and cannot reach the fixture's protected members, so these
    // accessors open up what they need.
    SceneService& Service() { return *service; }
    LoadingPanel& Panel() { return *loadingPanel; }
    platform::testing::TestWorld& World() { return tw; }
};

void HiddenWhileItAppears(OverlappingLoadsTest& t) {
    t.Service().LoadScene(kMeta, 1, true);
    t.World().StepSeconds(0.1);
    ASSERT_TRUE(t.Panel().IsAppearing());
    // The panel is sent away before it has fully appeared. The load waiting behind it must still
    // take place, and with the panel covering it.
    t.Panel().Disappear();
}
void SecondWhileTheFirstShows(OverlappingLoadsTest& t) {
    t.Service().LoadScene(kGame, 1, true);
    t.World().StepSeconds(0.1);
    // The second request arrives 0.1 s after the first, so the two share one showing of the panel
    // and must both end up in the stack, in order.
    t.Service().LoadScene(kMeta, 2, true);
}
void SecondWhileTheFirstHides(OverlappingLoadsTest& t) {
    t.Service().LoadScene(kGame, 1, true);
    t.StepUntilThePanelHides();
    // The panel is already leaving when this load comes, so it has to return before Meta loads.
    t.Service().LoadScene(kMeta, 2, true);
}
void ThirdAfterTheFirstHidWithTheSecondPending(OverlappingLoadsTest& t) {
    t.Service().LoadScene(kGame, 1, true);
    t.StepUntilThePanelHides();
    t.Service().LoadScene(kLevel, 2, true);  // never says it is alive: pending to its time-out
    t.World().StepSeconds(1);
    // Level has been requested a second earlier and is still waiting for its time-out, so the
    // panel serves an older load when Meta joins.
    t.Service().LoadScene(kMeta, 3, true);
}

const OverlapCase kOverlapCases[] = {
    {"HiddenWhileItAppears", HiddenWhileItAppears, {kInitial, kMeta}},
    {"SecondWhileTheFirstShows", SecondWhileTheFirstShows, {kInitial, kGame, kMeta}},
    {"SecondWhileTheFirstHides", SecondWhileTheFirstHides, {kInitial, kGame, kMeta}},
    {"ThirdAfterTheFirstHidWithTheSecondPending",
     ThirdAfterTheFirstHidWithTheSecondPending,
     {kInitial, kGame, kLevel, kMeta}},
};

TEST_P(OverlappingLoadsTest, EveryLoadEndsAndThePanelGoesAtLast) {
    StartAndSettle();
    std::vector<std::string> loadedUncovered;
    platform::Connection onLoaded =
        world().Scenes().OnSceneLoaded().Connect([&](platform::Scene s, platform::LoadSceneMode) {
            // Collects scenes that finished loading while the panel was down or fading out; the
            // player would have seen those appear.
            if (!PanelUp())
                loadedUncovered.push_back(s.name);
        });
    GetParam().act(*this);
    // Eight seconds cover the longest case, where Level needs its full five-second time-out.
    tw.StepSeconds(8);
    EXPECT_EQ(service->ActiveScenes(), GetParam().expectedStack);
    // The message is evaluated only when the check fails, and then the list has a first element to
    // read.
    EXPECT_TRUE(loadedUncovered.empty()) << "loaded with the panel down: " << loadedUncovered[0];
    EXPECT_FALSE(service->IsAnySceneLoading());
    EXPECT_FALSE(PanelUp());
    // PanelUp is already false during the fade-out, so this also requires that the fade has
    // finished.
    EXPECT_FALSE(loadingPanel->IsVisible());
}

INSTANTIATE_TEST_SUITE_P(Scenes, OverlappingLoadsTest, ::testing::ValuesIn(kOverlapCases),
                         [](const ::testing::TestParamInfo<OverlapCase>& i) {
                             return i.param.name;
                         });

TEST_F(SceneServiceTest, AfterItsEndALoadReachesNothingOfTheService) {
    StartAndSettle();
    int heard = 0;
    platform::Connection heardLoaded =
        service->OnSceneLoaded().Connect([&](platform::Scene) { ++heard; });
    platform::Connection heardUnloaded =
        service->OnSceneUnLoaded().Connect([&](platform::Scene) { ++heard; });
    // The load bypasses the service, yet its event is heard once: the service passes on what the
    // scene manager reports, whoever started it.
    world().Scenes().LoadSceneAsync(kMeta, platform::LoadSceneMode::Additive);
    tw.StepSeconds(0.5);
    ASSERT_EQ(heard, 1) << "heard while it runs";
    // From here on one load and one unload happen in the world, and the count must stay at 1
    // because the service no longer listens.
    service->DeInitialize();
    world().Scenes().LoadSceneAsync(kGame, platform::LoadSceneMode::Additive);
    world().Scenes().UnloadSceneAsync(kMeta);
    tw.StepSeconds(0.5);
    EXPECT_EQ(heard, 1);
}

TEST_F(SceneServiceTest, WaitUntilAsyncCallsBackOnlyWhileTheServiceLives) {
    Start(false);
    int calls = 0;
    service->WaitUntilAsync(1, [&] { ++calls; }).Forget();
    service->WaitUntilAsync(2, [&] { ++calls; }).Forget();
    // 1.2 s lies between the two delays, so only the first callback has run when the service is
    // destroyed.
    tw.StepSeconds(1.2);
    EXPECT_EQ(calls, 1);
    platform::Destroy(service->gameObject());
    // Brings the clock to 3.2 s, past the second delay; its callback must not come any more.
    tw.StepSeconds(2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(tw.LogContains("", platform::LogLevel::Error));
}

}  // namespace
}  // namespace game
