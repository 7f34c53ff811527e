// Ending the world, or quitting the application, while the start-up waits inside each of
// its loading steps (run under ASan in CI).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "framework/config/kesto_framework_settings.h"
#include "framework/logging/debug_adapter.h"
#include "framework/startup/kesto_framework_initializer.h"
#include "framework/startup/loading_step_provider.h"
#include "platform/async/task_completion_source.h"
#include "platform/async/tasks.h"
#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/testing/test_world.h"

namespace framework {
namespace {

using platform::Task;

// A service whose start completes at once, or, when held, waits until it is released.
template <class Contract>
class HeldService final : public Contract {
  public:
    // Read when InitAsync is called, so it must be set before the start-up reaches this service.
    bool hold = false;
    // Counts calls, so a step started twice shows up as well as one that never started.
    int starts = 0;
    // No test completes this, so a held start stays pending until teardown.
    platform::TaskCompletionSource<> release;
    // Not every contract asks whether the service is up; where one does, this answers.
    bool IsReady() const { return starts > 0 && !hold; }
    Task<void> InitAsync() override {
        ++starts;
        if (!hold)
            return platform::Tasks::CompletedTask();
        return release.GetTask();
    }
};

// Fills the initializer's analytics parameter; the analytics loading step is played by a separate
// HeldService.
class NullAnalytics final : public IKestoAnalyticsProvider {
  public:
    void TrackLogProgress(std::string_view, int) override {}
    void TrackEvent(std::string_view, const EventParameters&) override {}
    void OnApplicationPaused(bool) override {}
    void OnGameStarted(const std::shared_ptr<GameEvent>&) override {}
    void OnGamePlayed(const std::shared_ptr<GameEvent>&) override {}
};

enum class Ending { WorldEnds, ApplicationQuits };

struct QuitCase {
    int step;  // the loading step the start-up waits in
    Ending ending;
};
// GoogleTest finds this through argument-dependent lookup and prints a case as, for example, "step
// 3, quits".
void PrintTo(const QuitCase& c, std::ostream* os) {
    *os << "step " << c.step << (c.ending == Ending::WorldEnds ? ", world ends" : ", quits");
}

class StartUpQuitTest : public ::testing::TestWithParam<QuitCase> {
  protected:
    // Held by pointer so that a test can destroy the world midway and go on checking afterwards.
    std::unique_ptr<platform::testing::TestWorld> world =
        std::make_unique<platform::testing::TestWorld>();

    template <class C>
    std::shared_ptr<HeldService<C>> Make() {
        auto service = std::make_shared<HeldService<C>>();
        // The closures share ownership of the service, so its count can still be read after the
        // world and the initializer are gone.
        startsOf.push_back([service] { return service->starts; });
        holds.push_back([service] { service->hold = true; });
        return service;
    }
    // Each step's service, in step order.
    std::vector<std::function<int()>> startsOf;
    // Same order as startsOf; calling entry i makes the service of step i wait.
    std::vector<std::function<void()>> holds;
};

// Holds one step, runs the start-up into it, ends the world there, then checks which services were
// started and that no error was logged.
TEST_P(StartUpQuitTest, WhileAStepWaitsEndsCleanlyAndNoLaterStepStarts) {
    const QuitCase& c = GetParam();
    // The order of these Make calls sets the step indices: deepLink is 0 and external is 12. It
    // differs from the provider's parameter order, where session comes before vantixHandler.
    auto deepLink = Make<IDeepLinkInitializer>();
    auto vantixHandler = Make<IVantixHandlerInitializer>();
    auto session = Make<ISessionInitializer>();
    auto kestoAnalytics = Make<IKestoAnalyticsInitializer>();
    auto vantixAnalytics = Make<IVantixAnalyticsInitializer>();
    auto appConfiguration = Make<IAppConfigurationInitializer>();
    auto forceUpdate = Make<IForceUpdateInitializer>();
    auto privacy = Make<IPrivacyServiceInitializer>();
    auto storage = Make<IStorageServiceInitializer>();
    auto assets = Make<IAssetsServiceInitializer>();
    auto appCore = Make<IAppCoreWrapperInitializer>();
    auto addon = Make<IKestoFrameworkAddonInitializable>();
    auto external = Make<IKestoExternalInitializable>();
    // Guards the index on the next line and the 13 in AllSteps; a new step needs both numbers
    // changed.
    ASSERT_EQ(startsOf.size(), 13u);
    holds[c.step]();

    auto provider = std::make_shared<LoadingStepProvider>(
        deepLink, session, vantixHandler, privacy, kestoAnalytics, appConfiguration,
        vantixAnalytics, storage, assets, appCore, forceUpdate,
        std::vector<std::shared_ptr<IKestoFrameworkAddonInitializable>>{addon},
        std::vector<std::shared_ptr<IKestoExternalInitializable>>{external});
    auto settings = std::make_shared<KestoFrameworkSettings>();
    auto initializer = std::make_shared<KestoFrameworkInitializer>(
        provider, std::make_shared<DebugAdapter>(settings), std::make_shared<NullAnalytics>(),
        settings, std::vector<std::shared_ptr<IKestoInitializable>>{});
    // Copied into a string while the test still holds the provider, to compare with the
    // initializer's current step later.
    const std::string label = provider->Get()[c.step].LoadingScreenName;
    // Drops the test's own reference, so the test does not keep the provider alive through
    // teardown.
    provider.reset();

    {
        Task<void> run = initializer->Init();
        world->StepSeconds(2);
        // An unfinished run under the expected label proves that the start-up waits in the chosen
        // step, and not before or after it.
        ASSERT_FALSE(run.IsCompleted());
        ASSERT_EQ(initializer->CurrentLoadingStepScreenName(), label);
        // A quit is requested and announced to the world first; in the other ending the world is
        // destroyed with no notice.
        if (c.ending == Ending::ApplicationQuits) {
            platform::Application::Quit();
            world->world().SendApplicationQuit();
        }
    }
    world.reset();  // the waiting run is freed with its world
    EXPECT_FALSE(initializer->IsReady());
    // Destroyed after the world, so the initializer's destructor runs with no world left.
    initializer.reset();

    // With step 2 held, services 0 to 2 must have started once and services 3 to 12 not at all.
    for (std::size_t i = 0; i < startsOf.size(); ++i)
        EXPECT_EQ(startsOf[i](), static_cast<int>(i) <= c.step ? 1 : 0) << "service of step " << i;
    // Warnings are allowed; an entry of level Error or above fails the case.
    for (const platform::LogEntry& e : platform::Log::Captured())
        EXPECT_LT(e.level, platform::LogLevel::Error) << e.message;
}

// Pairs the 13 steps with both endings, 26 cases in all.
std::vector<QuitCase> AllSteps() {
    std::vector<QuitCase> cases;
    for (int step = 0; step < 13; ++step)
        for (Ending ending : {Ending::WorldEnds, Ending::ApplicationQuits})
            cases.push_back({step, ending});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EachStep, StartUpQuitTest, ::testing::ValuesIn(AllSteps()),
                         [](const ::testing::TestParamInfo<QuitCase>& info) {
                             // GoogleTest needs unique names of letters, digits and underscores,
                             // hence forms like "Step3WorldEnds" instead of the PrintTo text.
                             return "Step" + std::to_string(info.param.step) +
                                    (info.param.ending == Ending::WorldEnds ? "WorldEnds"
                                                                            : "ApplicationQuits");
                         });

}  // namespace
}  // namespace framework
