/*
 * Follows one clock through its life: no world, a fresh world, a set value, a negative one and a
 * restart.
 */
#include "sdk/backend/vantix_session_clock.h"

#include <gtest/gtest.h>

#include "platform/testing/test_world.h"

namespace sdk {
namespace {

TEST(VantixSessionClockTest, ReadsZeroUntilSetAndInEveryNewWorld) {
    EXPECT_EQ(VantixSessionClock::CurrentSessionTime(), 0);  // no world at all
    platform::testing::TestWorld tw;
    EXPECT_EQ(VantixSessionClock::CurrentSessionTime(), 0);
    VantixSessionClock::SetCurrentSessionTime(42);
    EXPECT_EQ(VantixSessionClock::CurrentSessionTime(), 42);
    VantixSessionClock::SetCurrentSessionTime(-5);
    EXPECT_EQ(VantixSessionClock::CurrentSessionTime(), 0);
    VantixSessionClock::SetCurrentSessionTime(7);
    // The 7 set just before makes the final 0 proof that the restart dropped the old state.
    tw.Restart();
    EXPECT_EQ(VantixSessionClock::CurrentSessionTime(), 0);
}

}  // namespace
}  // namespace sdk
