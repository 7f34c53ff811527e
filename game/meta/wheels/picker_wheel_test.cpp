// The prize wheel: entry validation, skin slices and their fall-back, the layout for
// several slice counts, the weighted draw and the spin's end.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "game/meta/wheels/picker_wheel.h"
#include "game/meta/wheels/wheels_test_fixture.h"
#include "platform/ui/rect_transform.h"

namespace game {
namespace {

using testing::GemSkin;
using testing::WheelTest;

// Arguments follow the field order of the aggregate. The defaults give a full weight, the first
// picture and no fall-back, so Entry(0, 5) is a kind-0 slice of amount 5 with weight 100.
FortuneWheelData Entry(int type, int amount, float weight = 100, int icon = 0, int fallback = 0) {
    return {type, amount, weight, icon, fallback};
}

// The input entry and the three fields expected after the check. Amount and fall-back are not
// compared, so a change to how they are handled would pass unnoticed here.
struct ValidationCase {
    const char* name;
    FortuneWheelData in;
    float weight;
    int rewardType;
    int iconIndex;
};

class WheelValidationTest : public WheelTest,
                            public ::testing::WithParamInterface<ValidationCase> {};

// The wheel's pictures: gems 2, skins 2, tickets 1, keys 1.
TEST_P(WheelValidationTest, EntriesAreClampedIntoRange) {
    const ValidationCase& c = GetParam();
    PickerWheel* wheel = NewWheel();
    // The check edits the entry in place, and the parameter is const, so it works on a copy.
    FortuneWheelData data = c.in;
    wheel->CheckWheelDataForDefaultVariations(data);
    // Exact float comparison holds because 0, 37.5, 50 and 100 all have exact binary forms. A new
    // case with a weight such as 0.1 needs the float suffix on both sides.
    EXPECT_EQ(data.weight, c.weight);
    EXPECT_EQ(data.rewardType, c.rewardType);
    EXPECT_EQ(data.iconIndex, c.iconIndex);
}

// Weights go to the nearer end of 0..100, but a bad kind or picture index goes back to 0 instead
// of the nearest valid one: kind 4 becomes 0, not 3. The picture index is checked against the
// count of its own kind, so index 1 is kept for gems, which have two pictures, and reset for
// tickets, which have one.
INSTANTIATE_TEST_SUITE_P(
    Entries, WheelValidationTest,
    ::testing::Values(ValidationCase{"WeightAbove100", Entry(0, 5, 150), 100, 0, 0},
                      ValidationCase{"NegativeWeight", Entry(0, 5, -3), 0, 0, 0},
                      ValidationCase{"WeightAtBothEnds", Entry(2, 1, 100, 0), 100, 2, 0},
                      ValidationCase{"WeightInside", Entry(3, 1, 37.5f), 37.5f, 3, 0},
                      ValidationCase{"KindPastTheLast", Entry(4, 5, 50), 50, 0, 0},
                      ValidationCase{"NegativeKind", Entry(-1, 5, 50), 50, 0, 0},
                      ValidationCase{"LastKindKept", Entry(3, 5, 50), 50, 3, 0},
                      ValidationCase{"IconAtTheCount", Entry(0, 5, 50, 2), 50, 0, 0},
                      ValidationCase{"IconLastKept", Entry(0, 5, 50, 1), 50, 0, 1},
                      ValidationCase{"NegativeIcon", Entry(1, 1, 50, -1), 50, 1, 0},
                      ValidationCase{"IconOfAKindWithOne", Entry(2, 1, 50, 1), 50, 2, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A catalogue and a configured picture, then the type, amount and icon expected on the built
// slice.
struct SkinCase {
    const char* name;
    std::vector<WheelSkin> catalogue;
    int iconIndex;  // into the skin pictures {"fox", "owl"}
    WheelPieceType type;
    int amount;
    std::string icon;
};

class WheelSkinSliceTest : public WheelTest, public ::testing::WithParamInterface<SkinCase> {};

TEST_P(WheelSkinSliceTest, ASkinSliceOffersALockedGemSkinOrFallsBackToGems) {
    const SkinCase& c = GetParam();
    skins->catalogue = c.catalogue;
    PickerWheel* wheel = NewWheel();
    // The skin entry comes second, so its slice has index 1. Its amount of 1 and its fall-back of
    // 75 differ on purpose: the number on the slice tells which of the two paths was taken.
    wheel->AssignDatas({Entry(0, 10), Entry(1, 1, 100, c.iconIndex, 75)});
    // A failed ASSERT leaves the test, which keeps the indexing below from reading past the end of
    // the vector.
    ASSERT_EQ(wheel->Pieces().size(), 2u);
    const WheelPiece& piece = wheel->Pieces()[1];
    EXPECT_EQ(piece.WheelPieceType, c.type);
    EXPECT_EQ(piece.Amount, c.amount);
    EXPECT_EQ(piece.Icon, c.icon);
    EXPECT_EQ(piece.particleIndex, 1) << "the burst stays the configured kind's";
    ASSERT_TRUE(piece.WheelPieceController);
    EXPECT_EQ(piece.WheelPieceController->TextWheelPiece->text(), std::to_string(c.amount));
}

// The first flag marks a skin the player already has, which the wheel passes over.
WheelSkin Unlocked(std::string id) {
    return {std::move(id), true, false, true};
}
// The second flag marks a skin that is not yet unlocked but is no candidate either.
WheelSkin Pending(std::string id) {
    return {std::move(id), false, true, true};
}
// With the third flag clear the skin is not one for gems, so it is no candidate even though it is
// still locked.
WheelSkin ScoreSkin(std::string id) {
    return {std::move(id), false, false, false};
}

// The first case lists fox before owl and still expects owl, so the configured picture wins over
// catalogue order. In the second, owl is taken and cat is shown although it is not among the
// wheel's own skin pictures. In the third, the three skins are ruled out for three different
// reasons, and the slice pays 75 gems.
INSTANTIATE_TEST_SUITE_P(
    Skins, WheelSkinSliceTest,
    ::testing::Values(SkinCase{"ConfiguredSkinIsACandidate",
                               {GemSkin("fox"), GemSkin("owl")},
                               1,
                               WheelPieceType::Basic,
                               1,
                               "owl"},
                      SkinCase{"ConfiguredSkinTakenFirstCandidateShown",
                               {Unlocked("owl"), GemSkin("cat")},
                               1,
                               WheelPieceType::Basic,
                               1,
                               "cat"},
                      SkinCase{"NoCandidateLeftPaysTheFallbackGems",
                               {Unlocked("fox"), Pending("owl"), ScoreSkin("cat")},
                               0,
                               WheelPieceType::Gem,
                               75,
                               "gem"},
                      SkinCase{"EmptyCatalogue", {}, 0, WheelPieceType::Gem, 75, "gem"}),
    [](const auto& info) { return std::string(info.param.name); });

// The angle is the whole-degree share of the circle: 7 slices get 51 degrees, not 51.43. The two
// sizes are those of a slice's content rectangle.
struct LayoutCase {
    int slices;
    float pieceAngle;
    float contentWidth;
    float contentHeight;
};

class WheelLayoutTest : public WheelTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(WheelLayoutTest, SlicesAndDividersTurnByWholeDegrees) {
    const LayoutCase& c = GetParam();
    PickerWheel* wheel = NewWheel();
    wheel->AssignDatas(
        std::vector<FortuneWheelData>(static_cast<std::size_t>(c.slices), Entry(0, 5)));
    EXPECT_EQ(wheel->PieceAngle(), c.pieceAngle);
    EXPECT_EQ(wheel->HalfPieceAngle(), c.pieceAngle / 2);
    ASSERT_EQ(static_cast<int>(wheel->Pieces().size()), c.slices);
    ASSERT_EQ(static_cast<int>(wheel->linesParent->childCount()), c.slices);
    // Slice 0 is centred at the top and later ones follow clockwise, which is the negative
    // direction. A divider stands half a slice past the centre of its own slice: with 8 slices,
    // slice 1 is at -45 and its divider at -67.5.
    for (int i = 0; i < c.slices; ++i) {
        const WheelPiece& piece = wheel->Pieces()[std::size_t(i)];
        EXPECT_EQ(piece.Index, i);
        ASSERT_TRUE(piece.WheelPieceController);
        platform::Transform* slice = piece.WheelPieceController->transform();
        EXPECT_FLOAT_EQ(slice->localRotation(), -c.pieceAngle * float(i)) << "slice " << i;
        EXPECT_FLOAT_EQ(wheel->linesParent->GetChild(std::size_t(i))->localRotation(),
                        -(c.pieceAngle * float(i) + c.pieceAngle / 2));
        // The content is found by position, so it has to stay the first child of the slice
        // template.
        auto* content = platform::RectTransform::Of(slice->GetChild(0)->gameObject());
        // With 7 slices t is 0.5, which gives 144 - 63 / 2 = 112.5 wide and 213 - 67 / 2 = 179.5
        // high. A single slice would give t = -0.1 and is held at the size for two.
        EXPECT_NEAR(content->sizeDelta().x, c.contentWidth, 0.01);
        EXPECT_NEAR(content->sizeDelta().y, c.contentHeight, 0.01);
    }
    // Turned by pieceAngle each, the slices leave 360 mod n degrees after the last.
    EXPECT_EQ(std::fmod(360.0f, c.pieceAngle), 360.0f - c.pieceAngle * float(c.slices));
}

// Sizes run from 144 x 213 at 2 slices to 81 x 146 at 12: t = (n - 2) / 10.
INSTANTIATE_TEST_SUITE_P(Counts, WheelLayoutTest,
                         ::testing::Values(LayoutCase{1, 360, 144, 213},
                                           LayoutCase{3, 120, 137.7f, 206.3f},
                                           LayoutCase{7, 51, 112.5f, 179.5f},
                                           LayoutCase{8, 45, 106.2f, 172.8f}),
                         [](const auto& info) { return std::to_string(info.param.slices); });

TEST_F(WheelTest, TheDrawFollowsTheWeightsAndAZeroSliceNeverWins) {
    PickerWheel* wheel = NewWheel();
    wheel->AssignDatas({Entry(0, 1, 10), Entry(0, 2, 30), Entry(0, 3, 0), Entry(0, 4, 60)});
    EXPECT_DOUBLE_EQ(wheel->AccumulatedWeight(), 100);
    // A fixed seed makes the counts the same on each run, so the tolerances below cannot fail by
    // chance now and then.
    wheel->SetSeed(7);
    std::array<int, 4> wins{};
    constexpr int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i)
        ++wins[std::size_t(wheel->GetRandomPieceIndex())];
    EXPECT_EQ(wins[2], 0);
    // The weights add up to 100, so 10, 30 and 60 are the expected shares in percent. Over 20000
    // draws the standard deviation of a share is at most about 0.0035, so these tolerances leave
    // more than four deviations of room.
    EXPECT_NEAR(wins[0] / double(kDraws), 0.10, 0.01);
    EXPECT_NEAR(wins[1] / double(kDraws), 0.30, 0.015);
    EXPECT_NEAR(wins[3] / double(kDraws), 0.60, 0.015);
}

TEST_F(WheelTest, SpinsEndOnTheDrawnSliceAtItsAngleAndForgetTheirListeners) {
    PickerWheel* wheel = NewWheel();
    // The zero slice first: a draw that lands on it is moved to a slice that can win.
    wheel->AssignDatas({Entry(0, 1, 0), Entry(2, 2, 100), Entry(3, 3, 100)});
    // The steps of 1.1 seconds below must outlast this duration, otherwise the wheel would still
    // be turning when it is checked.
    wheel->spinDuration = 1;
    wheel->SetSeed(3);
    for (int spin = 0; spin < 12; ++spin) {
        int starts = 0, ends = 0;
        int won = -1;
        // Listeners are added again on each pass because a spin drops them when it ends. They
        // capture locals of this pass by reference, so none may survive into the next one.
        wheel->OnSpinStart([&] { ++starts; });
        wheel->OnSpinEnd([&](const WheelPiece& piece) {
            ++ends;
            won = piece.Index;
        });
        const float before = wheel->wheelCircle->localRotation();
        wheel->Spin();
        EXPECT_TRUE(wheel->IsSpinning());
        wheel->Spin();  // ignored while spinning
        tw.StepSeconds(1.1);
        ASSERT_FALSE(wheel->IsSpinning());
        EXPECT_EQ(starts, 1);
        ASSERT_EQ(ends, 1);
        EXPECT_EQ(won, wheel->LastPieceIndex());
        EXPECT_NE(won, 0) << "the zero-chance slice never wins";
        const float end = wheel->wheelCircle->localRotation();
        EXPECT_FLOAT_EQ(end, wheel->EndAngle(won)) << "slice " << won << " under the pointer";
        // The turn starts from the disc's angle read as 0..360 and goes clockwise.
        const float from = std::fmod(std::fmod(before, 360.0f) + 360.0f, 360.0f);
        // fmod keeps the sign of its first argument, so a disc at -1500 gives -60, then 300 after
        // the shift into 0..360. The bound is 1440 degrees, four times 360.
        EXPECT_GE(from - end, 1800 - 360) << "at least four whole turns clockwise";
    }
    // A listener serves one spin.
    int late = 0;
    // The counter outlives both spins, so a listener that was kept would raise it to 2.
    wheel->OnSpinEnd([&](const WheelPiece&) { ++late; });
    wheel->Spin();
    tw.StepSeconds(1.1);
    EXPECT_EQ(late, 1);
    wheel->Spin();
    tw.StepSeconds(1.1);
    EXPECT_EQ(late, 1) << "the listener served one spin";
}

// With no entries the wheel logs the problem and builds no dividers, and Spin returns without
// telling the start listener.
TEST_F(WheelTest, AnEmptyWheelIsNotBuiltAndNeverSpins) {
    PickerWheel* wheel = NewWheel();
    wheel->AssignDatas({});
    EXPECT_FALSE(wheel->HasPieces());
    EXPECT_TRUE(tw.LogContains("The wheel has no slices"));
    int starts = 0;
    wheel->OnSpinStart([&] { ++starts; });
    wheel->Spin();
    EXPECT_FALSE(wheel->IsSpinning());
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(wheel->linesParent->childCount(), 0u);
}

// The negative weight counts as zero after the clamp, so no slice has a chance. The wheel still
// turns and ends on index 0. No seed is set, because the result must not depend on the draw.
TEST_F(WheelTest, AllZeroChancesAreReportedAndLandOnTheFirstSlice) {
    PickerWheel* wheel = NewWheel();
    wheel->AssignDatas({Entry(0, 1, 0), Entry(0, 2, 0), Entry(0, 3, -5)});
    EXPECT_TRUE(tw.LogContains("You can't set all pieces chance to zero"));
    wheel->spinDuration = 1;
    for (int spin = 0; spin < 3; ++spin) {
        wheel->Spin();
        tw.StepSeconds(1.1);
        EXPECT_EQ(wheel->LastPieceIndex(), 0);
    }
}

}  // namespace
}  // namespace game
