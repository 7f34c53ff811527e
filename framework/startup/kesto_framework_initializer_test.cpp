/*
 * Tests the start-up runner against a TestWorld whose frames and seconds are stepped by hand.
 * Fakes supply the steps, records and analytics, and the tests compare the recorded reports,
 * published progress, log lines and stored session facts with tables of expected values.
 * Parameterised suites cover step outcomes, faults around the steps and a world that ends during a
 * wait; single tests cover repeated runs, the session count and retry timing. In the shared
 * fixture, a test fills in its steps, records and preparer, calls Make, then Init, and steps the
 * world.
 */
#include "framework/startup/kesto_framework_initializer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "framework/config/kesto_framework_settings.h"
#include "framework/logging/debug_adapter.h"
#include "framework/startup/kesto_framework_data.h"
#include "platform/async/cancellation_token_source.h"
#include "platform/async/task_completion_source.h"
#include "platform/async/tasks.h"
#include "platform/core/time.h"
#include "platform/storage/preferences.h"
#include "platform/testing/test_world.h"

namespace framework {
namespace {

using platform::Task;
using Report = std::pair<std::string, int>;

// Keeps the reports in arrival order as name and status pairs, so one comparison checks content,
// order and the absence of extras. The other callbacks play no part in the start-up.
class RecordingAnalytics final : public IKestoAnalyticsProvider {
  public:
    std::vector<Report> reports;
    bool throwOnStart = false;  // a report of a started step fails
    void TrackLogProgress(std::string_view progress, int status) override {
        // Throws before recording, so a failed report leaves no entry. Status 0 is a started step;
        // later statuses still get through.
        if (throwOnStart && status == 0)
            throw std::runtime_error("analytics down");
        reports.emplace_back(std::string(progress), status);
    }
    void TrackEvent(std::string_view, const EventParameters&) override {}
    void OnApplicationPaused(bool) override {}
    void OnGameStarted(const std::shared_ptr<GameEvent>&) override {}
    void OnGamePlayed(const std::shared_ptr<GameEvent>&) override {}
};

// Returns a copy of steps on each Get, so steps added after Make but before Init are still seen.
class FixedSteps final : public ILoadingStepProvider {
  public:
    std::vector<LoadingStep> steps;
    bool throws = false;
    std::vector<LoadingStep> Get() override {
        if (throws)
            throw std::runtime_error("no step list");
        return steps;
    }
};

class ThrowingPreparer final : public IProductAnalyticsPreparer {
  public:
    void PrepareProductAnalytics(const KestoFrameworkSettings&) override {
        throw std::runtime_error("no keys");
    }
};

// Counts the call before throwing, so initCalls tells that a record was reached whether or not it
// failed.
class RecordingRecord final : public IKestoInitializable {
  public:
    explicit RecordingRecord(bool throws) : throws_(throws) {}
    int initCalls = 0;
    void Init() override {
        ++initCalls;
        if (throws_)
            throw std::runtime_error("record data unreadable");
    }

  private:
    bool throws_;
};

Task<void> Succeed() {
    co_return;
}
Task<void> FailWith(std::string message) {
    // Waiting a frame makes the error arrive through the awaited task, unlike an action that
    // throws while it is being called.
    co_await platform::Tasks::NextFrame();
    throw std::runtime_error(message);
}
// A step that gives up by its own time-out, reported as a cancellation.
Task<void> CancelByOwnTimeout() {
    // The source lives in this coroutine's frame for the whole wait. It fires after 1 s, well
    // before the 10 s delay ends, while the start-up's token stays uncancelled.
    platform::CancellationTokenSource own;
    own.CancelAfter(1.0);
    co_await platform::Tasks::Delay(10.0, own.Token());
}
// Copies of a completion source share one state, so a test can keep the original and complete the
// wait from outside. The wait knows nothing of the start-up's token.
Task<void> WaitFor(platform::TaskCompletionSource<> source) {
    Task<void> done = source.GetTask();
    co_await done;
}

class InitializerTest : public ::testing::Test {
  protected:
    // Declared first so that it is built before the other members and destroyed after them, the
    // initializer included.
    platform::testing::TestWorld tw;
    std::shared_ptr<FixedSteps> steps = std::make_shared<FixedSteps>();
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::vector<std::shared_ptr<IKestoInitializable>> records;
    // Stays null unless a test sets it, which also covers the start-up without product analytics.
    std::shared_ptr<IProductAnalyticsPreparer> preparer;
    std::shared_ptr<KestoFrameworkInitializer> initializer;

