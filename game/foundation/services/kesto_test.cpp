/*
 * Checks, inside a test world, how services are registered and started, how config records reach
 * them, how settings are read, and how singleton components come and go. Several tests create
 * components between BeginConstruction and EndConstruction, which leaves a gap in which a
 * component exists but its creation hook has not run, so a lookup can reach it early. Checks that
 * follow a Destroy are made after Step. The settings tests point the resource lookup at a
 * temporary directory, and the small service and component classes count their own starts so that
 * a repeated start shows up as 2.
 */
#include "game/foundation/services/kesto.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "framework/config/kesto_standard_setup_configs.h"
#include "game/foundation/player/data_service.h"
#include "game/foundation/player/score_service.h"
#include "game/foundation/services/base_service.h"
#include "game/foundation/services/core_services.h"
#include "game/foundation/services/singleton_component.h"
#include "game/testing/fake_level_list_record.h"
#include "platform/core/objects.h"
#include "platform/di/container.h"
#include "platform/di/scene_context.h"
#include "platform/di/signal_bus.h"
#include "platform/storage/resources.h"
#include "platform/testing/test_world.h"

namespace game {
namespace {

using platform::testing::TempDir;

// AlphaService holds a Ref to this type, so the name is needed here; AlphaService::Initialize is
// defined further down, where BetaService is complete and its counter can be read.
class BetaService;

// Looks up BetaService from its own Initialize.
class AlphaService final : public BaseService<AlphaService> {
  public:
    // Brings this service alive ahead of BetaService although BetaService is added first, so its
    // Initialize looks up a service that has not started.
    int ExecutionOrder() const override { return -99; }
    void Initialize() override;
    void DeInitialize() override { ++deInitCount; }
    int initCount = 0;
    int deInitCount = 0;
    // Stays -1 when the lookup finds nothing, reads 0 when it hands out an unstarted service and 1
    // when the service was started first.
    int betaInitCountSeen = -1;
    platform::Ref<BetaService> beta;
};

// Looks back up AlphaService from its Initialize, closing the cycle.
class BetaService final : public BaseService<BetaService> {
  public:
    // Counts before looking up, so AlphaService reads 1 as soon as the nested start returns.
    void Initialize() override {
        ++initCount;
        alpha = Kesto::GetService<AlphaService>();
    }
    int initCount = 0;
    platform::Ref<AlphaService> alpha;
};

// Runs the cycle: initCount becomes 1, the lookup starts BetaService, whose own lookup gets this
// already registered service back without a second start, and then betaInitCountSeen is read as 1.
void AlphaService::Initialize() {
    ++initCount;
    beta = Kesto::GetService<BetaService>();
    if (beta)
        betaInitCountSeen = beta->initCount;
}

class KestoTest : public platform::testing::WorldTest {
  protected:
    // Puts both services on one object; the pointers stay null until this is called and must not
    // be used once that object is destroyed.
    platform::GameObject* BuildPair() {
        world().BeginConstruction();
        auto* go = platform::GameObject::Create("Services");
        beta = go->AddComponent<BetaService>();  // created first, comes alive later by order
        alpha = go->AddComponent<AlphaService>();
        // The creation hooks run here, so both services have been started when this returns.
        world().EndConstruction();
        return go;
    }
    AlphaService* alpha = nullptr;
    BetaService* beta = nullptr;
};

TEST_F(KestoTest, LookupFromInitializeStartsTheTargetOnceAndTheCycleEnds) {
    BuildPair();
    // A value of 2 would mean that BetaService's lookup had started this service again.
    ASSERT_EQ(alpha->initCount, 1);
    EXPECT_EQ(beta->initCount, 1) << "the later creation hook must not start it again";
    EXPECT_EQ(alpha->betaInitCountSeen, 1) << "the lookup hands out a started service";
    EXPECT_EQ(alpha->beta.Get(), beta);
    EXPECT_EQ(beta->alpha.Get(), alpha) << "the lookup back finds the registered service";
    EXPECT_EQ(Kesto::GetService<AlphaService>().Get(), alpha);
}

TEST_F(KestoTest, ServiceNotAliveYetIsNotRegisteredButIsFoundAndStarted) {
    world().BeginConstruction();
    auto* go = platform::GameObject::Create("Pending");
    auto* score = go->AddComponent<ScoreService>();
    // HasService only reports what is registered, while GetService below searches and starts.
    // These checks must therefore come before the first GetService.
    EXPECT_FALSE(Kesto::HasService<ScoreService>());
    EXPECT_FALSE(score->IsInitialized());
    EXPECT_EQ(Kesto::GetService<ScoreService>().Get(), score);
    EXPECT_TRUE(Kesto::HasService<ScoreService>());
    EXPECT_TRUE(score->IsInitialized());
    world().EndConstruction();
}

TEST_F(KestoTest, LookupOfAMissingServiceIsEmptyAndSaysSo) {
    EXPECT_FALSE(Kesto::GetService<ScoreService>());
    EXPECT_TRUE(tw.LogContains("There is no service like : game::ScoreService"));

    // The object is made inactive before the component is added, so the service is at no time on
    // an active object.
    auto* hidden = platform::GameObject::Create("Hidden");
    hidden->SetActive(false);
    hidden->AddComponent<ScoreService>();
    EXPECT_FALSE(Kesto::GetService<ScoreService>()) << "an inactive object's service is not found";
}

TEST_F(KestoTest, TwoComponentsOfOneTypeGiveOneRegistrationAndTheRefusedOneCannotRemoveIt) {
    // The first to come alive takes the registration. The second is refused with one log line but
    // is still initialised, which is why both report IsInitialized.
    auto* first = platform::GameObject::Create("First")->AddComponent<ScoreService>();
    auto* second = platform::GameObject::Create("Second")->AddComponent<ScoreService>();
    EXPECT_TRUE(first->IsInitialized());
    EXPECT_TRUE(second->IsInitialized());
    EXPECT_EQ(tw.LogCount("game::ScoreService service is already registered."), 1);
    EXPECT_EQ(Kesto::GetService<ScoreService>().Get(), first);

    platform::Destroy(second->gameObject());
    Step();
    EXPECT_EQ(Kesto::GetService<ScoreService>().Get(), first)
        << "destroying the refused duplicate leaves the live service reachable";

    // The handle is taken while the service lives and does not keep it alive, so it can be tested
    // for emptiness after the destruction.
    platform::Ref<ScoreService> handle = Kesto::GetService<ScoreService>();
    platform::Destroy(first->gameObject());
    Step();
    EXPECT_FALSE(handle) << "a handle reads empty once its service is gone";
    EXPECT_FALSE(Kesto::HasService<ScoreService>());
}

TEST_F(KestoTest, DestroyingTheObjectEmptiesItsEntries) {
    BuildPair();
    // Both services share this object, so a single Destroy has to clear two registry entries.
    platform::Destroy(alpha->gameObject());
    Step();
    EXPECT_FALSE(Kesto::HasService<AlphaService>());
    EXPECT_FALSE(Kesto::HasService<BetaService>());
}

TEST_F(KestoTest, TheCoreServicesObjectHoldsTheDataAndScoreServices) {
    auto levelList = std::make_shared<testing::FakeLevelListRecord>();
    // Set on the record before the services are built; the last check reads it back through
    // DataService, which shows that the record reached the service.
    levelList->classicEndlessDefault = true;
    platform::GameObject* go = BuildCoreServices(testing::WithRecords({levelList}));
    EXPECT_EQ(go->name(), "Services");
    ASSERT_TRUE(Kesto::HasService<DataService>());
    ASSERT_TRUE(Kesto::HasService<ScoreService>());
    EXPECT_TRUE(Kesto::GetService<DataService>()->IsClassicEndlessEnabled())
        << "dependencies are in place before the service starts";
}

// --- injection from the scene's context ---

class RecordInstaller final : public platform::IInstaller {
  public:
    // Shares ownership of the record, so the test can compare the pointer it kept with the one a
    // service returns.
    explicit RecordInstaller(std::shared_ptr<testing::FakeLevelListRecord> record)
        : record_(std::move(record)) {}
    // As the config installer binds every record: under its class and VantixConfig.
    void InstallBindings(platform::Container& c) override {
        // Both keys lead to the same instance. ServiceInjection gathers records through
        // VantixConfig alone, so a record bound only under its own class would not reach the
        // services.
        c.Bind<testing::FakeLevelListRecord, framework::VantixConfig>().FromInstance(record_);
    }

