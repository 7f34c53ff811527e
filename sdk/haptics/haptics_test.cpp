/*
 * Checks the recorded requests, the log lines and the switch through the static Haptics calls,
 * each test in the fixture's own world. Restarting that world shows that neither the switch nor
 * the record outlives it.
 */
#include "sdk/haptics/haptics.h"

#include <gtest/gtest.h>

#include "platform/testing/test_world.h"

namespace sdk {
namespace {

using platform::LogLevel;

class HapticsTest : public platform::testing::WorldTest {};

TEST_F(HapticsTest, PresetsAreRecordedAndLoggedAtDebugLevel) {
    const HapticPreset all[] = {
        HapticPreset::Selection,   HapticPreset::Success,     HapticPreset::Warning,
        HapticPreset::Failure,     HapticPreset::LightImpact, HapticPreset::MediumImpact,
        HapticPreset::HeavyImpact, HapticPreset::RigidImpact, HapticPreset::SoftImpact};
    // Moves the frame counter off 0, so the check for frame 2 below can tell a recorded frame from
    // the field's default.
    Step(2);
    for (auto p : all)
        Haptics::PlayPreset(p);
    ASSERT_EQ(Haptics::Requests().size(), std::size(all));
    for (std::size_t i = 0; i < std::size(all); ++i) {
        const auto& r = Haptics::Requests()[i];
        EXPECT_EQ(r.preset, all[i]);
        EXPECT_TRUE(r.played);
        EXPECT_EQ(r.frame, 2);
        EXPECT_TRUE(
            tw.LogContains(fmt::format("Haptics: play {}", ToString(all[i])), LogLevel::Debug));
    }
}

TEST_F(HapticsTest, SwitchOffSuppressesPresetsButKeepsTheRecordAndStop) {
    EXPECT_TRUE(Haptics::IsHapticsEnabled());
    Haptics::SetHapticsEnabled(false);
    Haptics::PlayPreset(HapticPreset::Warning);
    Haptics::Stop();
    Haptics::SetHapticsEnabled(true);
    Haptics::PlayPreset(HapticPreset::Warning);
    // Three entries are expected in call order: the suppressed preset, the stop and the played
    // preset. Only the last counts as played, hence the 1 below.
    ASSERT_EQ(Haptics::Requests().size(), 3u);
    EXPECT_FALSE(Haptics::Requests()[0].played);
    EXPECT_EQ(Haptics::Requests()[1].kind, HapticRequest::Kind::Stop);
    EXPECT_EQ(Haptics::PlayedCount(HapticPreset::Warning), 1);
    Haptics::ClearRequests();
    EXPECT_TRUE(Haptics::Requests().empty());
}

TEST_F(HapticsTest, EachWorldStartsFresh) {
    Haptics::SetHapticsEnabled(false);
    Haptics::PlayPreset(HapticPreset::Success);
    // Both the switch and the record were changed before this, so the defaults read afterwards
    // must come from the new world.
    tw.Restart();
    EXPECT_TRUE(Haptics::IsHapticsEnabled());
    EXPECT_TRUE(Haptics::Requests().empty());
}

}  // namespace
}  // namespace sdk
