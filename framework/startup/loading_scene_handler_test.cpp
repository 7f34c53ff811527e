/*
 * Runs the loading screen frame by frame in a simulated world, against a fake start-up, a fake ad
 * service and an empty main scene, and checks the label, the bar, the fade and the scene changes.
 * The fixture binds the fakes in the project context before it loads the scene, because the
 * handler is injected as that scene comes up. Tests then steer the shared fakes: the initializer's
 * Step() moves the bar, `ready` releases the scene load, and the ad fields decide whether an
 * app-open ad delays the fade. Frames are a sixtieth of a second, so durations turn into frame
 * counts. A separate suite without a loading scene checks how the bar maps a percentage onto a
 * range.
 */
#include "framework/startup/loading_scene_handler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "framework/contracts/i_ad_provider.h"
#include "framework/contracts/i_kesto_framework_gateway.h"
#include "framework/contracts/i_kesto_framework_initializer.h"
#include "framework/startup/loading_scene_view.h"
#include "framework/startup/progress_bar.h"
#include "platform/async/scheduler.h"
#include "platform/async/task_completion_source.h"
#include "platform/async/tasks.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/di/container.h"
#include "platform/di/project_context.h"
#include "platform/reactive/reactive_property.h"
#include "platform/testing/test_world.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "sdk/backend/vantix_session_clock.h"

namespace framework {
namespace {

using AppOpenPlacement = IAdProvider::AppOpenPlacement;

// Start-up under the test's control: Init() does no work and completes at once, so progress and
// readiness change just when a test sets them.
class FakeInitializer final : public IKestoFrameworkInitializer {
  public:
    bool IsReady() const override { return ready; }
    const platform::IReadOnlyReactiveProperty<float>& Progress() const override { return progress; }
    std::string CurrentLoadingStepScreenName() const override { return screenName; }
    platform::Task<void> Init() override { return platform::Tasks::CompletedTask(); }
    void OnDispose() override {}

    // The label changes before the progress, as the start-up runner does.
    void Step(const std::string& name, float value) {
        screenName = name;
        progress.SetValue(value);
    }

    // Separate from the progress: reaching 1.0 does not start the scene load, this flag does.
    // Tests can therefore hold a full start-up share of the bar for as long as they like.
    bool ready = false;
    std::string screenName = "Nothing";
    // Observers run inside SetValue, which is why tests can check the label and the bar's target
    // straight after Step() without a frame between. It also lets a test ask whether the handler's
    // subscription is gone.
    platform::ReactiveProperty<float> progress{0.0f};
};

// Ad service whose answers are plain fields. It counts the questions and records the shows, so a
// test can tell "was never asked" from "was asked and said no", and it checks on each app-open
// call that the placement is the cold start.
class FakeAds final : public IAdProvider {
  public:
    enum class ShowAnswer { AtOnce, Never };

    void OnApplicationPaused(bool) override {}
    bool WillShowAppOpen(AppOpenPlacement placement) override {
        EXPECT_EQ(placement, AppOpenPlacement::ColdStart);
        ++willShowCalls;
        return willShow;
    }
    bool CanShowAppOpen(AppOpenPlacement placement, std::string_view adUnitPlacement) override {
        EXPECT_EQ(placement, AppOpenPlacement::ColdStart);
        EXPECT_EQ(adUnitPlacement, "");
        ++canShowCalls;
        return canShow;
    }
    platform::Task<bool> ShowAppOpen(AppOpenPlacement placement, std::string_view adUnitPlacement,
                                     const EventParameters& extras) override {
        // Recorded before the answer is chosen, so a show that never reports back still counts as
        // shown.
        shown.emplace_back(adUnitPlacement);
        EXPECT_EQ(placement, AppOpenPlacement::ColdStart);
        EXPECT_TRUE(extras.empty());
        if (answer == ShowAnswer::AtOnce)
            return platform::Tasks::FromResult(true);
        return never.GetTask();
    }
    platform::Task<bool> ShowInterstitial(std::string_view, bool, const EventParameters&) override {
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
    platform::Signal<bool> rewardedAvailabilityChanged_;

    // False by default, so a test that leaves it alone goes from "Done" through the settle frames
    // to the fade with no ad in between, whatever the session clock holds.
    bool willShow = false;
    bool canShow = false;
    ShowAnswer answer = ShowAnswer::AtOnce;
    int willShowCalls = 0;
    int canShowCalls = 0;
    std::vector<std::string> shown;
    // No code completes this source, so a task taken from it stays pending. That is how a show
    // that never calls back is imitated.
    platform::TaskCompletionSource<bool> never;
};

// Service locator with a field per service. The getters return references to the pointers, so the
// pointers must live in the object; a getter returning a temporary would dangle. The fixture fills
// in `ad` alone and the other pointers stay null.
class FakeServices final : public IKestoFrameworkServices {
  public:
    const std::shared_ptr<ISessionProvider>& Session() const override { return session; }
    const std::shared_ptr<IRatingProvider>& Rating() const override { return rating; }
    const std::shared_ptr<INotificationProvider>& Notification() const override {
        return notification;
    }
    const std::shared_ptr<IAdProvider>& Ad() const override { return ad; }
    const std::shared_ptr<IPrivacyProvider>& Privacy() const override { return privacy; }
    const std::shared_ptr<IPlayerCommProvider>& PlayerComm() const override { return playerComm; }
    const std::shared_ptr<ILiveOpsCalendarProvider>& LiveOpsCalendar() const override {
        return liveOps;
    }
    const std::shared_ptr<IStorageProvider>& Storage() const override { return storage; }
    const std::shared_ptr<IAssetsProvider>& Assets() const override { return assets; }
    const std::shared_ptr<IDeepLinkProvider>& DeepLink() const override { return deepLink; }
    const std::shared_ptr<IKestoAnalyticsProvider>& KestoAnalytics() const override {
        return analytics;
    }