  private:
    std::shared_ptr<testing::FakeLevelListRecord> record_;
};

TEST_F(KestoTest, TheSceneContextInjectsRecordsBeforeInitialize) {
    auto levelList = std::make_shared<testing::FakeLevelListRecord>();
    levelList->classicEndlessDefault = true;
    // The context and the services are built in one construction phase and sit on separate
    // objects, so injection has to reach across the scene before the services start.
    world().BeginConstruction();
    auto* contextObject = platform::GameObject::Create("Context");
    auto* context = contextObject->AddComponent<platform::SceneContext>();
    context->AddInstaller<RecordInstaller>(levelList);
    auto* data = platform::GameObject::Create("Services")->AddComponent<DataService>();
    auto* score = platform::GameObject::Create("Score")->AddComponent<ScoreService>();
    world().EndConstruction();

    ASSERT_TRUE(data->IsInitialized());
    EXPECT_TRUE(data->IsClassicEndlessEnabled());
    // RecordInstaller binds nothing under ILevelListSource, so this succeeds only because a record
    // is matched by the interfaces it implements.
    EXPECT_EQ(score->Config<ILevelListSource>(), levelList) << "looked up by an interface";
    EXPECT_EQ(score->Config<testing::FakeLevelListRecord>(), levelList) << "and by its class";
    EXPECT_FALSE(score->Config<framework::KestoStandardSetupConfigs>()) << "not bound: empty";
}

// --- settings ---

class SettingsTest : public KestoTest {
  protected:
    // The override is set through a static call and would outlast the test. This body runs before
    // the assets member is destroyed, so the lookup stops pointing at the directory before it
    // goes.
    ~SettingsTest() override { platform::Resources::SetDirectoryOverride({}); }
    void UseAsset(const std::string& text) {
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the directory is switched.
        std::ofstream(assets.File("KestoSettings.json")) << text;
        platform::Resources::SetDirectoryOverride(assets.path());
    }
    TempDir assets;
};

// A section a feature would declare: a list of numbers.
struct NumbersSection {
    static constexpr const char* kKey = "numbers";
    // The default differs from an empty list, so a test can tell a section that fell back to its
    // defaults from one that was read as [].
    std::vector<int> numbers = {-1};
    // Changes out only after the whole section has passed: [1, "two"] fails at its second element,
    // sets error and leaves {-1} in place, while [] passes and gives an empty list.
    static bool Read(const nlohmann::json& section, NumbersSection& out, std::string& error) {
        // The array test must come first. A plain number such as 7 iterates as one element, would
        // pass the integer check and would then throw in the conversion to a vector.
        if (!section.is_array() ||
            !std::all_of(section.begin(), section.end(),
                         [](const nlohmann::json& n) { return n.is_number_integer(); })) {
            error = "not a list of numbers";
            return false;
        }
        out.numbers = section.get<std::vector<int>>();
        return true;
    }
};

TEST_F(SettingsTest, TheShippedAssetReadsWithItsScenes) {
    // No override is set in this test, so the settings come from the regular resource directory.
    const auto& s = Kesto::Settings();
    EXPECT_EQ(s->GameScene().SceneName(), "Game");
    EXPECT_FALSE(s->MainScene().ScenePath().empty());
    EXPECT_FALSE(tw.LogContains("KestoSettings", platform::LogLevel::Error));
    EXPECT_FALSE(tw.LogContains("KestoSettings", platform::LogLevel::Warning));
}

TEST_F(SettingsTest, SettingsAreOneCachedCopyThatNeverTouchesTheAsset) {
    UseAsset(R"({"loadingSprite": "spin", "gameScene": {"m_ScenePath": "Scenes/Run.scene"},
                 "numbers": [4, 5]})");
    std::shared_ptr<KestoSettings> s = Kesto::Settings();
    EXPECT_EQ(Kesto::Settings(), s) << "cached";
    // The scene name is the last part of the path without its extension: "Scenes/Run.scene" gives
    // "Run".
    EXPECT_EQ(s->GameScene().SceneName(), "Run");

