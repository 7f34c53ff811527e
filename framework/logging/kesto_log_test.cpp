/*
 * Checks KestoLog and DebugAdapter at three points: the pairs recorded by the hook, the stderr
 * text captured around one call, and the lines kept by the platform log. The fixture resets the
 * logger's static state around each test, because level and subscribers would otherwise leak into
 * the next one. A table runs the levels against the three calls; the other tests cover channels,
 * stored level, log file, text forms and the adapter.
 */
#include "framework/logging/kesto_log.h"

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "framework/config/kesto_framework_settings.h"
#include "framework/logging/debug_adapter.h"
#include "platform/testing/test_world.h"

namespace framework {
namespace {

enum class Call { Log, LogW, LogE };

class KestoLogTest : public platform::testing::WorldTest {
  protected:
    void SetUp() override {
        // Must come before Connect: Reset disconnects all subscribers, so the other order would
        // leave hooked empty.
        KestoLog::Reset();
        hook = KestoLog::OnLog().Connect([this](std::string_view tag, std::string_view message) {
            // Builds owned strings from the views, so the records stay valid after the logging
            // call returns.
            hooked.emplace_back(tag, message);
        });
    }
    // Removes the callback that captures this before the fixture is destroyed, and undoes a forced
    // or silenced level.
    void TearDown() override { KestoLog::Reset(); }

    // What reached the console for one call.
    std::string ConsoleOf(Call call, std::string_view tag, std::string_view message) {
        // The console is on only around the one call, so the captured text belongs to it; it is
        // left off afterwards, whatever it was before.
        platform::Log::SetConsoleEnabled(true);
        ::testing::internal::CaptureStderr();
        switch (call) {
            case Call::Log:
                KestoLog::Log(tag, message);
                break;
            case Call::LogW:
                KestoLog::LogW(tag, message);
                break;
            case Call::LogE:
                KestoLog::LogE(tag, message);
                break;
        }
        std::string out = ::testing::internal::GetCapturedStderr();
        platform::Log::SetConsoleEnabled(false);
        return out;
    }

    std::vector<std::pair<std::string, std::string>> hooked;
    // Declared after hooked, so it is destroyed before the vector its callback writes to.
    platform::Connection hook;
};

struct LevelCase {
    KestoLogLevel level;
    Call call;
    bool console;
};

class KestoLogLevelTest : public KestoLogTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(KestoLogLevelTest, ConsoleFollowsTheLevelAndTheHookAlwaysHears) {
    const LevelCase& c = GetParam();
    // SetLogLevel would store NONE here and fail the rows that expect console output.
    KestoLog::ForceLogLevelForTests(c.level);
    std::string console = ConsoleOf(c.call, "Tag", "hello");

