#include "game/foundation/services/kesto.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "game/foundation/player/data_service.h"
#include "game/foundation/player/score_service.h"
#include "game/foundation/scenes/scene_installer.h"
#include "game/foundation/services/base_service.h"
#include "game/foundation/services/core_services.h"
#include "game/foundation/services/singleton_component.h"
#include "game/gameplay/mode_switch/endless_toggle_signal.h"
#include "game/meta/achievements/achievement.h"
#include "platform/core/objects.h"
#include "platform/di/container.h"
#include "platform/di/scene_context.h"
#include "platform/di/signal_bus.h"
#include "platform/storage/resources.h"
#include "platform/testing/test_world.h"

namespace game {
namespace {

using platform::testing::TempDir;

class BetaService;

// Looks up BetaService from its own Initialize.
class AlphaService final : public BaseService<AlphaService> {
  public:
    int ExecutionOrder() const override { return -99; }
    void Initialize() override;
    void DeInitialize() override { ++deInitCount; }
    int initCount = 0;
    int deInitCount = 0;
    int betaInitCountSeen = -1;
    platform::Ref<BetaService> beta;
};

// Looks back up AlphaService from its Initialize, closing the cycle.
class BetaService final : public BaseService<BetaService> {
  public:
    void Initialize() override {
        ++initCount;
        alpha = Kesto::GetService<AlphaService>();
    }
    int initCount = 0;
    platform::Ref<AlphaService> alpha;
};

void AlphaService::Initialize() {
    ++initCount;
    beta = Kesto::GetService<BetaService>();
    if (beta)
        betaInitCountSeen = beta->initCount;
}

class KestoTest : public platform::testing::WorldTest {
  protected:
    platform::GameObject* BuildPair() {
        world().BeginConstruction();
        auto* go = platform::GameObject::Create("Services");
        beta = go->AddComponent<BetaService>();  // created first, comes alive later by order
        alpha = go->AddComponent<AlphaService>();
        world().EndConstruction();
        return go;
    }
    AlphaService* alpha = nullptr;
    BetaService* beta = nullptr;
};

TEST_F(KestoTest, LookupFromInitializeStartsTheTargetOnceAndTheCycleEnds) {
    BuildPair();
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

    auto* hidden = platform::GameObject::Create("Hidden");
    hidden->SetActive(false);
    hidden->AddComponent<ScoreService>();
    EXPECT_FALSE(Kesto::GetService<ScoreService>()) << "an inactive object's service is not found";
}

TEST_F(KestoTest, TwoComponentsOfOneTypeGiveOneRegistrationAndTheRefusedOneCannotRemoveIt) {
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

    platform::Ref<ScoreService> handle = Kesto::GetService<ScoreService>();
    platform::Destroy(first->gameObject());
    Step();
    EXPECT_FALSE(handle) << "a handle reads empty once its service is gone";
    EXPECT_FALSE(Kesto::HasService<ScoreService>());
}

TEST_F(KestoTest, DestroyingTheObjectEmptiesItsEntries) {
    BuildPair();
    platform::Destroy(alpha->gameObject());
    Step();
    EXPECT_FALSE(Kesto::HasService<AlphaService>());
    EXPECT_FALSE(Kesto::HasService<BetaService>());
}

TEST_F(KestoTest, TheCoreServicesObjectHoldsTheDataAndScoreServices) {
    auto endless = std::make_shared<EndlessLevelConfigs>();
    endless->data.isClassicEndlessDefault = true;
    platform::GameObject* go = BuildCoreServices({nullptr, nullptr, endless, nullptr});
    EXPECT_EQ(go->name(), "Services");
    ASSERT_TRUE(Kesto::HasService<DataService>());
    ASSERT_TRUE(Kesto::HasService<ScoreService>());
    EXPECT_TRUE(Kesto::GetService<DataService>()->IsClassicEndlessEnabled())
        << "dependencies are in place before the service starts";
}

// --- injection from the scene's context ---

class RecordInstaller final : public platform::IInstaller {
  public:
    explicit RecordInstaller(std::shared_ptr<EndlessLevelConfigs> configs)
        : configs_(std::move(configs)) {}
    void InstallBindings(platform::Container& c) override {
        c.Bind<EndlessLevelConfigs>().FromInstance(configs_);
    }