    // Copies records and preparer into the initializer, so both must be set before this call. The
    // step provider is shared and can still be changed afterwards.
    std::shared_ptr<KestoFrameworkInitializer> Make() {
        auto settings = std::make_shared<KestoFrameworkSettings>();
        initializer = std::make_shared<KestoFrameworkInitializer>(
            steps, std::make_shared<DebugAdapter>(settings), analytics, settings, records,
            preparer);
        return initializer;
    }
    void AddStep(std::string name, std::string label, LoadingStep::StepAction action) {
        steps->steps.emplace_back(std::move(name), std::move(label), std::move(action));
    }
    bool ErrorLogged(std::string_view text) const {
        return tw.LogContains(text, platform::LogLevel::Error);
    }
};

// --- one run over three steps, the middle one with the outcome of the case ---

enum class Outcome {
    Succeeds,
    Throws,
    ThrowsBeforeItsTask,
    CancelsThroughStartup,
    CancelsByOwnTimeout
};

// One row of the outcome table. ready also decides whether the returned task must succeed or be
// cancelled, and whether the user still counts as new.
struct OutcomeCase {
    const char* name;
    Outcome outcome;
    std::vector<Report> reports;
    std::vector<float> progress;  // every value published after the start
    bool ready;
    const char* errorLog;  // expected error line, or null for none
};

class StepOutcomeTest : public InitializerTest,
                        public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(StepOutcomeTest, ReportsProgressLabelAndLog) {
    const OutcomeCase& c = GetParam();
    // Nobody completes this source, so the step waiting on it can end by cancellation alone.
    platform::TaskCompletionSource<> never;
    AddStep("first", "First", Succeed);
    switch (c.outcome) {
        case Outcome::Succeeds:
            AddStep("middle", "Middle", Succeed);
            break;
        case Outcome::Throws:
            AddStep("middle", "Middle", [] { return FailWith("middle broke"); });
            break;
        case Outcome::ThrowsBeforeItsTask:
            // The lambda throws from the call itself and no task ever exists, which exercises the
            // catch in InvokeAction.
            AddStep("middle", "Middle",
                    []() -> Task<void> { throw std::runtime_error("middle broke"); });
            break;
        case Outcome::CancelsThroughStartup:
            AddStep("middle", "Middle", [never] { return WaitFor(never); });
            break;
        case Outcome::CancelsByOwnTimeout:
            AddStep("middle", "Middle", CancelByOwnTimeout);
            break;
    }
    AddStep("last", "Last", Succeed);
    Make();

    // Each entry pairs a progress value with the label showing at that moment, read inside the
    // callback.
    std::vector<std::pair<float, std::string>> published;
    // Subscribed before Init, yet the run's opening 0 is not expected in the list: it equals the
    // initial value and is no change.
    auto sub = initializer->Progress().SubscribeToChanges([&](const float& p) {
        published.emplace_back(p, initializer->CurrentLoadingStepScreenName());
    });
    EXPECT_EQ(initializer->CurrentLoadingStepScreenName(), "Nothing");

    Task<void> run = initializer->Init();
    tw.Step(10);
    // The middle step is still waiting after ten frames, so OnDispose cancels the run in the
    // middle of a step.
    if (c.outcome == Outcome::CancelsThroughStartup) {
        EXPECT_EQ(initializer->CurrentLoadingStepScreenName(), "Middle");
        initializer->OnDispose();
    }
    // Long enough for the step with the 1 s time-out to fail and the last step to run.
    tw.StepSeconds(3);

    EXPECT_EQ(analytics->reports, c.reports);
    std::vector<float> values;
    for (auto& [p, label] : published)
        values.push_back(p);
    // Must stop the test on a mismatch, because the loop below indexes c.progress by the size of
    // values.
    ASSERT_EQ(values.size(), c.progress.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        EXPECT_FLOAT_EQ(values[i], c.progress[i]) << i;
    // The next step's label is already showing when a step's progress is published.
    const char* labelAfter[] = {"Middle", "Last", "Last"};
    // Bounded by what was published: a cancelled run has one entry, so just "Middle" is compared.
    for (std::size_t i = 0; i < published.size(); ++i)
        EXPECT_EQ(published[i].second, labelAfter[i]) << i;

    EXPECT_EQ(initializer->IsReady(), c.ready);
    EXPECT_EQ(run.IsCompletedSuccessfully(), c.ready);
    if (!c.ready) {
        EXPECT_TRUE(run.IsCanceled());
    }
    // The flag is cleared when a completed run saves, so a cancelled run must leave the user new.
    EXPECT_EQ(KestoFrameworkData::IsNewUser(), !c.ready);
    if (c.errorLog) {
        EXPECT_TRUE(ErrorLogged(c.errorLog));
    } else {
        // Also holds for the cancelled run: ending the start-up is not logged as a step failure.
        EXPECT_FALSE(ErrorLogged("Error in loading step"));
    }
}

const std::vector<Report> kAllDone = {{"first", 0},  {"first", 1}, {"middle", 0},
                                      {"middle", 1}, {"last", 0},  {"last", 1}};
// Status 2 takes the place of 1 for the middle step, and the last step still starts and finishes
// after it.
const std::vector<Report> kMiddleFailed = {{"first", 0},  {"first", 1}, {"middle", 0},
                                           {"middle", 2}, {"last", 0},  {"last", 1}};
const std::vector<float> kThirds = {1.0f / 3, 2.0f / 3, 1.0f};

// The run cancelled through the start-up stops at {"middle", 0}: its step is reported neither done
// nor failed. The lambda at the end uses name as the test's suffix, so names must be unique and
// free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, StepOutcomeTest,
    ::testing::Values(
        OutcomeCase{"AllSucceed", Outcome::Succeeds, kAllDone, kThirds, true, nullptr},
        OutcomeCase{"OneThrows", Outcome::Throws, kMiddleFailed, kThirds, true,
                    "Error in loading step: middle\nstd::runtime_error: middle broke"},
        OutcomeCase{"OneThrowsBeforeItsTask", Outcome::ThrowsBeforeItsTask, kMiddleFailed, kThirds,
                    true, "Error in loading step: middle\nstd::runtime_error: middle broke"},
        OutcomeCase{"OneCancelsThroughTheStartUpToken",
                    Outcome::CancelsThroughStartup,
                    {{"first", 0}, {"first", 1}, {"middle", 0}},
                    {1.0f / 3},
                    false,
                    nullptr},
        OutcomeCase{"OneCancelsThroughItsOwnTimeOut", Outcome::CancelsByOwnTimeout, kMiddleFailed,
                    kThirds, true,
                    "Error in loading step: middle\nplatform::OperationCanceledException"}),
    [](const ::testing::TestParamInfo<OutcomeCase>& info) { return std::string(info.param.name); });

TEST_F(InitializerTest, NoStepsGivesFullProgressAndReady) {
    Make();
    Task<void> run = initializer->Init();
    // No frame has been stepped: with no step to await, the run completes inside Init.
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_FLOAT_EQ(initializer->Progress().Value(), 1.0f);
    EXPECT_TRUE(initializer->IsReady());
    EXPECT_TRUE(tw.LogContains("No loading steps found"));
}

// --- session count, new user, repeated runs ---

TEST_F(InitializerTest, EveryRunCountsASessionAndOnlyACompletedOneClearsTheNewUser) {
    bool newUserDuringLastStep = false;
    platform::TaskCompletionSource<> gate;
    AddStep("wait", "Wait", [gate] { return WaitFor(gate); });
    AddStep("last", "Last", [&] {
        // Read while the last step runs, to show that the flag changes after the steps and not at
        // the start of the run.
        newUserDuringLastStep = KestoFrameworkData::IsNewUser();
        return Succeed();
    });
    Make();

    Task<void> cancelled = initializer->Init();
    tw.Step(2);
    initializer->OnDispose();
    tw.Step(2);
    EXPECT_TRUE(cancelled.IsCanceled());
    // The cancelled run has already counted its session, though it never saved.
    EXPECT_EQ(KestoFrameworkData::SessionCount(), 1);
    EXPECT_TRUE(KestoFrameworkData::IsNewUser());

    // Opened before the second run, so the waiting step passes this time. The same initializer is
    // used again, which works because OnDispose cleared its state.
    gate.SetResult();
    Task<void> completed = initializer->Init();
    tw.Step(2);
    EXPECT_TRUE(completed.IsCompletedSuccessfully());
    EXPECT_EQ(KestoFrameworkData::SessionCount(), 2);
    EXPECT_TRUE(newUserDuringLastStep);
    EXPECT_FALSE(KestoFrameworkData::IsNewUser());

    // The second run left the initializer ready, so this call logs an error and returns a
    // completed task. The count stays at 2.
    Task<void> refused = initializer->Init();
    EXPECT_TRUE(refused.IsCompletedSuccessfully());
    EXPECT_EQ(KestoFrameworkData::SessionCount(), 2);
    EXPECT_TRUE(ErrorLogged("KestoFrameworkInitializer already initialized"));
}

// --- faults around the steps: each is logged and the start-up still ends ready ---

enum class Fault { ConfigRecordThrows, ProductAnalyticsThrows, ReportThrows, StepListThrows };

// Has no field for readiness or progress, since the test expects a ready start-up at full progress
// in all four cases.
struct FaultCase {
    const char* name;
    Fault fault;
    std::vector<Report> reports;
    const char* errorLog;
};

class StartUpFaultTest : public InitializerTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(StartUpFaultTest, IsLoggedAndTheStartUpCarriesOn) {
    const FaultCase& c = GetParam();
    auto healthy = std::make_shared<RecordingRecord>(false);
    records = {healthy};
    switch (c.fault) {
        case Fault::ConfigRecordThrows:
            // Placed ahead of the healthy record, so that initCalls of 1 below proves the loop
            // went on after the exception.
            records.insert(records.begin(), std::make_shared<RecordingRecord>(true));
            break;
        case Fault::ProductAnalyticsThrows:
            preparer = std::make_shared<ThrowingPreparer>();
            break;
        case Fault::ReportThrows:
            // Affects the Started report alone. The expected list therefore holds {"only", 1}
            // without its {"only", 0}.
            analytics->throwOnStart = true;
            break;
        case Fault::StepListThrows:
            // The step added below is never seen, so no report is expected, and progress reaches 1
            // through the empty-list path.
            steps->throws = true;
            break;
    }
    AddStep("only", "Only", Succeed);
    Make();