    // Searches for a substring because the platform log may put its own prefix before the line, as
    // the log file test shows with "[error] ".
    EXPECT_EQ(console.find("[Kesto/Tag]: hello") != std::string::npos, c.console) << console;
    ASSERT_EQ(hooked.size(), 1u);
    EXPECT_EQ(hooked[0].first, "Tag");
    EXPECT_EQ(hooked[0].second, "hello");  // unformatted
    // The platform sinks (log file, capture) receive the line whatever the console did.
    EXPECT_TRUE(tw.LogContains("[Kesto/Tag]: hello"));
}

// All twelve pairs of level and call. A row expects output when the level's number reaches the
// call's minimum: ERROR (0) admits LogE (0) but not LogW (1).
const LevelCase kLevelCases[] = {
    {KestoLogLevel::NONE, Call::Log, false},    {KestoLogLevel::NONE, Call::LogW, false},
    {KestoLogLevel::NONE, Call::LogE, false},   {KestoLogLevel::ERROR, Call::Log, false},
    {KestoLogLevel::ERROR, Call::LogW, false},  {KestoLogLevel::ERROR, Call::LogE, true},
    {KestoLogLevel::WARNING, Call::Log, false}, {KestoLogLevel::WARNING, Call::LogW, true},
    {KestoLogLevel::WARNING, Call::LogE, true}, {KestoLogLevel::DEBUG, Call::Log, true},
    {KestoLogLevel::DEBUG, Call::LogW, true},   {KestoLogLevel::DEBUG, Call::LogE, true},
};

INSTANTIATE_TEST_SUITE_P(Levels, KestoLogLevelTest, ::testing::ValuesIn(kLevelCases));

TEST_F(KestoLogTest, ChannelsKeepTheirLevelInThePlatformLog) {
    // The level is ERROR after SetUp, so the first two lines take the quiet write and must still
    // arrive with their own channel.
    KestoLog::Log("A", "plain");
    KestoLog::LogW("A", "warned");
    KestoLog::LogE("A", "failed");
    EXPECT_TRUE(tw.LogContains("[Kesto/A]: plain", platform::LogLevel::Info));
    EXPECT_TRUE(tw.LogContains("[Kesto/A]: warned", platform::LogLevel::Warning));
    EXPECT_TRUE(tw.LogContains("[Kesto/A]: failed", platform::LogLevel::Error));
}

TEST_F(KestoLogTest, StartsAtErrorAndSetLogLevelAlwaysStoresNone) {
    EXPECT_EQ(KestoLog::LogLevel(), KestoLogLevel::ERROR);
    // Asks for the most talkative level, so reading back NONE shows that the argument is ignored.
    KestoLog::SetLogLevel(KestoLogLevel::DEBUG);
    EXPECT_EQ(KestoLog::LogLevel(), KestoLogLevel::NONE);
}

TEST_F(KestoLogTest, SilentConsoleStillWritesEveryLineToTheLogFile) {
    platform::testing::TempDir dir;
    std::string file = dir.File("kesto.log");
    ASSERT_TRUE(platform::Log::SetLogFile(file));
    // Stores NONE despite the argument, which is why even the LogE line below leaves the console
    // empty.
    KestoLog::SetLogLevel(KestoLogLevel::ERROR);
    EXPECT_EQ(ConsoleOf(Call::LogE, "F", "to the file"), "");
    KestoLog::Log("F", "plain too");
    platform::Log::SetLogFile("");

    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("[error] [Kesto/F]: to the file"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("[info] [Kesto/F]: plain too"), std::string::npos) << text.str();
}

TEST_F(KestoLogTest, HookSeesCallsInOrderAndOtherMessagesByTheirTextForm) {
    // Neither numbers nor exceptions convert to string_view, so these calls take the template
    // overloads: fmt renders the numbers, and what() supplies the exception's text.
    KestoLog::Log("T", 42);
    KestoLog::LogW("T", 1.5);
    KestoLog::LogE("T", std::runtime_error("broken"));
    ASSERT_EQ(hooked.size(), 3u);
    EXPECT_EQ(hooked[0].second, "42");
    EXPECT_EQ(hooked[1].second, "1.5");
    EXPECT_EQ(hooked[2].second, "broken");
    EXPECT_EQ(KestoLog::Format("Tag", "m"), "[Kesto/Tag]: m");
}

TEST_F(KestoLogTest, DebugAdapterSilencesTheConsoleAndForwards) {
    EXPECT_THROW(DebugAdapter(nullptr), std::invalid_argument);
    auto settings = std::make_shared<KestoFrameworkSettings>();
    // Differs from the expected NONE, so the check below proves the asset's level has no effect.
    settings->LogLevel = KestoLogLevel::DEBUG;
    DebugAdapter adapter(settings);
    EXPECT_EQ(KestoLog::LogLevel(), KestoLogLevel::NONE);

    adapter.Log("D", "one");
    adapter.LogWarning("D", "two");
    adapter.LogError("D", "three");
    ASSERT_EQ(hooked.size(), 3u);
    EXPECT_TRUE(tw.LogContains("[Kesto/D]: one", platform::LogLevel::Info));
    EXPECT_TRUE(tw.LogContains("[Kesto/D]: two", platform::LogLevel::Warning));
    EXPECT_TRUE(tw.LogContains("[Kesto/D]: three", platform::LogLevel::Error));
}

}  // namespace
}  // namespace framework
