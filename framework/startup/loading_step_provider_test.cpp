/*
 * Checks the loading step list: its order and ids, which service each step starts, and how the two
 * group steps start, await and retry their members. The services are scripted fakes that count
 * their starts, so a test lays down in advance how each start goes and reads the counters
 * afterwards. One test runs the list through the real initializer to cover timed retries; the
 * others call a step's action directly and step the test world where a result needs frames to
 * arrive. Group members must be added to the fixture before it builds a provider.
 */
#include "framework/startup/loading_step_provider.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/config/kesto_framework_settings.h"
#include "framework/logging/debug_adapter.h"
#include "framework/startup/kesto_framework_initializer.h"
#include "platform/async/task_completion_source.h"
#include "platform/async/tasks.h"
#include "platform/testing/test_world.h"

namespace framework {
namespace {

using platform::Task;

// How one start of a service goes.
enum class Start { Succeeds, Fails, ThrowsBeforeItsTask, Pending };

// Suspends for a frame before throwing, so InitAsync has already returned and the failure arrives
// through the task. Tests must step the world before they can see it.
Task<void> FailLater() {
    co_await platform::Tasks::NextFrame();
    throw std::runtime_error("start failed");
}

// A service whose starts follow a script (the last entry repeats) and are counted.
template <class Contract>
class ScriptedService final : public Contract {
  public:
    // The script must hold at least one entry, because InitAsync reads its front without checking.
    explicit ScriptedService(std::deque<Start> script = {Start::Succeeds})
        : script_(std::move(script)) {}
    int starts = 0;
    // Completed by the test itself. Pending starts of one service all draw on this single source,
    // so the scripts here use Pending for one start only.
    platform::TaskCompletionSource<> pending;

    bool IsReady() const { return ready_; }
    Task<void> InitAsync() override {
        // Counted before the outcome is chosen, so a start that throws or fails counts as well.
        ++starts;
        Start next = script_.front();
        // Keeps the last entry in place: with {Fails, Fails, Succeeds} the first two starts fail,
        // and the third and any later one succeed.
        if (script_.size() > 1)
            script_.pop_front();
        switch (next) {
            case Start::Succeeds:
                ready_ = true;
                return platform::Tasks::CompletedTask();
            case Start::Fails:
                return FailLater();
            // InitAsync is not a coroutine, so this exception reaches the caller directly instead
            // of faulting a task.
            case Start::ThrowsBeforeItsTask:
                throw std::runtime_error("start threw");
            case Start::Pending:
                break;
        }
        return pending.GetTask();
    }

  private:
    std::deque<Start> script_;
    // Set by a scripted success only; completing a pending start by hand leaves it false.
    bool ready_ = false;
};

class RecordingAnalytics final : public IKestoAnalyticsProvider {
  public:
    std::vector<std::pair<std::string, int>> reports;
    void TrackLogProgress(std::string_view progress, int status) override {
        reports.emplace_back(std::string(progress), status);
    }
    void TrackEvent(std::string_view, const EventParameters&) override {}
    void OnApplicationPaused(bool) override {}
    void OnGameStarted(const std::shared_ptr<GameEvent>&) override {}
    void OnGamePlayed(const std::shared_ptr<GameEvent>&) override {}
};

using Addon = ScriptedService<IKestoFrameworkAddonInitializable>;
using External = ScriptedService<IKestoExternalInitializable>;

class LoadingStepProviderTest : public ::testing::Test {
  protected:
    platform::testing::TestWorld tw;
    // The provider takes both lists by value, so a member added after MakeProvider() is not part
    // of that provider's steps.
    std::vector<std::shared_ptr<IKestoFrameworkAddonInitializable>> addons;
    std::vector<std::shared_ptr<IKestoExternalInitializable>> externals;
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();

