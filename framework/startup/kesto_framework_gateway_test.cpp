/*
 * Boots a whole application container in a test world and checks the gateway's start, event order,
 * restart, cancellation and handling of failed teardowns. The fixture replaces four feature
 * installers with ones that hold recording fakes; these write to one shared CallLog, so a single
 * list shows the order across services. A test adds its own instances to extra before Boot,
 * because the container is built there, and steps the world afterwards to let pending work run.
 * The session count in the preferences tells how many starts have begun.
 */
#include "framework/startup/kesto_framework_gateway.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "framework/config/i_kesto_disposable.h"
#include "framework/config/i_kesto_initializable.h"
#include "framework/contracts/i_kesto_external_initializable.h"
#include "framework/startup/application_container_boot.h"
#include "framework/startup/kesto_framework_data.h"
#include "framework/startup/placeholders/placeholder_installers.h"
#include "platform/async/task_completion_source.h"
#include "platform/core/game_object.h"
#include "platform/testing/test_world.h"

namespace framework {
namespace {

using platform::Task;
using Calls = std::vector<std::string>;

// What the services were told, in order, across all of them.
struct CallLog {
    Calls calls;
    void Add(std::string call) { calls.push_back(std::move(call)); }
    int Count(std::string_view prefix) const {
        int n = 0;
        // rfind from position 0 can match only at the start, which makes this a prefix test:
        // analytics.paused counts both analytics.paused(true) and analytics.paused(false).
        for (auto& c : calls)
            n += c.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
};

// Ready at once, so it does not hold the start-up back. It logs disposal, pauses and app-open
// requests, and answers false to every question about showing an ad.
class RecordingAd final : public IAdProvider,
                          public IKestoFrameworkAddonInitializable,
                          public IKestoFrameworkDisposable {
  public:
    using Interfaces = platform::TypeList<IAdProvider, IKestoFrameworkAddonInitializable,
                                          IKestoFrameworkDisposable>;
    explicit RecordingAd(CallLog& log) : log_(log) {}
    bool IsReady() const override { return true; }
    Task<void> InitAsync() override { return platform::Tasks::CompletedTask(); }
    void Dispose() override { log_.Add("ad.dispose"); }
    void OnApplicationPaused(bool paused) override {
        log_.Add(fmt::format("ad.paused({})", paused));
    }
    bool WillShowAppOpen(AppOpenPlacement) override { return false; }
    bool CanShowAppOpen(AppOpenPlacement, std::string_view) override { return false; }
    Task<bool> ShowAppOpen(AppOpenPlacement placement, std::string_view unit,
                           const EventParameters&) override {
        // The placement is logged as its number, which is why the expected list has
        // ad.app_open(1,soft_launch) for SoftLaunch.
        log_.Add(fmt::format("ad.app_open({},{})", static_cast<int>(placement), unit));
        return platform::Tasks::FromResult(false);
    }
    Task<bool> ShowInterstitial(std::string_view, bool, const EventParameters&) override {
        return platform::Tasks::FromResult(false);
    }
    void StopAutoRefresh() override {}
    bool HasRewardedVideo(std::string_view) override { return false; }
    platform::Task<bool> ShowRewarded(std::string_view,
                                      const framework::EventParameters&) override {
        return platform::Tasks::FromResult(false);
    }
    platform::Sink<bool> OnRewardedAvailabilityChanged() override {
        return rewardedAvailabilityChanged_.GetSink();
    }
    // Nothing here emits it; it is there to give the sink a signal to belong to.
    platform::Signal<bool> rewardedAvailabilityChanged_;

  private:
    CallLog& log_;
};

// Logs the pause calls only. Tracked events are dropped, so whatever is tracked during a start or
// restart cannot disturb the expected call lists.
class RecordingAnalytics final : public IKestoAnalyticsProvider, public IKestoAnalyticsInitializer {
  public:
    using Interfaces = platform::TypeList<IKestoAnalyticsProvider, IKestoAnalyticsInitializer>;
    explicit RecordingAnalytics(CallLog& log) : log_(log) {}
    bool IsReady() const override { return true; }
    Task<void> InitAsync() override { return platform::Tasks::CompletedTask(); }
    void TrackLogProgress(std::string_view, int) override {}
    void TrackEvent(std::string_view, const EventParameters&) override {}
    void OnApplicationPaused(bool paused) override {
        log_.Add(fmt::format("analytics.paused({})", paused));
    }
    void OnGameStarted(const std::shared_ptr<GameEvent>&) override {}
    void OnGamePlayed(const std::shared_ptr<GameEvent>&) override {}

