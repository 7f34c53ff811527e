/*
 * Pins the timer texts, the TimeSpan arithmetic and the Unix time conversions at the values where
 * their results change. One table runs each span through all the text forms, so a row shows how
 * they differ for the same input. The remaining tests cover rounding, saturation, the range limits
 * of dates and, with a test world holding the clock, the time since a moment.
 */
#include "game/foundation/text/time_span_extensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "game/foundation/text/date_time_extensions.h"
#include "platform/testing/test_world.h"

namespace game {
namespace {

using platform::DateTime;

TEST(TimeTexts, EveryFormAtTheUnitEdges) {
    struct Case {
        std::int64_t seconds;
        const char* full;
        const char* shortForm;
        const char* single;
        const char* singleShort;
        const char* colon;
    };
    // Rows sit on both sides of a minute, an hour and a day. 44 hours stay "1 day", as nothing is
    // rounded up, and the colon form counts on past the hour: 26 * 60 + 5 = 1565 minutes.
    const Case cases[] = {
        {0, "0sec", "0s", "0 seconds", "0", "0:0"},
        {1, "1sec", "1s", "1 seconds", "1s", "0:1"},
        {59, "59sec", "59s", "59 seconds", "59s", "0:59"},
        {60, "1min 0sec", "1m 0s", "1 minute", "1m", "1:0"},
        {90, "1min 30sec", "1m 30s", "1 minute", "1m", "1:30"},
        {3599, "59min 59sec", "59m 59s", "59 minutes", "59m", "59:59"},
        {3600, "1hr 0min", "1h 0m", "1 hour", "1h", "60:0"},
        {7200, "2hr 0min", "2h 0m", "2 hours", "2h", "120:0"},
        {86399, "23hr 59min", "23h 59m", "23 hours", "23h", "1439:59"},
        {86400, "1d 0hr", "1d 0h", "1 day", "1d", "1440:0"},
        {26 * 3600 + 5 * 60, "1d 2hr", "1d 2h", "1 day", "1d", "1565:0"},
        {44 * 3600, "1d 20hr", "1d 20h", "1 day", "1d", "2640:0"},
        {51 * 3600, "2d 3hr", "2d 3h", "2 days", "2d", "3060:0"},
        {-30, "-30sec", "-30s", "-30 seconds", "0", "0:-30"},
    };
    for (const auto& c : cases) {
        // The table is in seconds and the constructor takes milliseconds.
        TimeSpan span(c.seconds * 1000);
        EXPECT_EQ(TimeSpanExtensions::TimeFormat(span), c.full) << c.seconds;
        EXPECT_EQ(TimeSpanExtensions::TimeFormat(span, true), c.shortForm) << c.seconds;
        EXPECT_EQ(TimeSpanExtensions::TimeFormatSingleElement(span), c.single) << c.seconds;
        EXPECT_EQ(TimeSpanExtensions::TimeFormatSingleElementShort(span), c.singleShort)
            << c.seconds;
        EXPECT_EQ(TimeSpanExtensions::ShortTimeFormatColon(span), c.colon) << c.seconds;
    }
}

TEST(TimeSpans, ComponentsAndConversions) {
    TimeSpan span(1, 2, 3, 4, 5);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_EQ(span.Milliseconds(), 5);
    // 1234.5 ms rounds up to 1235, as halves go away from zero.
    EXPECT_EQ(TimeSpan::FromSeconds(1.2345).TotalMillisecondsWhole(), 1235);
    EXPECT_EQ(TimeSpan::FromMinutes(-1.5).Seconds(), -30);
    EXPECT_EQ(TimeSpan::FromSeconds(std::nan("")), TimeSpan::Zero());
    // 1e300 days is still a finite double after scaling to milliseconds, while HUGE_VAL below is
    // infinite; both end at the limit on their side.
    EXPECT_EQ(TimeSpan::FromDays(1e300).TotalMillisecondsWhole(),
              std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(TimeSpan::FromDays(-HUGE_VAL).TotalMillisecondsWhole(),
              std::numeric_limits<std::int64_t>::min());
}

TEST(UnixTime, TimestampsTruncateTowardZero) {
    EXPECT_EQ(DateTimeExtensions::ToUnixTimestamp(DateTime::FromCivil(1970, 1, 1, 0, 0, 0, 999),
                                                  DateTimeKind::Utc),
              0);
    // Half a second before 1970 gives 0; rounding down would give -1.
    EXPECT_EQ(DateTimeExtensions::ToUnixTimestamp(DateTime{-500, 0}, DateTimeKind::Utc), 0);
    EXPECT_EQ(
        DateTimeExtensions::ToUnixTimestamp(DateTime::FromCivil(2026, 1, 1), DateTimeKind::Utc),
        1767225600);
    // The reading as shown counts: a local value is not converted.
    DateTime local{DateTime::FromCivil(2026, 1, 1).unixMilliseconds, 120};
    // The offset of 120 minutes makes the reading 02:00, and its 7200 seconds count in full.
    EXPECT_EQ(DateTimeExtensions::ToUnixTimestamp(local, DateTimeKind::Local), 1767225600 + 7200);

    DateTime any;
    EXPECT_EQ(DateTimeExtensions::FromUnixTimestamp(any, 1.9), DateTime::FromUnixSeconds(1));
    // Cut toward zero as well: rounding down would give -2.
    EXPECT_EQ(DateTimeExtensions::FromUnixTimestamp(any, -1.9), DateTime::FromUnixSeconds(-1));
    // This is the last second of the year 9999. One more is refused, and so is the second before
    // the year 1.
    EXPECT_EQ(DateTimeExtensions::FromUnixTimestamp(any, 253402300799.0).Year(), 9999);
    EXPECT_THROW(DateTimeExtensions::FromUnixTimestamp(any, 253402300800.0), std::out_of_range);
    EXPECT_THROW(DateTimeExtensions::FromUnixTimestamp(any, -62135596801.0), std::out_of_range);
    // Not-a-number compares false with everything, so a test for "below the minimum or above the
    // maximum" alone would let it through.
    EXPECT_THROW(DateTimeExtensions::FromUnixTimestamp(any, std::nan("")), std::out_of_range);
    EXPECT_THROW(DateTimeExtensions::FromUnixTimestamp(any, HUGE_VAL), std::out_of_range);
}

TEST(UnixTime, TimeRemainingIsTheTimeSinceTheMoment) {
    platform::testing::TestWorld tw;
    // Sets the clock in milliseconds, while the moments below are in seconds. It has to come
    // before the calls, which are given no current time.
    tw.SetUtc(1767225600000);
    DateTime hourAgo = DateTime::FromUnixSeconds(1767225600 - 3600);
    EXPECT_EQ(DateTimeExtensions::TimeRemaining(hourAgo).TotalSeconds(), 3600);
    // A moment still to come gives a negative span, so a countdown has to negate the result.
    DateTime later = DateTime::FromUnixSeconds(1767225600 + 60);
    EXPECT_EQ(DateTimeExtensions::TimeRemaining(later).TotalSeconds(), -60);
}

}  // namespace
}  // namespace game