    std::shared_ptr<ScriptedService<IDeepLinkInitializer>> deepLink =
        std::make_shared<ScriptedService<IDeepLinkInitializer>>();
    std::shared_ptr<ScriptedService<ISessionInitializer>> session =
        std::make_shared<ScriptedService<ISessionInitializer>>();
    std::shared_ptr<ScriptedService<IVantixHandlerInitializer>> vantixHandler =
        std::make_shared<ScriptedService<IVantixHandlerInitializer>>();
    std::shared_ptr<ScriptedService<IPrivacyServiceInitializer>> privacy =
        std::make_shared<ScriptedService<IPrivacyServiceInitializer>>();
    std::shared_ptr<ScriptedService<IKestoAnalyticsInitializer>> kestoAnalytics =
        std::make_shared<ScriptedService<IKestoAnalyticsInitializer>>();
    std::shared_ptr<ScriptedService<IAppConfigurationInitializer>> appConfiguration =
        std::make_shared<ScriptedService<IAppConfigurationInitializer>>();
    std::shared_ptr<ScriptedService<IVantixAnalyticsInitializer>> vantixAnalytics =
        std::make_shared<ScriptedService<IVantixAnalyticsInitializer>>();
    std::shared_ptr<ScriptedService<IStorageServiceInitializer>> storage =
        std::make_shared<ScriptedService<IStorageServiceInitializer>>();
    std::shared_ptr<ScriptedService<IAssetsServiceInitializer>> assets =
        std::make_shared<ScriptedService<IAssetsServiceInitializer>>();
    std::shared_ptr<ScriptedService<IAppCoreWrapperInitializer>> appCore =
        std::make_shared<ScriptedService<IAppCoreWrapperInitializer>>();
    std::shared_ptr<ScriptedService<IForceUpdateInitializer>> forceUpdate =
        std::make_shared<ScriptedService<IForceUpdateInitializer>>();