    // Changes the cached copy only; the fresh Load that follows reads the asset again and still
    // finds "spin".
    s->loadingSprite = "changed at run time";
    EXPECT_EQ(KestoSettings::Load()->LoadingSprite(), "spin");

    NumbersSection& numbers = s->Section<NumbersSection>();
    EXPECT_EQ(numbers.numbers, (std::vector<int>{4, 5}));
    // The cached section now holds 4, 5 and 6, while a fresh Load below still counts 2 numbers.
    numbers.numbers.push_back(6);
    EXPECT_EQ(&Kesto::Settings()->Section<NumbersSection>(), &numbers)
        << "a section is read once and kept by reference";
    EXPECT_EQ(KestoSettings::Load()->Section<NumbersSection>().numbers.size(), 2u);

    auto* score = platform::GameObject::Create("Score")->AddComponent<ScoreService>();
    EXPECT_EQ(score->Settings(), s) << "a service caches the registry's copy";
}

TEST_F(SettingsTest, AMissingOrUnreadableAssetIsAnErrorAndGivesEmptySettings) {
    // The pass that writes no file has to come before the others, because UseAsset leaves
    // KestoSettings.json in the directory that all passes share.
    for (const char* text : {"", R"({"mainScene": "x"})", R"([1, 2])"}) {
        SCOPED_TRACE(text);
        // Drops the messages of the previous pass, whose error would otherwise satisfy the last
        // check.
        tw.ClearLog();
        if (*text)
            UseAsset(text);
        else
            platform::Resources::SetDirectoryOverride(assets.path());
        std::shared_ptr<KestoSettings> s = KestoSettings::Load();
        ASSERT_TRUE(s);
        EXPECT_TRUE(s->MainScene().ScenePath().empty());
        EXPECT_EQ(s->Section<NumbersSection>().numbers, std::vector<int>{-1});
        EXPECT_TRUE(tw.LogContains("KestoSettings", platform::LogLevel::Error));
    }
}

TEST_F(SettingsTest, AnAbsentOrUnreadableSectionGivesItsDefaultsAndOnlyAnUnreadableOneIsAnError) {
    struct Case {
        const char* asset;
        bool error;
    };
    // An absent section and an explicit null both count as not given and log nothing; a value of
    // the wrong kind, or a list with one wrong element, is reported.
    for (const Case& c :
         {Case{R"({"gameScene": {"m_ScenePath": "A/Run.scene"}})", false},
          Case{R"({"gameScene": {"m_ScenePath": "A/Run.scene"}, "numbers": null})", false},
          Case{R"({"gameScene": {"m_ScenePath": "A/Run.scene"}, "numbers": 7})", true},
          Case{R"({"gameScene": {"m_ScenePath": "A/Run.scene"},
                                   "numbers": [1, "two"]})",
               true}}) {
        SCOPED_TRACE(c.asset);
        tw.ClearLog();
        UseAsset(c.asset);
        std::shared_ptr<KestoSettings> s = KestoSettings::Load();
        EXPECT_EQ(s->GameScene().SceneName(), "Run") << "the rest of the asset stays";
        // Load is not told about NumbersSection, so it is this call that reads the section and may
        // log. The log check has to come after it.
        EXPECT_EQ(s->Section<NumbersSection>().numbers, std::vector<int>{-1});
        EXPECT_EQ(tw.LogContains("\"numbers\"", platform::LogLevel::Error), c.error);
    }
}

