// The time of the next free spin in the preferences: created when missing, read back
// across a restart and past 2038, and mended when unreadable.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "game/meta/freespin/free_spin_clock.h"
#include "platform/core/date_time.h"
#include "platform/storage/preferences.h"
#include "platform/testing/test_world.h"

namespace game {
namespace {

using platform::Preferences;

// Sets the test world's clock, which takes milliseconds, from whole seconds, and reads the raw
// stored text so tests can check what was written.
class FreeSpinClockTest : public platform::testing::WorldTest {
  protected:
    void At(std::int64_t unixSeconds) { tw.SetUtc(unixSeconds * 1000); }
    static std::string StoredText() { return Preferences::GetString(FreeSpinClock::kKey); }
};

// Pairs the interval passed in with the one the clock should really use.
struct IntervalCase {
    const char* name;
    int configured;
    int used;
};

class FreeSpinIntervalTest : public FreeSpinClockTest,
                             public ::testing::WithParamInterface<IntervalCase> {};

// The first read stores now plus the interval and the second must count from that same value:
// 14400 gives 14400, then 14390 ten seconds later. The one-second case gives -9, showing that the
// count runs on below zero.
TEST_P(FreeSpinIntervalTest, AMissingKeyStartsOneIntervalFromNow) {
    const IntervalCase& c = GetParam();
    At(1'700'000'000);
    EXPECT_EQ(FreeSpinClock::RemainingSeconds(c.configured), c.used);
    EXPECT_EQ(StoredText(), std::to_string(1'700'000'000LL + c.used));
    At(1'700'000'010);
    EXPECT_EQ(FreeSpinClock::RemainingSeconds(c.configured), c.used - 10)
        << "the stored key is kept, not written again";
}

// Zero and a negative interval both fall back to the default day, while 1 is the smallest that is
// used as given.
INSTANTIATE_TEST_SUITE_P(Intervals, FreeSpinIntervalTest,
                         ::testing::Values(IntervalCase{"Configured", 14400, 14400},
                                           IntervalCase{"NotConfigured", 0, 86400},
                                           IntervalCase{"Negative", -30, 86400},
                                           IntervalCase{"OneSecond", 1, 1}),
                         [](const ::testing::TestParamInfo<IntervalCase>& info) {
                             return std::string(info.param.name);
                         });

// The stored time is 3600 seconds ahead, so 600 seconds in leaves 3000. The last read is one
// second past the due time because at the exact second the result is still 0, not negative.
TEST_F(FreeSpinClockTest, TheCountdownGoesOnAcrossARestart) {
    At(1'700'000'000);
    FreeSpinClock::Restart(3600);
    Step();  // the preferences are written at the end of the frame
    tw.Restart();
    At(1'700'000'000 + 600);
    EXPECT_EQ(FreeSpinClock::RemainingSeconds(3600), 3000);
    At(1'700'000'000 + 3601);
    EXPECT_EQ(FreeSpinClock::RemainingSeconds(3600), -1) << "passed: available";
}

// The start of 2040 is 2208988800, above the signed 32-bit limit of 2147483647, so a store or read
// through 32 bits would fail here.
TEST_F(FreeSpinClockTest, TimesPast2038ReadBackWhole) {
    const std::int64_t in2040 = platform::DateTime::FromCivil(2040, 1, 1).UnixSeconds();
    ASSERT_GT(in2040, INT_MAX);
    At(in2040);
    FreeSpinClock::Restart(86400);
    EXPECT_EQ(StoredText(), std::to_string(in2040 + 86400));
    Step();
    tw.Restart();
    At(in2040 + 100);
    EXPECT_EQ(FreeSpinClock::RemainingSeconds(86400), 86300);

    // Set just before the wrap of 32-bit seconds, read just after it.
    At(INT_MAX - 10);
    // Stores INT_MAX + 50; read at INT_MAX + 20, that leaves 30.
    FreeSpinClock::Restart(60);
    At(static_cast<std::int64_t>(INT_MAX) + 20);
    EXPECT_EQ(FreeSpinClock::RemainingSeconds(60), 30);
}

// The value is written as an integer, so the text read comes back empty and the integer path must
// supply it.
TEST_F(FreeSpinClockTest, AnOlderBuildsIntegerIsRead) {
    At(1'700'000'000);
    Preferences::SetInt(FreeSpinClock::kKey, 1'700'000'100);
    EXPECT_EQ(FreeSpinClock::RemainingSeconds(86400), 100);
}

struct BadTextCase {
    const char* name;
    const char* text;
};

class FreeSpinBadTextTest : public FreeSpinClockTest,
                            public ::testing::WithParamInterface<BadTextCase> {};

// An unreadable value is treated like a missing one: the call returns the full interval and
// overwrites the bad text, so the next read succeeds.
TEST_P(FreeSpinBadTextTest, AnUnreadableTimeIsLoggedAndStartedAgain) {
    At(1'700'000'000);
    Preferences::SetString(FreeSpinClock::kKey, GetParam().text);
    EXPECT_EQ(FreeSpinClock::RemainingSeconds(3600), 3600);
    EXPECT_TRUE(tw.LogContains("nextGiftClaimTime", platform::LogLevel::Error));
    EXPECT_EQ(StoredText(), std::to_string(1'700'003'600));
}

// Each text fails in its own way: no digits at all, digits followed by a letter, and a number too
// large for 64 bits.
INSTANTIATE_TEST_SUITE_P(Texts, FreeSpinBadTextTest,
                         ::testing::Values(BadTextCase{"Words", "soon"},
                                           BadTextCase{"TrailingJunk", "1700000100x"},
                                           BadTextCase{"TooLarge", "99999999999999999999999"}),
                         [](const ::testing::TestParamInfo<BadTextCase>& info) {
                             return std::string(info.param.name);
                         });

// The two extremes take different paths: INT64_MAX minus now still fits 64 bits and is only
// clamped, while INT64_MIN minus now overflows and is saturated first.
TEST_F(FreeSpinClockTest, FarAwayTimesStayWithinTheCountersRange) {
    At(1'700'000'000);
    FreeSpinClock::Store(INT64_MAX);
    EXPECT_EQ(FreeSpinClock::RemainingSeconds(60), INT_MAX);
    FreeSpinClock::Store(INT64_MIN);
    EXPECT_EQ(FreeSpinClock::RemainingSeconds(60), INT_MIN);
}

}  // namespace
}  // namespace game