    std::shared_ptr<LoadingStepProvider> MakeProvider() {
        return std::make_shared<LoadingStepProvider>(
            deepLink, session, vantixHandler, privacy, kestoAnalytics, appConfiguration,
            vantixAnalytics, storage, assets, appCore, forceUpdate, addons, externals);
    }
    std::shared_ptr<KestoFrameworkInitializer> MakeInitializer() {
        auto settings = std::make_shared<KestoFrameworkSettings>();
        return std::make_shared<KestoFrameworkInitializer>(
            MakeProvider(), std::make_shared<DebugAdapter>(settings), analytics, settings,
            std::vector<std::shared_ptr<IKestoInitializable>>{});
    }
    std::shared_ptr<Addon> AddAddon(std::deque<Start> script) {
        auto a = std::make_shared<Addon>(std::move(script));
        addons.push_back(a);
        return a;
    }
};

TEST_F(LoadingStepProviderTest, ThirteenStepsWithTheirIdsAndLabelsInOrder) {
    std::vector<LoadingStep> steps = MakeProvider()->Get();
    const std::pair<const char*, const char*> expected[] = {
        {"deeplink_init", "Deeplink"},
        {"vantix_init", "Vantix"},
        {"vantix_session", "Session"},
        {"kesto_analytics", "Kesto analytics"},
        {"vantix_analytics", "Vantix analytics"},
        {"vantix_appconfiguration", "App configs"},
        {"force_update", "Force update check"},
        {"vantix_privacy", "Privacy"},
        {"vantix_storage", "Storage"},
        {"vantix_assets", "Assets"},
        {"appcore_app_init", "AppCore"},
        {"vantix_common_await", "Addons"},
        {"custom_game_init", "Game setup"},
    };
    ASSERT_EQ(steps.size(), std::size(expected));
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // The order of this table matters beyond this test: the tests below pick the add-on step
        // by index 11 and the game-setup step by index 12.
        EXPECT_EQ(steps[i].Name, expected[i].first) << i;
        EXPECT_EQ(steps[i].LoadingScreenName, expected[i].second) << i;
    }
    // With nothing bound, the group steps complete at once.
    EXPECT_TRUE(steps[11].Action().IsCompletedSuccessfully());
    EXPECT_TRUE(steps[12].Action().IsCompletedSuccessfully());
}

TEST_F(LoadingStepProviderTest, EachStepStartsItsOwnServiceAndNoOther) {
    std::shared_ptr<Addon> addon = AddAddon({Start::Succeeds});
    auto external = std::make_shared<External>();
    externals.push_back(external);
    // In step order: what each step must start.
    const std::vector<std::function<int()>> startsOf = {
        [&] { return deepLink->starts; },        [&] { return vantixHandler->starts; },
        [&] { return session->starts; },         [&] { return kestoAnalytics->starts; },
        [&] { return vantixAnalytics->starts; }, [&] { return appConfiguration->starts; },
        [&] { return forceUpdate->starts; },     [&] { return privacy->starts; },
        [&] { return storage->starts; },         [&] { return assets->starts; },
        [&] { return appCore->starts; },         [&] { return addon->starts; },
        [&] { return external->starts; },
    };
    std::vector<LoadingStep> steps = MakeProvider()->Get();
    ASSERT_EQ(steps.size(), startsOf.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(steps[i].Name);
        ASSERT_TRUE(steps[i].Action);
        EXPECT_TRUE(steps[i].Action().IsCompletedSuccessfully());
        // The counts are cumulative. After step 2, for example, the deep link, handler and session
        // services must each show one start and the other ten none, so a wrong, missing or
        // repeated start fails at the step that caused it.
        for (std::size_t j = 0; j < startsOf.size(); ++j)
            EXPECT_EQ(startsOf[j](), j <= i ? 1 : 0) << "service of step " << j;
    }
}

TEST_F(LoadingStepProviderTest, TheAddonStepStartsEveryAddonAndFailsWhenOneFails) {
    auto first = AddAddon({Start::Succeeds});
    auto second = AddAddon({Start::Fails});
    auto third = AddAddon({Start::Succeeds});
    // The provider and its step list are temporaries that are gone after this statement, so the
    // running task must not depend on the test keeping them.
    Task<void> step = MakeProvider()->Get()[11].Action();
    tw.Step(2);
    EXPECT_TRUE(step.IsFaulted());
    // All three were started, so the failure of the second did not keep the third from starting.
    EXPECT_EQ(first->starts + second->starts + third->starts, 3);
}

TEST_F(LoadingStepProviderTest, RetryingTheAddonStepStartsOnlyTheAddonsThatFailed) {
    auto healthy = AddAddon({Start::Succeeds});
    auto flaky = AddAddon({Start::Fails, Start::Fails, Start::Succeeds});
    auto slow = AddAddon({Start::Pending, Start::Succeeds});
    auto initializer = MakeInitializer();
    Task<void> run = initializer->Init();
    tw.Step(2);
    // The second failure comes by hand, after flaky has already failed, so the step ends with two
    // members to retry and one to leave alone.
    slow->pending.SetException(std::runtime_error("slow start failed"));
    tw.Step(2);
    // A failed add-on step does not keep the initializer from becoming ready; the retries run
    // afterwards.
    EXPECT_TRUE(initializer->IsReady());
    // Index 23 is 2 * 11 + 1, which fits two reports per step: the second one of the step at index
    // 11.
    EXPECT_EQ(analytics->reports[23], (std::pair<std::string, int>{"vantix_common_await", 2}));

    // The first retry starts flaky and slow, and slow succeeds; the second starts flaky alone.
    // That gives the counts below: healthy 1, slow 2, flaky 3.
    tw.StepSeconds(30);  // retries after 5 s (flaky fails again) and 15 s
    EXPECT_EQ(healthy->starts, 1);
    EXPECT_EQ(flaky->starts, 3);
    EXPECT_EQ(slow->starts, 2);
    EXPECT_TRUE(flaky->IsReady());
    EXPECT_EQ(initializer->RetryCount(), 1u);
}

TEST_F(LoadingStepProviderTest, AnAddonThatThrowsStopsTheWalkAndTheRetryStartsTheRest) {
    auto before = AddAddon({Start::Succeeds});
    auto thrower = AddAddon({Start::ThrowsBeforeItsTask, Start::Succeeds});
    auto after = AddAddon({Start::Succeeds});
    auto provider = MakeProvider();
    // The step is copied out of a temporary list, so its record of started members has to survive
    // the copy.
    LoadingStep step = provider->Get()[11];
    // The exception leaves Action() itself, before there is any task to await.
    EXPECT_THROW((void)step.Action(), std::runtime_error);
    EXPECT_EQ(after->starts, 0);

    // Retries through the same step object. A step from a new Get() call would have no record of
    // the first attempt and would start the first add-on again.
    Task<void> retry = step.Action();
    EXPECT_TRUE(retry.IsCompletedSuccessfully());
    EXPECT_EQ(before->starts, 1);
    EXPECT_EQ(thrower->starts, 2);
    EXPECT_EQ(after->starts, 1);
}

TEST_F(LoadingStepProviderTest, TheGameSetupStepAwaitsEveryExternalInitializable) {
    auto quick = std::make_shared<External>();
    auto slow = std::make_shared<External>(std::deque<Start>{Start::Pending});
    externals = {quick, slow};
    Task<void> step = MakeProvider()->Get()[12].Action();
    tw.Step(2);
    // The quick member is done, but the step must stay open as long as the slow one is pending.
    EXPECT_FALSE(step.IsCompleted());
    slow->pending.SetResult();
    // Gives the step a frame to resume after its last member completes.
    tw.Step();
    EXPECT_TRUE(step.IsCompletedSuccessfully());
}

}  // namespace
}  // namespace framework