    std::shared_ptr<ISessionProvider> session;
    std::shared_ptr<IRatingProvider> rating;
    std::shared_ptr<INotificationProvider> notification;
    std::shared_ptr<IAdProvider> ad;
    std::shared_ptr<IPrivacyProvider> privacy;
    std::shared_ptr<IPlayerCommProvider> playerComm;
    std::shared_ptr<ILiveOpsCalendarProvider> liveOps;
    std::shared_ptr<IStorageProvider> storage;
    std::shared_ptr<IAssetsProvider> assets;
    std::shared_ptr<IDeepLinkProvider> deepLink;
    std::shared_ptr<IKestoAnalyticsProvider> analytics;
};

// Gateway that reports itself ready from the start and hands out FakeServices. The pause, focus
// and restart signals exist to satisfy the interface; no test here raises them.
class FakeGateway final : public IKestoFrameworkGateway {
  public:
    platform::Sink<bool> OnApplicationPause() override { return applicationPause_.GetSink(); }
    platform::Sink<bool> OnApplicationFocus() override { return applicationFocus_.GetSink(); }
    platform::Sink<> OnBeforeRestart() override { return beforeRestart_.GetSink(); }
    platform::Signal<bool> applicationPause_;
    platform::Signal<bool> applicationFocus_;
    platform::Signal<> beforeRestart_;
    bool IsReady() const override { return true; }
    const IKestoFrameworkServices& Services() const override { return services; }
    void Restart() override {}

    FakeServices services;
};

// Binds the very instances the fixture holds, not new ones, so a change a test makes to its fake
// is what the injected handler sees.
class FakesInstaller final : public platform::IInstaller {
  public:
    FakesInstaller(std::shared_ptr<FakeInitializer> i, std::shared_ptr<FakeGateway> g)
        : initializer(std::move(i)), gateway(std::move(g)) {}
    void InstallBindings(platform::Container& c) override {
        c.Bind<IKestoFrameworkInitializer>().FromInstance(initializer);
        c.Bind<IKestoFrameworkGateway>().FromInstance(gateway);
    }
    std::shared_ptr<FakeInitializer> initializer;
    std::shared_ptr<FakeGateway> gateway;
};

// Matches the number of steps LoadingStepProvider::Get() returns. Nothing ties the two together,
// and the checks below hold for other counts as well.
constexpr int kSteps = 13;
constexpr float kFrame = 1.0f / 60.0f;

// The loading scene over a fake start-up, with an empty main scene beside it.
class LoadingSceneTest : public platform::testing::WorldTest {
  protected:
    void SetUp() override {
        world().Service<platform::Scheduler>();
        ads = std::make_shared<FakeAds>();
        gateway = std::make_shared<FakeGateway>();
        gateway->services.ad = ads;
        // Has to come before the scene is loaded: the scene's context injects the handler from
        // this container, and both interfaces must be bound by then.
        platform::ProjectContext::Instance().AddInstaller<FakesInstaller>(initializer, gateway);
        // "Loading" must stay first, since it is loaded by index 0 below. "Main" must match the
        // name given to Build(), which the handler later loads by.
        world().Scenes().SetBuildList({
            {"Loading", "Scenes/Loading", [] { LoadingSceneView::Build("Main"); }},
            {"Main", "Scenes/Main", [] { platform::GameObject::Create("MainThing"); }},
        });
        world().Scenes().LoadScene(0);
        Step();  // the load takes effect at the end of the frame
        Step();  // the scene's components start
        handler = Find<LoadingSceneHandler>();
        // A fatal failure here keeps the test body from running, so the tests can use `handler`
        // without checking it first.
        ASSERT_TRUE(handler);
        bar = Find<ProgressBar>();
        group = handler->GetComponent<platform::CanvasGroup>();
    }