  private:
    CallLog& log_;
};

// Besides logging, it plays the backend that asks for a restart: RestartFromSplashScreen emits the
// signal that the gateway connected to in its constructor.
class RecordingVantixHandler final : public IVantixHandlerProvider,
                                     public IVantixHandlerInitializer,
                                     public IKestoFrameworkDisposable {
  public:
    using Interfaces = platform::TypeList<IVantixHandlerProvider, IVantixHandlerInitializer,
                                          IKestoFrameworkDisposable>;
    explicit RecordingVantixHandler(CallLog& log) : log_(log) {}
    bool IsReady() const override { return true; }
    Task<void> InitAsync() override { return platform::Tasks::CompletedTask(); }
    void Dispose() override { log_.Add("vantix.dispose"); }
    void OnApplicationPaused(bool paused) override {
        log_.Add(fmt::format("vantix.paused({})", paused));
    }
    void RestartFromSplashScreen() override { restart_.Emit(); }
    platform::Sink<> RestartFromSplashScreenAction() override { return restart_.GetSink(); }

  private:
    CallLog& log_;
    platform::Signal<> restart_;
};

// Logs focus, the one call the gateway makes to this service. It is not a framework disposable, so
// it has no entry in the teardown lists.
class RecordingNotifications final : public INotificationProvider,
                                     public IKestoFrameworkAddonInitializable {
  public:
    using Interfaces = platform::TypeList<INotificationProvider, IKestoFrameworkAddonInitializable>;
    explicit RecordingNotifications(CallLog& log) : log_(log) {}
    bool IsReady() const override { return true; }
    Task<void> InitAsync() override { return platform::Tasks::CompletedTask(); }
    void OnApplicationFocus(bool focus) override {
        log_.Add(fmt::format("notification.focus({})", focus));
    }

  private:
    CallLog& log_;
};

// Takes part in both phases of the disposer and logs each under its own name, so its place before
// and after the framework services can be checked.
class RecordingRecord final : public IKestoInitializable, public IKestoDisposable {
  public:
    using Interfaces = platform::TypeList<IKestoInitializable, IKestoDisposable>;
    explicit RecordingRecord(CallLog& log) : log_(log) {}
    void Init() override {}
    void BeforeDispose() override { log_.Add("record.before_dispose"); }
    void Dispose() override { log_.Add("record.dispose"); }

