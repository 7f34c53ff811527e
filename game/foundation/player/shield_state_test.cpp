/*
 * Checks that a grant emits only when it turns the flag on, and that the flag stays set when
 * nobody listens.
 */
#include "game/foundation/player/shield_state.h"

#include <gtest/gtest.h>

#include "platform/testing/test_world.h"

namespace game {
namespace {

class ShieldStateTest : public platform::testing::WorldTest {};

TEST_F(ShieldStateTest, AGrantTellsThePlayerOnceAndASecondOneChangesNothing) {
    int shown = 0;
    platform::Connection c = ShieldState::OnShieldGranted().Connect([&] { ++shown; });
    EXPECT_FALSE(ShieldState::HasShield());
    ShieldState::Grant();
    EXPECT_TRUE(ShieldState::HasShield());
    ShieldState::Grant();
    EXPECT_EQ(shown, 1) << "a held shield is not granted twice";
    ShieldState::SetHasShield(false);  // spent by a hit
    EXPECT_EQ(shown, 1) << "spending is not a grant";
    // The flag was cleared above, so this grant passes the held check and emits again.
    ShieldState::Grant();
    EXPECT_EQ(shown, 2);
}

TEST_F(ShieldStateTest, AGrantWithNobodyListeningIsKeptForTheNextRun) {
    ShieldState::Grant();
    int shown = 0;
    // Connecting does not replay an earlier grant; a late listener has to ask HasShield.
    platform::Connection c = ShieldState::OnShieldGranted().Connect([&] { ++shown; });
    EXPECT_TRUE(ShieldState::HasShield());
    EXPECT_EQ(shown, 0);
}

}  // namespace
}  // namespace game