// --- singleton components ---

class Tracker final : public SingletonComponent<Tracker> {
  public:
    int initCount = 0;
    int deInitCount = 0;

  protected:
    void Init() override { ++initCount; }
    void DeInit() override { ++deInitCount; }
};

class SingletonTest : public platform::testing::WorldTest {};

TEST_F(SingletonTest, InstanceCreatesExactlyOneNamedObject) {
    // Taken before the first Instance call, so the object created by that call is the single one
    // added.
    std::size_t before = world().ObjectCount();
    platform::Ref<Tracker> first = Tracker::Instance();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->gameObject()->name(), "Tracker (Singleton)");
    EXPECT_EQ(first->initCount, 1);
    EXPECT_EQ(Tracker::Instance(), first);
    EXPECT_EQ(world().ObjectCount(), before + 1);
    EXPECT_TRUE(Tracker::HasInstance());
    EXPECT_TRUE(Tracker::IsInitialized());
}

TEST_F(SingletonTest, ADuplicateDestroysOnlyItselfAndTheLiveInstanceRuns) {
    platform::Ref<Tracker> live = Tracker::Instantiate(true);
    auto* other = platform::GameObject::Create("Other");
    // Awake runs inside AddComponent and destroys the duplicate immediately, so the Ref is already
    // empty on the next line without a Step.
    platform::Ref<Tracker> duplicate = other->AddComponent<Tracker>();
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(
        tw.LogCount("Another instance of game::(anonymous namespace)::Tracker already exists! "
                    "Destroying self..."),
        1);
    ASSERT_TRUE(live);
    EXPECT_EQ(Tracker::Instance(), live);
    EXPECT_EQ(live->initCount, 1);
    // The duplicate's OnDestroy returns early because it is not the registered instance, so DeInit
    // is not run on the live one.
    EXPECT_EQ(live->deInitCount, 0);
    EXPECT_TRUE(Tracker::HasInstance());
}

TEST_F(SingletonTest, AFoundComponentIsStartedAndAfterItsDestructionInstanceIsEmpty) {
    world().BeginConstruction();
    auto* placed = platform::GameObject::Create("Placed")->AddComponent<Tracker>();
    // The component's Awake has not run yet. Instance finds it, registers it and calls Init
    // itself; Awake later sees the initialised flag and skips Init.
    EXPECT_EQ(Tracker::Instance().Get(), placed);
    EXPECT_EQ(placed->initCount, 1);
    world().EndConstruction();
    EXPECT_EQ(placed->initCount, 1) << "its creation hook adds nothing";

    platform::Destroy(placed->gameObject());
    Step();
    EXPECT_TRUE(Tracker::IsShuttingDown());
    EXPECT_FALSE(Tracker::HasInstance());
    // The shutdown flag left by OnDestroy makes Instance return empty instead of creating a new
    // object, and this call writes the log line checked next.
    EXPECT_FALSE(Tracker::Instance());
    EXPECT_TRUE(tw.LogContains("already destroyed. Returning null."));

    // Replaces the whole per-type state, which clears the shutdown flag that blocked creation.
    Tracker::ResetStatics();
    EXPECT_TRUE(Tracker::Instance()) << "a fresh start creates one again";
}

}  // namespace
}  // namespace game