  private:
    CallLog& log_;
};

// Fails in the one phase a framework service has, to exercise the guard in the disposer's first
// loop.
class ThrowingDisposable final : public IKestoFrameworkDisposable {
  public:
    using Interfaces = platform::TypeList<IKestoFrameworkDisposable>;
    void Dispose() override { throw std::runtime_error("cannot let go"); }
};

// Fails in both phases. The longer text belongs to BeforeDispose alone, so finding it in the log
// proves that this phase was reported too.
class ThrowingRecord final : public IKestoInitializable, public IKestoDisposable {
  public:
    using Interfaces = platform::TypeList<IKestoInitializable, IKestoDisposable>;
    void Init() override {}
    void BeforeDispose() override { throw std::runtime_error("cannot let go before"); }
    void Dispose() override { throw std::runtime_error("cannot let go"); }
};

// Holds the start-up open: InitAsync returns a task that ends only when gate is completed, and the
// test using it leaves the gate alone.
class GatedGameSetup final : public IKestoExternalInitializable {
  public:
    using Interfaces = platform::TypeList<IKestoExternalInitializable>;
    platform::TaskCompletionSource<> gate;
    Task<void> InitAsync() override { return gate.GetTask(); }
};

// Binds the given instances by their interfaces, in order.
class InstancesInstaller final : public platform::IInstaller {
  public:
    // Binding is deferred because Add runs before there is a container. Each entry keeps its
    // instance alive and remembers its static type T, which decides the interfaces it is bound to.
    std::vector<std::function<void(platform::Container&)>> binds;
    template <class T>
    InstancesInstaller& Add(std::shared_ptr<T> instance) {
        binds.push_back(
            [instance](platform::Container& c) { c.BindInterfacesTo<T>().FromInstance(instance); });
        return *this;
    }
    void InstallBindings(platform::Container& c) override {
        for (auto& b : binds)
            b(c);
    }
};

// Constructing the fixture starts nothing: each test calls Boot itself, once its extra instances
// are in place.
class GatewayTest : public ::testing::Test {
  protected:
    CallLog log;  // outlives the world, whose end disposes the services that write to it
    // Raised by the build callback of the Loading scene, so it counts the loads of scene 0.
    int loadingBuilds = 0;
    platform::testing::TestWorld tw;
    // Installed along with the features. Filling it after Boot has no effect, as the bindings have
    // been made by then.
    std::shared_ptr<InstancesInstaller> extra = std::make_shared<InstancesInstaller>();
    std::shared_ptr<platform::Container> container;
    std::shared_ptr<IKestoFrameworkGateway> gateway;
    // Kept here so that a test can compare it with the instance the gateway hands out.
    std::shared_ptr<RecordingAd> ad = std::make_shared<RecordingAd>(log);