    template <class T>
    platform::Ref<T> Find() {
        T* found = nullptr;
        // The walk cannot be stopped early, so the callback keeps the first match and ignores
        // later ones. With no match the result is a null reference.
        world().ForEachObject(
            [&](platform::GameObject* g) {
                if (!found)
                    found = g->GetComponent<T>();
            },
            true);
        return found;
    }
    bool LoadingLoaded() { return world().Scenes().GetSceneByName("Loading").IsValid(); }
    bool MainLoaded() { return world().Scenes().GetSceneByName("Main").IsValid(); }
    // Goes through the handler, so it may be called only while the loading scene is alive.
    std::string Label() { return handler->loadingText->text(); }
    // The amount drawn in this frame. It trails bar->CurrentFillAmount(), the target that jumps at
    // once, until the 0.2 s animation has caught up.
    float Fill() { return bar->filler->fillAmount(); }

    // Steps until the label reads "Done"; false when it never does.
    bool StepUntilDone(int maxFrames = 120) {
        for (int i = 0; i < maxFrames; ++i) {
            // The handler is tested first because Label() would go through a dead reference once
            // the scene has unloaded. Looking before stepping means a label that already reads
            // "Done" costs no frame.
            if (handler && Label() == "Done")
                return true;
            Step();
        }
        return false;
    }
    // Frames stepped until the loading scene is gone.
    int FramesUntilUnloaded(int maxFrames) {
        // Counts from 1, so a real result is positive and callers can assert "> 0"; -1 means the
        // scene was still there after maxFrames.
        for (int i = 1; i <= maxFrames; ++i) {
            Step();
            if (!LoadingLoaded())
                return i;
        }
        return -1;
    }