  private:
    std::shared_ptr<EndlessLevelConfigs> configs_;
};

TEST_F(KestoTest,
       TheSceneContextInjectsRecordsBeforeInitializeAndTheSceneInstallerDeclaresItsSignal) {
    auto endless = std::make_shared<EndlessLevelConfigs>();
    endless->data.isClassicEndlessDefault = true;
    world().BeginConstruction();
    auto* contextObject = platform::GameObject::Create("Context");
    auto* context = contextObject->AddComponent<platform::SceneContext>();
    context->AddInstaller<SceneInstaller>();
    context->AddInstaller<RecordInstaller>(endless);
    auto* data = platform::GameObject::Create("Services")->AddComponent<DataService>();
    world().EndConstruction();

    ASSERT_TRUE(data->IsInitialized());
    EXPECT_TRUE(data->IsClassicEndlessEnabled());
    auto bus = context->GetContainer()->Resolve<platform::SignalBus>();
    bool received = false;
    bus->Subscribe<EndlessToggleSignal>(
        [&](const EndlessToggleSignal& s) { received = s.IsEndless; });
    bus->Fire(EndlessToggleSignal{true});
    EXPECT_TRUE(received);
}

// --- settings ---

class SettingsTest : public KestoTest {
  protected:
    ~SettingsTest() override { platform::Resources::SetDirectoryOverride({}); }
    void UseAsset(const std::string& text) {
        std::ofstream(assets.File("KestoSettings.json")) << text;
        platform::Resources::SetDirectoryOverride(assets.path());
    }
    TempDir assets;
};

TEST_F(SettingsTest, TheShippedAssetReadsWithItsThreeCurrenciesAndScenes) {
    const auto& s = Kesto::Settings();
    ASSERT_EQ(s->CurrencyScriptables().size(), 3u);
    EXPECT_EQ(s->CurrencyScriptables()[0]->key, "Gem");
    EXPECT_EQ(s->GameScene().SceneName(), "Game");
    ASSERT_FALSE(s->AchievementSets().empty());
    EXPECT_FALSE(s->AchievementSets()[0]->achievements.empty());
    EXPECT_FALSE(tw.LogContains("KestoSettings", platform::LogLevel::Error));
    EXPECT_FALSE(tw.LogContains("KestoSettings", platform::LogLevel::Warning));
}

TEST_F(SettingsTest, SettingsAreOneCachedCopyThatNeverTouchesTheAsset) {
    UseAsset(R"({"loadingSprite": "spin", "gameScene": {"m_ScenePath": "Scenes/Run.scene"},
                 "achievementSets": [{"achievements": [
                    {"$type": "OpenChestCount", "key": "chest", "target": 4},
                    {"$type": "NoSuchKind", "key": "odd"}]}]})");
    std::shared_ptr<KestoSettings> s = Kesto::Settings();
    EXPECT_EQ(Kesto::Settings(), s) << "cached";
    EXPECT_EQ(s->GameScene().SceneName(), "Run");
    ASSERT_EQ(s->AchievementSets().size(), 1u);
    ASSERT_EQ(s->AchievementSets()[0]->achievements.size(), 1u) << "the unknown kind is left out";
    EXPECT_EQ(s->AchievementSets()[0]->achievements[0]->Kind(), AchievementKind::OpenChestCount);
    EXPECT_EQ(s->AchievementSets()[0]->achievements[0]->currencyKey, "Gold") << "coded default";
    EXPECT_TRUE(tw.LogContains("NoSuchKind", platform::LogLevel::Warning));

    s->loadingSprite = "changed at run time";
    EXPECT_EQ(KestoSettings::Load()->LoadingSprite(), "spin");

    auto* score = platform::GameObject::Create("Score")->AddComponent<ScoreService>();
    EXPECT_EQ(score->Settings(), s) << "a service caches the registry's copy";
}

TEST_F(SettingsTest, AMissingOrUnreadableAssetIsAnErrorAndGivesEmptySettings) {
    for (const char* text :
         {"", R"({"currencyScriptables": [{"key": 7}]})", R"({"mainScene": "x"})"}) {
        SCOPED_TRACE(text);
        tw.ClearLog();
        if (*text)
            UseAsset(text);
        else
            platform::Resources::SetDirectoryOverride(assets.path());
        std::shared_ptr<KestoSettings> s = KestoSettings::Load();
        ASSERT_TRUE(s);
        EXPECT_TRUE(s->CurrencyScriptables().empty());
        EXPECT_TRUE(s->MainScene().ScenePath().empty());
        EXPECT_TRUE(tw.LogContains("KestoSettings", platform::LogLevel::Error));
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
    platform::Ref<Tracker> duplicate = other->AddComponent<Tracker>();
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(
        tw.LogCount("Another instance of game::(anonymous namespace)::Tracker already exists! "
                    "Destroying self..."),
        1);
    ASSERT_TRUE(live);
    EXPECT_EQ(Tracker::Instance(), live);
    EXPECT_EQ(live->initCount, 1);
    EXPECT_EQ(live->deInitCount, 0);
    EXPECT_TRUE(Tracker::HasInstance());
}

TEST_F(SingletonTest, AFoundComponentIsStartedAndAfterItsDestructionInstanceIsEmpty) {
    world().BeginConstruction();
    auto* placed = platform::GameObject::Create("Placed")->AddComponent<Tracker>();
    EXPECT_EQ(Tracker::Instance().Get(), placed);
    EXPECT_EQ(placed->initCount, 1);
    world().EndConstruction();
    EXPECT_EQ(placed->initCount, 1) << "its creation hook adds nothing";

    platform::Destroy(placed->gameObject());
    Step();
    EXPECT_TRUE(Tracker::IsShuttingDown());
    EXPECT_FALSE(Tracker::HasInstance());
    EXPECT_FALSE(Tracker::Instance());
    EXPECT_TRUE(tw.LogContains("already destroyed. Returning null."));

    Tracker::ResetStatics();
    EXPECT_TRUE(Tracker::Instance()) << "a fresh start creates one again";
}

}  // namespace
}  // namespace game