    // Builds the container, loads scene 0 and takes one step. The fakes finish their
    // initialisation at once, so that step is enough for the gateway to become ready unless a test
    // has added something that waits.
    void Boot() {
        // The list needs a scene at index 0, since that is the index Restart loads.
        tw.world().Scenes().SetBuildList({{"Loading", "Scenes/Loading", [this] {
                                               ++loadingBuilds;
                                               platform::GameObject::Create("LoadingRoot");
                                           }}});
        // The features not replaced below keep their placeholder installers.
        auto features = KestoFrameworkInstaller::FeatureInstallers::Placeholders();
        auto analytics = std::make_shared<InstancesInstaller>();
        analytics->Add(std::make_shared<RecordingAnalytics>(log));
        features.analytics = analytics;
        auto notifications = std::make_shared<InstancesInstaller>();
        notifications->Add(std::make_shared<RecordingNotifications>(log));
        features.notification = notifications;
        auto ads = std::make_shared<InstancesInstaller>();
        ads->Add(ad);
        features.ads = ads;
        // This one installer stands for nine services. Swapping in the recording handler replaces
        // it as a whole, so the other eight have to be bound again as placeholders.
        auto vantix = std::make_shared<InstancesInstaller>();
        vantix->Add(std::make_shared<PlaceholderSessionService>())
            .Add(std::make_shared<PlaceholderPrivacyProvider>())
            .Add(std::make_shared<RecordingVantixHandler>(log))
            .Add(std::make_shared<PlaceholderVantixAnalyticsService>())
            .Add(std::make_shared<PlaceholderAppConfigurationService>())
            .Add(std::make_shared<PlaceholderAssetsService>())
            .Add(std::make_shared<PlaceholderPlayerCommService>())
            .Add(std::make_shared<PlaceholderLiveOpsCalendar>())
            .Add(std::make_shared<PlaceholderStorageService>());
        features.vantix = vantix;
        // Added after whatever the test put into extra, so a throwing record is bound ahead of
        // this one, and the calls logged here show that the disposer's loop went on past the
        // failure.
        extra->Add(std::make_shared<RecordingRecord>(log));
        container = BootApplicationContainer(tw.world(), {features, {extra}});
        gateway = container->Resolve<IKestoFrameworkGateway>();
        tw.world().Scenes().LoadScene(0);
        tw.Step();
    }
    // Counts by name over the world's objects instead of asking the gateway for its helper, so a
    // stray second one would be found.
    int HelperCount() {
        int n = 0;
        tw.world().ForEachObject(
            [&](platform::GameObject* go) {
                n += go->name() == KestoFrameworkGateway::kHelperName ? 1 : 0;
            },
            true);
        return n;
    }
};

TEST_F(GatewayTest, StartsOnceTheContainerIsBuiltAndHandsOutTheServices) {
    Boot();
    EXPECT_TRUE(gateway->IsReady());
    // Compares pointers: the gateway must hand out the very instance that was bound, not another
    // provider.
    EXPECT_EQ(gateway->Services().Ad(), ad);
    const IKestoFrameworkServices& s = gateway->Services();
    EXPECT_TRUE(s.Session() && s.Rating() && s.Notification() && s.Privacy() && s.PlayerComm() &&
                s.LiveOpsCalendar() && s.Storage() && s.Assets() && s.DeepLink() &&
                s.KestoAnalytics());
    EXPECT_EQ(HelperCount(), 1);
    EXPECT_EQ(KestoFrameworkData::SessionCount(), 1);
}

// The subscribers write to the same log as the services, which puts both in one order. The
// repeated false is passed on like the first, since the gateway does not filter repeats, and each
// one makes its own app-open request. That gives 4 entries for the true pause, 5 for each false
// one and 2 for the focus change, 16 in all.
TEST_F(GatewayTest, PauseAndFocusReachSubscribersFirstThenTheServicesInOrder) {
    Boot();
    platform::Connection pause = gateway->OnApplicationPause().Connect(
        [this](bool p) { log.Add(fmt::format("gateway.pause({})", p)); });
    platform::Connection focus = gateway->OnApplicationFocus().Connect(
        [this](bool f) { log.Add(fmt::format("gateway.focus({})", f)); });
    tw.world().SendApplicationPause(true);
    tw.world().SendApplicationPause(false);
    tw.world().SendApplicationPause(false);
    tw.world().SendApplicationFocus(false);
    EXPECT_EQ(log.calls, (Calls{
                             "gateway.pause(true)",
                             "analytics.paused(true)",
                             "ad.paused(true)",
                             "vantix.paused(true)",
                             "gateway.pause(false)",
                             "analytics.paused(false)",
                             "ad.paused(false)",
                             "ad.app_open(1,soft_launch)",
                             "vantix.paused(false)",
                             "gateway.pause(false)",
                             "analytics.paused(false)",
                             "ad.paused(false)",
                             "ad.app_open(1,soft_launch)",
                             "vantix.paused(false)",
                             "gateway.focus(false)",
                             "notification.focus(false)",
                         }));
}

TEST_F(GatewayTest, RestartDisposesReloadsSceneZeroAndStartsAgainWithOneHelper) {
    Boot();
    platform::Connection before =
        gateway->OnBeforeRestart().Connect([this] { log.Add("before_restart"); });
    // Boot has already loaded the scene, so the check below is on the difference.
    int buildsBefore = loadingBuilds;
    gateway->Restart();
    // Checked before any step, because the teardown runs inside Restart itself. The record's early
    // phase comes first, then the two framework services in binding order, then the record's
    // Dispose.
    EXPECT_EQ(log.calls, (Calls{"before_restart", "record.before_dispose", "vantix.dispose",
                                "ad.dispose", "record.dispose"}));
    tw.Step();
    EXPECT_EQ(loadingBuilds, buildsBefore + 1);
    EXPECT_TRUE(gateway->IsReady());
    EXPECT_EQ(KestoFrameworkData::SessionCount(), 2);
    EXPECT_EQ(HelperCount(), 1);
    // Booting the same world again returns the existing container, so the restart went on with the
    // services it had.
    EXPECT_EQ(container, BootApplicationContainer(tw.world()));

    // With the teardown calls cleared, one pause must give one call to each service; two would
    // mean that the restart had doubled the helper or its subscriptions.
    log.calls.clear();
    tw.world().SendApplicationPause(true);
    EXPECT_EQ(log.Count("analytics.paused"), 1);
    EXPECT_EQ(log.Count("vantix.paused"), 1);
}

// Goes through the handler's signal instead of calling Restart on the gateway. The count of 2 is
// one start from Boot and one from the request.
TEST_F(GatewayTest, TheBackendHandlersRestartRequestRestartsTheFramework) {
    Boot();
    container->Resolve<IVantixHandlerProvider>()->RestartFromSplashScreen();
    tw.Step();
    EXPECT_EQ(KestoFrameworkData::SessionCount(), 2);
    EXPECT_TRUE(gateway->IsReady());
}

// The gated setup has to be in extra before Boot. Its gate stays shut, so even after three more
// steps the gateway is still waiting in Init.
TEST_F(GatewayTest, DisposeDuringTheStartUpCancelsItQuietly) {
    auto setup = std::make_shared<GatedGameSetup>();
    extra->Add(setup);
    Boot();
    tw.Step(3);
    EXPECT_FALSE(gateway->IsReady());
    // The fixture holds the gateway by its contract, so the cast reaches the disposable side that
    // the container would use.
    std::dynamic_pointer_cast<platform::IDisposable>(gateway)->Dispose();
    tw.Step(2);
    EXPECT_FALSE(gateway->IsReady());
    // Cancellation takes the quiet way out of Init: a plain log line and no loading-step error.
    // The start did not complete, so the user still counts as new.
    EXPECT_TRUE(tw.LogContains("[Kesto/KestoFrameworkGateway]: Initialization cancelled"));
    EXPECT_FALSE(tw.LogContains("Error in loading step"));
    EXPECT_TRUE(KestoFrameworkData::IsNewUser());
}

struct DisposeFaultCase {
    const char* name;
    bool recordThrows;  // a config record, else a framework service
    // Text fragments that must each be found among the error-level log lines, in no set order.
    std::vector<const char*> errors;
};

// Joins the case parameter to the common fixture. GoogleTest makes a new fixture for each case, so
// every case boots a world of its own.
class GatewayDisposeFaultTest : public GatewayTest,
                                public ::testing::WithParamInterface<DisposeFaultCase> {};

TEST_P(GatewayDisposeFaultTest, IsLoggedAndTheRestartCarriesOn) {
    const DisposeFaultCase& c = GetParam();
    // Each kind of failure enters a different loop of the disposer: a record is visited in both
    // phases, a framework service only in Dispose.
    if (c.recordThrows)
        extra->Add(std::make_shared<ThrowingRecord>());
    else
        extra->Add(std::make_shared<ThrowingDisposable>());
    Boot();
    gateway->Restart();
    tw.Step();
    // Ready again with a count of 2 means that the failure stayed inside the teardown and the
    // second start ran to its end.
    EXPECT_TRUE(gateway->IsReady());
    EXPECT_EQ(KestoFrameworkData::SessionCount(), 2);
    for (const char* error : c.errors)
        EXPECT_TRUE(tw.LogContains(error, platform::LogLevel::Error)) << error;
    // The others are still disposed.
    EXPECT_EQ(log.Count("vantix.dispose"), 1);
    EXPECT_EQ(log.Count("ad.dispose"), 1);
    EXPECT_EQ(log.Count("record.before_dispose"), 1);
    EXPECT_EQ(log.Count("record.dispose"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, GatewayDisposeFaultTest,
    ::testing::Values(
        DisposeFaultCase{"AServiceFailsToDispose", false, {"Error in Dispose of", "cannot let go"}},
        DisposeFaultCase{
            "AConfigRecordFailsBothPhases",
            true,
            {"Error in BeforeDispose of", "cannot let go before", "Error in Dispose of"}}),
    [](const ::testing::TestParamInfo<DisposeFaultCase>& info) {
        // GoogleTest appends this to the test's name, so each case name has to be unique and made
        // of letters, digits or underscores.
        return std::string(info.param.name);
    });

// The refusal comes from Init, after Initialize has already called EnsureHelper. The helper is
// complete by then, so no second one is made, and Init returns before it reaches the runner, which
// keeps the session count at 1.
TEST_F(GatewayTest, ASecondStartWhileReadyIsRefused) {
    Boot();
    std::dynamic_pointer_cast<platform::IInitializable>(gateway)->Initialize();
    EXPECT_TRUE(
        tw.LogContains("KestoFrameworkGateway already initialized", platform::LogLevel::Error));
    EXPECT_EQ(KestoFrameworkData::SessionCount(), 1);
    EXPECT_EQ(HelperCount(), 1);
}

}  // namespace
}  // namespace framework