    std::shared_ptr<FakeInitializer> initializer = std::make_shared<FakeInitializer>();
    std::shared_ptr<FakeAds> ads;
    std::shared_ptr<FakeGateway> gateway;
    platform::Ref<LoadingSceneHandler> handler;
    platform::Ref<ProgressBar> bar;
    platform::Ref<platform::CanvasGroup> group;
};

// The target is checked right after each progress change and the drawn fill 15 frames (0.25 s)
// later. With 13 steps the first target is 0.8 / 13, about 0.062, and the last is 0.8. The
// initializer is never ready, so the bar stops there and the main scene stays unloaded.
TEST_F(LoadingSceneTest, StartUpFillsTheFirstEightyPercentWithEachStepsLabel) {
    EXPECT_EQ(Label(), "Nothing");
    EXPECT_FLOAT_EQ(bar->CurrentFillAmount(), 0);
    for (int i = 0; i < kSteps; ++i) {
        std::string name = "Step " + std::to_string(i);
        initializer->Step(name, static_cast<float>(i + 1) / kSteps);
        EXPECT_NEAR(bar->CurrentFillAmount(), 0.8f * (i + 1) / kSteps, 1e-6f) << i;
        EXPECT_EQ(Label(), name);
        Step(15);  // the 0.2 s fill animation lands on the target
        EXPECT_NEAR(Fill(), 0.8f * (i + 1) / kSteps, 1e-6f) << i;
    }
    EXPECT_TRUE(LoadingLoaded());
    EXPECT_FALSE(MainLoaded());  // nothing loads before the start-up is ready
}

// A new target must continue from the drawn amount, not from the old target or from zero, or the
// bar would jump when steps finish faster than 0.2 s.
TEST_F(LoadingSceneTest, FillAnimatesOverItsDurationFromWhereItStands) {
    initializer->Step("A", 0.5f);  // target 0.4
    Step(6);                       // 0.1 s: half way
    EXPECT_NEAR(Fill(), 0.2f, 0.01f);
    initializer->Step("B", 1.0f);  // target 0.8, restarted from about 0.2
    Step(1);
    // One frame is a twelfth of 0.2 s, so the fill should be near 0.2 + 0.6 / 12 = 0.25. A jump to
    // the old target of 0.4 would fail here.
    EXPECT_LT(Fill(), 0.3f);
    Step(5);  // 0.1 s into the new animation: half way from 0.2 to 0.8
    EXPECT_NEAR(Fill(), 0.5f, 0.01f);
    // Makes 14 frames since the restart, about 0.23 s, so the animation has ended and the fill can
    // be compared exactly.
    Step(8);
    EXPECT_FLOAT_EQ(Fill(), 0.8f);
}

TEST_F(LoadingSceneTest, ReadyLoadsTheMainSceneAdditivelyForTheLastTwentyPercent) {
    // Spreads the load over several frames. If it finished in one, there would be no value between
    // 0.8 and 1.0 to observe.
    world().Scenes().SetSimulatedLoadFrames(6);
    initializer->Step("Game setup", 1.0f);
    initializer->ready = true;
    Step();
    EXPECT_EQ(Label(), "Loading scene");
    EXPECT_TRUE(tw.LogContains("[Kesto/LoadingSceneHandler]: Loading scene"));
    std::vector<float> targets;
    // Samples the target once a frame while the load runs. The cap of 30 ends the loop if the load
    // hangs, and the "Done" check after it then fails.
    while (Label() == "Loading scene" && targets.size() < 30) {
        targets.push_back(bar->CurrentFillAmount());
        Step();
    }
    EXPECT_EQ(Label(), "Done");
    EXPECT_TRUE(tw.LogContains("[Kesto/LoadingSceneHandler]: Done"));
    EXPECT_TRUE(MainLoaded());
    EXPECT_TRUE(LoadingLoaded());  // additive: both are loaded
    // Fatal on purpose: front() on an empty vector is undefined, so the test must stop here when
    // no samples were taken.
    ASSERT_GE(targets.size(), 3u);
    EXPECT_GE(targets.front(), 0.8f);
    bool between = false;
    for (std::size_t i = 1; i < targets.size(); ++i) {
        EXPECT_GE(targets[i], targets[i - 1]);
        between = between || (targets[i] > 0.8f && targets[i] < 1.0f);
    }
    EXPECT_TRUE(between);  // the bar follows the load
    EXPECT_FLOAT_EQ(bar->CurrentFillAmount(), 1.0f);
}

// Nine of the ten settle frames are checked as fully opaque. The tenth is left out and three
// frames are stepped at the end, so the test does not depend on the exact frame in which the fade
// makes its first change.
TEST_F(LoadingSceneTest, DoneShowsForTenFramesBeforeTheFade) {
    initializer->ready = true;
    ASSERT_TRUE(StepUntilDone());
    for (int i = 0; i < 9; ++i) {
        Step();
        EXPECT_EQ(Label(), "Done");
        EXPECT_FLOAT_EQ(group->alpha(), 1.0f) << "frame " << i;
    }
    Step(3);
    EXPECT_LT(group->alpha(), 1.0f);
}

// Starts the clock at the fade's first visible change, then runs at half speed. Half a second of
// game time now takes about 60 frames instead of 30, so a fade driven by real time would end too
// early and fail the lower bound.
TEST_F(LoadingSceneTest, FadeTakesHalfASecondOfGameTimeAndThenTheSceneUnloads) {
    initializer->ready = true;
    ASSERT_TRUE(StepUntilDone());
    while (group && group->alpha() >= 1.0f)
        Step();
    // The loop above also ends when the group is destroyed, so this separates "the fade began"
    // from "the scene vanished".
    ASSERT_TRUE(group);
    // The loop stopped after the first frame that had already faded a little, so the fade began
    // one frame earlier.
    const double fadeStart = platform::Time::timeAsDouble() - kFrame;

    platform::Time::SetTimeScale(0.5f);  // half speed: the fade is measured in game time
    while (LoadingLoaded()) {
        const double elapsed = platform::Time::timeAsDouble() - fadeStart;
        // Stops checking 0.05 s before the end, so that rounding and the last frames, where alpha
        // reaches zero and the unload is logged, cannot fail it.
        if (elapsed < 0.45) {
            EXPECT_GT(group->alpha(), 0.0f) << elapsed;
            EXPECT_FALSE(tw.LogContains("Unloading the loading scene")) << elapsed;
        }
        Step();
        // Fatal, so a fade that never ends fails the test instead of looping for ever.
        ASSERT_LT(platform::Time::timeAsDouble() - fadeStart, 1.0);
    }
    const double elapsed = platform::Time::timeAsDouble() - fadeStart;
    EXPECT_GE(elapsed, 0.5);
    EXPECT_LT(elapsed, 0.6);
    EXPECT_TRUE(MainLoaded());
    EXPECT_TRUE(tw.LogContains("[Kesto/LoadingSceneHandler]: Unloading the loading scene"));
    EXPECT_FALSE(handler);  // gone with its scene
    EXPECT_TRUE(Find<platform::CanvasGroup>() == nullptr);
}

// One combination of the ad service's answers and the session clock, with what the handler should
// do about it. PrintTo makes a failure show the case's name instead of the struct's raw bytes.
struct AppOpenCase {
    const char* name;
    bool willShow;
    // Zero stands for a session clock that has not been set, which must keep the ad away even when
    // the ad service agrees.
    std::int64_t sessionSeconds;
    bool canShow;
    FakeAds::ShowAnswer answer;
    // Says that availability was asked for at all, not that time was spent on it: in "BothSayYes"
    // the first answer is yes and the timing stays that of a plain run.
    bool expectWait;  // CanShowAppOpen is polled
    bool expectShow;
    float minSeconds;  // from "Done" to the unload
    float maxSeconds;
    friend void PrintTo(const AppOpenCase& c, std::ostream* os) { *os << c.name; }
};

class LoadingSceneAppOpenTest : public LoadingSceneTest,
                                public ::testing::WithParamInterface<AppOpenCase> {};

// 10 frames and the fade come to about 0.67 s at 60 frames a second.
constexpr float kPlain = 0.65f;
// Leaves about 0.08 s, or five frames, above the expected 0.67 s for the frames spent between the
// stages.
constexpr float kPlainMax = 0.75f;

TEST_P(LoadingSceneAppOpenTest, ColdStartAdShowsOnlyWhenAllowedAndNeverHoldsTheScreen) {
    const AppOpenCase& c = GetParam();
    ads->willShow = c.willShow;
    ads->canShow = c.canShow;
    ads->answer = c.answer;
    sdk::VantixSessionClock::SetCurrentSessionTime(c.sessionSeconds);
    // Shortened from the default 30 s, and set before `ready` so that it is in place when the show
    // begins. The bounds of "ShowNeverReportsBack" are built on this 3 s.
    handler->appOpenShowTimeout = 3.0;
    initializer->ready = true;
    ASSERT_TRUE(StepUntilDone());
    const double done = platform::Time::timeAsDouble();
    // 1200 frames are 20 s, well above the longest case of about 5.75 s, so -1 means the screen is
    // stuck and not merely slow.
    int frames = FramesUntilUnloaded(60 * 20);
    ASSERT_GT(frames, 0) << "the loading scene never went";
    const double seconds = platform::Time::timeAsDouble() - done;
    EXPECT_GE(seconds, c.minSeconds);
    EXPECT_LE(seconds, c.maxSeconds);
    EXPECT_EQ(ads->canShowCalls > 0, c.expectWait);
    if (c.expectShow) {
        EXPECT_EQ(ads->shown, std::vector<std::string>{"cold_start"});
    } else {
        EXPECT_TRUE(ads->shown.empty());
    }
    EXPECT_TRUE(MainLoaded());
}

// The time windows add the ad's delay to the plain run. With no ad available that is 5.0 + 0.65 -
// 0.05 = 5.6 s up to 5.75 s; with a silent show it is 3.6 s up to 3.75 s. The 0.05 s taken off the
// lower bound absorbs frame rounding.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadingSceneAppOpenTest,
    ::testing::Values(AppOpenCase{"AdServiceSaysNo", false, 12, true, FakeAds::ShowAnswer::AtOnce,
                                  false, false, kPlain, kPlainMax},
                      AppOpenCase{"SessionClockNotSet", true, 0, true, FakeAds::ShowAnswer::AtOnce,
                                  false, false, kPlain, kPlainMax},
                      AppOpenCase{"BothSayYes", true, 12, true, FakeAds::ShowAnswer::AtOnce, true,
                                  true, kPlain, kPlainMax},
                      // No ad loads in 5 s: skipped silently.
                      AppOpenCase{"NoAdWithinFiveSeconds", true, 12, false,
                                  FakeAds::ShowAnswer::AtOnce, true, false, 5.0f + kPlain - 0.05f,
                                  5.0f + kPlainMax},
                      // The show never reports back: the screen goes on after its 3 s bound.
                      AppOpenCase{"ShowNeverReportsBack", true, 12, true,
                                  FakeAds::ShowAnswer::Never, true, true, 3.0f + kPlain - 0.05f,
                                  3.0f + kPlainMax}),
    [](const ::testing::TestParamInfo<AppOpenCase>& info) { return std::string(info.param.name); });

// The session time just has to be non-zero for the ad to be tried. The wait of 1 s plus the settle
// and fade comes to about 1.7 s, inside the 5 s allowed.
TEST_F(LoadingSceneTest, ABoundedShowIsLoggedAsAWarning) {
    ads->willShow = true;
    ads->canShow = true;
    ads->answer = FakeAds::ShowAnswer::Never;
    sdk::VantixSessionClock::SetCurrentSessionTime(3);
    handler->appOpenShowTimeout = 1.0;
    initializer->ready = true;
    ASSERT_TRUE(StepUntilDone());
    ASSERT_GT(FramesUntilUnloaded(60 * 5), 0);
    EXPECT_TRUE(tw.LogContains("did not report back", platform::LogLevel::Warning));
}

// Destroys the handler while it still waits for the start-up. Later progress must not reach the
// dead object, and a late `ready` must not make an abandoned routine load the main scene.
TEST_F(LoadingSceneTest, UnloadedWhileWaitingItLeavesTheStartUpAlone) {
    initializer->Step("A", 0.3f);
    world().Scenes().UnloadSceneAsync("Loading");
    Step(2);
    EXPECT_FALSE(handler);
    initializer->Step("B", 0.6f);  // the progress subscription ended with the handler
    initializer->ready = true;
    Step(5);
    EXPECT_FALSE(MainLoaded());
    EXPECT_FALSE(initializer->progress.HasObservers());
}

// Inputs of one UpdateProgress call and the fill it should aim for: begin + clamped percentage *
// (end - begin).
struct MappingCase {
    const char* name;
    float percentage, begin, end, expected;
    friend void PrintTo(const MappingCase& c, std::ostream* os) { *os << c.name; }
};

class ProgressBarMappingTest : public platform::testing::WorldTest,
                               public ::testing::WithParamInterface<MappingCase> {};

// Needs no loading scene, just an Image and a ProgressBar wired by hand. The target is checked at
// once and the drawn fill after 14 frames, about 0.23 s, when the 0.2 s animation is over.
TEST_P(ProgressBarMappingTest, MapsTheClampedPercentageOntoTheRange) {
    const MappingCase& c = GetParam();
    world().Service<platform::Scheduler>();
    world().BeginConstruction();  // as a scene builder makes it: wired before it awakes
    auto* go = platform::GameObject::Create("Bar");
    auto* image = go->AddComponent<platform::Image>();
    image->SetType(platform::Image::Type::Filled);
    auto* progress = go->AddComponent<ProgressBar>();
    progress->filler = image;
    world().EndConstruction();
    EXPECT_FLOAT_EQ(image->fillAmount(), 0);
    progress->UpdateProgress(c.percentage, c.begin, c.end);
    EXPECT_NEAR(progress->CurrentFillAmount(), c.expected, 1e-6f);
    Step(14);
    EXPECT_NEAR(image->fillAmount(), c.expected, 1e-6f);
}

// Covers both ranges the handler uses, 0 to 0.8 and 0.8 to 1. Half a scene load gives 0.8 + 0.5 *
// 0.2 = 0.9, and a percentage of 1.7 counts as 1 and stops at 0.8.
INSTANTIATE_TEST_SUITE_P(Cases, ProgressBarMappingTest,
                         ::testing::Values(MappingCase{"FirstStep", 1.0f / 13, 0, 0.8f, 0.8f / 13},
                                           MappingCase{"LastStep", 1, 0, 0.8f, 0.8f},
                                           MappingCase{"BelowZeroIsClamped", -0.5f, 0, 0.8f, 0},
                                           MappingCase{"AboveOneIsClamped", 1.7f, 0, 0.8f, 0.8f},
                                           MappingCase{"SceneLoadStart", 0, 0.8f, 1, 0.8f},
                                           MappingCase{"SceneLoadHalf", 0.5f, 0.8f, 1, 0.9f},
                                           MappingCase{"SceneLoadDone", 1, 0.8f, 1, 1}),
                         [](const ::testing::TestParamInfo<MappingCase>& info) {
                             // GoogleTest puts this into the test's name, so case names must be
                             // unique and made of letters, digits and underscores.
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace framework