    Task<void> run = initializer->Init();
    tw.Step();
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_TRUE(initializer->IsReady());
    EXPECT_FLOAT_EQ(initializer->Progress().Value(), 1.0f);
    EXPECT_FALSE(KestoFrameworkData::IsNewUser());
    EXPECT_EQ(healthy->initCalls, 1);
    EXPECT_EQ(analytics->reports, c.reports);
    EXPECT_TRUE(ErrorLogged(c.errorLog)) << c.errorLog;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, StartUpFaultTest,
    ::testing::Values(
        // The failed record start is reported like a failed step; the records after it
        // and the steps still run.
        FaultCase{"ConfigRecordThrows",
                  Fault::ConfigRecordThrows,
                  {{"config_init", 2}, {"only", 0}, {"only", 1}},
                  "RecordingRecord\nstd::runtime_error: record data unreadable"},
        FaultCase{"ProductAnalyticsThrows",
                  Fault::ProductAnalyticsThrows,
                  {{"only", 0}, {"only", 1}},
                  "Error in preparing product analytics: std::runtime_error: no keys"},
        FaultCase{"ReportThrows",
                  Fault::ReportThrows,
                  {{"only", 1}},
                  "Error in reporting loading step only (0): std::runtime_error: analytics down"},
        FaultCase{"StepListThrows",
                  Fault::StepListThrows,
                  {},
                  "Error in getting the loading steps: std::runtime_error: no step list"}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

TEST_F(InitializerTest, TheStartUpFactsLiveUnderTheirPreferenceKeys) {
    EXPECT_TRUE(KestoFrameworkData::IsNewUser());
    platform::Preferences::SetInt("KestoFramework.SessionCountKey", 41);
    // The stored number runs against its key's name: 0 reads as a new user, and the completed run
    // writes 1, after which IsNewUser is false.
    platform::Preferences::SetInt("KestoFramework.IsNewUser", 0);
    AddStep("only", "Only", Succeed);
    Make();
    Task<void> run = initializer->Init();
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    // 41 was stored above, and the run adds one.
    EXPECT_EQ(platform::Preferences::GetInt("KestoFramework.SessionCountKey", 0), 42);
    EXPECT_EQ(platform::Preferences::GetInt("KestoFramework.IsNewUser", 0), 1);
    EXPECT_FALSE(KestoFrameworkData::IsNewUser());
}

TEST_F(InitializerTest, TheSessionCountStopsAtItsLargestValue) {
    struct {
        int stored;
        int expected;
    } cases[] = {{2147483646, 2147483647}, {2147483647, 2147483647}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        KestoFrameworkData::SetSessionCount(c.stored);
        steps->steps.clear();
        AddStep("only", "Only", Succeed);
        // A fresh initializer is needed each round, because the previous one is ready and would
        // refuse Init without counting.
        Make();
        Task<void> run = initializer->Init();
        EXPECT_TRUE(run.IsCompletedSuccessfully());
        EXPECT_EQ(KestoFrameworkData::SessionCount(), c.expected);
    }
}

// --- background retries ---

struct AttemptLog {
    // Both clocks are read at the start of each attempt, so failed attempts are timed too.
    std::vector<double> scaled;
    std::vector<double> unscaled;
    // The default exceeds the attempts made in these tests, so the step keeps failing unless a
    // test lowers it.
    int failuresLeft = 1000;
};

// The log is borrowed through a raw pointer and must stay alive for as long as attempts can run.
Task<void> Attempt(AttemptLog* log) {
    log->scaled.push_back(platform::Time::timeAsDouble());
    log->unscaled.push_back(platform::Time::unscaledTimeAsDouble());
    // The old value is tested, then lowered: with 1, the first call throws and the second
    // succeeds.
    if (log->failuresLeft-- > 0)
        throw std::runtime_error("still down");
    co_return;
}

TEST_F(InitializerTest, AFailedStepIsRetriedAfter5ThenEvery10SecondsOfScaledTime) {
    AttemptLog log;
    AddStep("flaky", "Flaky", [&log] { return Attempt(&log); });
    Make();
    // Set before Init so that the first attempt and the waits run at half speed. A 5 s wait then
    // takes 10 s of unscaled time.
    platform::Time::SetTimeScale(0.5f);
    Task<void> run = initializer->Init();
    EXPECT_TRUE(run.IsCompletedSuccessfully());  // start-up does not wait for the retry

    tw.StepSeconds(62);  // 31 s of game time
    // The first attempt is the start-up's own and three are retries. The next would come at 35 s
    // of game time, past the 31 s stepped.
    ASSERT_EQ(log.scaled.size(), 4u);
    const double expected[] = {0, 5, 15, 25};
    const double frame = tw.fixedDelta();
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(log.scaled[i] - log.scaled[0], expected[i], frame) << i;
        // At half speed the unscaled offsets double to 10, 30 and 50 s, and the tolerance doubles
        // with them.
        EXPECT_NEAR(log.unscaled[i] - log.unscaled[0], expected[i] * 2, 2 * frame) << i;
    }
    // One failed report for the start-up; the retries report nothing.
    EXPECT_EQ(analytics->reports, (std::vector<Report>{{"flaky", 0}, {"flaky", 2}}));
}

TEST_F(InitializerTest, ARetryThatSucceedsEndsTheRetriesQuietly) {
    AttemptLog log;
    // The start-up's attempt uses up the single failure, so the first retry succeeds.
    log.failuresLeft = 1;
    AddStep("flaky", "Flaky", [&log] { return Attempt(&log); });
    Make();
    Task<void> run = initializer->Init();
    // Drops the lines of the start-up and its failed step, so the check at the end sees what the
    // retry itself logged.
    tw.ClearLog();
    tw.StepSeconds(40);
    // A loop that went on after its success would add attempts at about 15, 25 and 35 s within
    // these 40 s.
    EXPECT_EQ(log.scaled.size(), 2u);
    EXPECT_EQ(analytics->reports, (std::vector<Report>{{"flaky", 0}, {"flaky", 2}}));
    EXPECT_FALSE(tw.LogContains(std::string(KestoFrameworkInitializer::TAG)));
}

TEST_F(InitializerTest, ARetryOfAStepThatTimesOutKeepsTrying) {
    int attempts = 0;
    AddStep("slow", "Slow", [&attempts] {
        ++attempts;
        return CancelByOwnTimeout();
    });
    Make();
    Task<void> run = initializer->Init();
    // Covers the first attempt's 1 s time-out, after which the start-up finishes without waiting
    // for a retry.
    tw.StepSeconds(1.5);
    EXPECT_TRUE(initializer->IsReady());
    tw.StepSeconds(30);  // retries at about 6, 17 and 28 s, each timing out after 1 s
    // One attempt by the start-up plus three retries. If the time-out passed through as a
    // cancellation, the loop would end after the first retry and the count would be 2.
    EXPECT_EQ(attempts, 4);
}

TEST_F(InitializerTest, DisposeEndsTheBackgroundRetries) {
    AttemptLog log;
    AddStep("flaky", "Flaky", [&log] { return Attempt(&log); });
    Make();
    Task<void> run = initializer->Init();
    // Past the first retry at 5 s, so the loop is already in its 10 s wait when OnDispose cancels
    // it.
    tw.StepSeconds(6);
    EXPECT_EQ(log.scaled.size(), 2u);
    initializer->OnDispose();
    EXPECT_FALSE(initializer->IsReady());
    tw.StepSeconds(30);
    // The attempts due at about 15, 25 and 35 s must not happen.
    EXPECT_EQ(log.scaled.size(), 2u);
}

// --- ending the world while the start-up waits (run under ASan in CI) ---

Task<void> WaitForFlag(std::shared_ptr<bool> flag) {
    // The predicate owns a copy of the flag, so the flag's use count shows whether the predicate
    // still exists.
    platform::WaitAwaiter raised = platform::Tasks::WaitUntil([flag] { return *flag; });
    co_await raised;
}

// pending is a factory, because the source and flag that an action waits on are created inside the
// test, after the table's rows.
struct PendingStepCase {
    const char* name;
    // The action of a step that is still waiting when the world ends.
    std::function<LoadingStep::StepAction(platform::TaskCompletionSource<>&, std::shared_ptr<bool>)>
        pending;
};

// Does not build on InitializerTest, whose world is a plain member: this test has to destroy its
// world halfway through.
class WorldEndTest : public ::testing::TestWithParam<PendingStepCase> {};

TEST_P(WorldEndTest, EndingTheWorldWhileAStepAndABackgroundRetryWaitFreesBothCleanly) {
    auto world = std::make_unique<platform::testing::TestWorld>();
    AttemptLog log;
    platform::TaskCompletionSource<> never;
    auto flag = std::make_shared<bool>(false);
    auto steps = std::make_shared<FixedSteps>();
    // Fails at once, so its background retry is already waiting when the second step begins.
    steps->steps.emplace_back("flaky", "Flaky", [&log] { return Attempt(&log); });
    steps->steps.emplace_back("pending", "Pending", GetParam().pending(never, flag));
    auto settings = std::make_shared<KestoFrameworkSettings>();
    auto initializer = std::make_shared<KestoFrameworkInitializer>(
        steps, std::make_shared<DebugAdapter>(settings), std::make_shared<RecordingAnalytics>(),
        settings, std::vector<std::shared_ptr<IKestoInitializable>>{}, nullptr);
    {
        // The inner block drops the caller's task handle first, so the world ends with nobody
        // holding the run.
        Task<void> run = initializer->Init();
        world->StepSeconds(2);  // the retry waits for its first 5 s, the second step for ever
        ASSERT_FALSE(run.IsCompleted());
        ASSERT_EQ(log.scaled.size(), 1u);
    }
    world.reset();  // every waiting frame is freed with its world
    initializer.reset();
    // The provider's step list and the initializer's current step both hold the action, and with
    // it the flag. Both must go before the count below can fall to 1.
    steps.reset();
    EXPECT_EQ(flag.use_count(), 1) << "the wait's predicate went with the scheduler";
    // Ending the world must not wake the retry for another attempt.
    EXPECT_EQ(log.scaled.size(), 1u);
}

// Covers two kinds of wait: one resumed by completing a source, the other by a condition that the
// scheduler checks.
INSTANTIATE_TEST_SUITE_P(
    Waits, WorldEndTest,
    ::testing::Values(
        PendingStepCase{"ACompletionSource",
                        [](platform::TaskCompletionSource<>& never, std::shared_ptr<bool>) {
                            return LoadingStep::StepAction([never] { return WaitFor(never); });
                        }},
        PendingStepCase{"APredicate",
                        [](platform::TaskCompletionSource<>&, std::shared_ptr<bool> flag) {
                            return LoadingStep::StepAction([flag] { return WaitForFlag(flag); });
                        }}),
    [](const ::testing::TestParamInfo<PendingStepCase>& info) {
        return std::string(info.param.name);
    });

}  // namespace
}  // namespace framework
