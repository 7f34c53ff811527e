// The player: the order of protections on a miss, taps the run must ignore, clicks on
// everything touched in contact order, the speed cap and the fever bonus's race with a
// miss.
#include "game/gameplay/arm/player_controller.h"

#include <gtest/gtest.h>

#include <string>

#include "game/foundation/scenes/scene_view_parts.h"
#include "game/gameplay/arm/skin_sprites.h"
#include "game/gameplay/letters/clickable_key.h"
#include "game/gameplay/run/i_run_wallet.h"
#include "game/testing/fake_skin_source.h"
#include "game/testing/run_fixture.h"
#include "platform/core/objects.h"
#include "platform/storage/preferences.h"
#include "platform/ui/image.h"

namespace game {
namespace {

using testing::RunFixture;
using testing::Standard;

class PlayerControllerTest : public RunFixture {
  protected:
    // A level of one static 45-degree arc at the top; the arm held still.
    void BuildHeld(bool endless = false) {
        UseLevel({BatchData{{Standard(0, 2)}}});
        Build(endless);
        Play();
        Hold();
        // ChangeSpeed sets isAlive at once, so the player takes taps whatever becomes of the
        // tween. KillTweens then leaves no speed tween or waiting bonus to interfere with the
        // test.
        player->ChangeSpeed(120, 0, false);
        player->KillTweens();
    }
    void BuildHeldWithGodMode(bool godMode, bool endless) {
        // Written before the build, because the player reads god mode once, in Start. Both values
        // are written, so a setting left by an earlier test does not count.
        platform::Preferences::SetInt("Kesto.DataService.IsGodMode", godMode ? 1 : 0);
        BuildHeld(endless);
    }
    // The shield flag is static and would otherwise protect the player of the next test.
    void TearDown() override { PlayerController::SetHasShield(false); }
};

// The first three flags are the protections before the miss, the last three what must be left
// after it.
struct DamageCase {
    const char* name;
    bool godMode, shield, fever;
    bool alive, shieldAfter, feverAfter;
};

class DamageOrderTest : public PlayerControllerTest,
                        public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamageOrderTest, AMissIsAbsorbedByGodModeThenTheShieldThenFeverElseTheRunFails) {
    const DamageCase& c = GetParam();
    Configs().secondChanceThreshold = 1000;  // no offer: a fail completes the run
    PlayerController::SetHasShield(c.shield);
    // The fever flag doubles as the endless flag, so the cases with fever are built as endless
    // runs.
    BuildHeldWithGodMode(c.godMode, c.fever);
    if (c.fever)
        FillCombo();
    AimAway();  // nothing there
    Tap();

    EXPECT_EQ(player->IsAlive(), c.alive);
    EXPECT_EQ(PlayerController::HasShield(), c.shieldAfter);
    EXPECT_EQ(combo->GameMode() == GameMode::Fever, c.feverAfter);
    // Completion is checked after 1.2 s, not right after the tap; a player who survived must still
    // be in the run by then.
    tw.StepSeconds(1.2);
    EXPECT_EQ(handler->IsComplete(), !c.alive);
}

// Each case takes away one protection more than the case before: god mode, then the shield, then
// fever. The first one left must take the miss, and those after it must stay as they were.
INSTANTIATE_TEST_SUITE_P(
    Order, DamageOrderTest,
    ::testing::Values(DamageCase{"GodModeTakesAll", true, true, true, true, true, true},
                      DamageCase{"ShieldAbsorbsOne", false, true, true, true, false, true},
                      DamageCase{"FeverEnds", false, false, true, true, false, false},
                      DamageCase{"UnprotectedFails", false, false, false, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerControllerTest, AShieldAbsorbsOneMissAndTheNextFails) {
    Configs().secondChanceThreshold = 1000;
    PlayerController::SetHasShield(true);
    BuildHeld();
    AimAway();
    Tap();
    EXPECT_TRUE(player->IsAlive());
    EXPECT_FALSE(PlayerController::HasShield());
    // No time passes between the two taps, so this also shows that the shield is gone at once and
    // not when its shrink tween ends.
    Tap();
    EXPECT_FALSE(player->IsAlive());
}

TEST_F(PlayerControllerTest, TapsOverTheInterfaceAndAfterAFailAreIgnored) {
    BuildHeld();
    TargetBase* target = FirstTarget();
    ASSERT_TRUE(target);
    // A button-sized panel over the whole screen takes the press.
    platform::GameObject* canvas = scene_view::ScreenCanvas("Overlay", 50);
    platform::Image* cover =
        scene_view::Picture(scene_view::Stretched("Cover", canvas->transform()), {0, 0, 0, 10});
    cover->SetRaycastTarget(true);
    Step();
    // Both kinds of tap are tried under the cover, since a miss would fail the run and a hit would
    // score.
    AimAway();
    Tap();
    EXPECT_TRUE(player->IsAlive()) << "a miss over the interface is no damage";
    AimAt(target);
    Tap();
    EXPECT_EQ(handler->CurrentScore(), 0) << "nor a hit";
    // With the cover gone, only the failed state can hold back the tap that follows.
    platform::Destroy(canvas);
    Step();

    player->Fail();
    Step();
    // The arm was last aimed at the target, so a living player would score here.
    Tap();
    EXPECT_EQ(handler->CurrentScore(), 0) << "a failed player takes no taps";
    EXPECT_TRUE(target->gameObject()->activeSelf());
}

TEST_F(PlayerControllerTest, ATargetAndItsKeyTouchedTogetherAreBothClickedInContactOrder) {
    BuildHeld();
    TargetBase* target = FirstTarget();
    ASSERT_TRUE(target);
    // Starts from no keys, so the one counted below must come from this tap.
    RunWallet::Current().SetBalance(IRunWallet::kKeys, 0);
    target->ShowKey(handler);
    Step();
    AimAt(target);
    int firstTouches = 0;
    platform::Connection firstTouchWatch = player->OnFirstTouch().Connect([&] { ++firstTouches; });
    Tap();
    // The list is the one built by the tap just made; nothing rebuilds it until the next contact
    // lookup.
    ASSERT_EQ(player->TouchingClickables().size(), 2u);
    EXPECT_EQ(player->TouchingClickables()[0], static_cast<IClickable*>(target));
    EXPECT_EQ(player->TouchingClickables()[1], static_cast<IClickable*>(target->Key()));
    EXPECT_EQ(handler->CurrentScore(), 5);
    EXPECT_EQ(RunWallet::Current().Balance(IRunWallet::kKeys), 1);
    // The next batch's target, touched again: the first touch is told once.
    AimAt(FirstTarget());
    Tap();
    // The flag behind the signal stays set after the first hit, so the second hit raises nothing.
    EXPECT_EQ(firstTouches, 1);
}

// The target is the speed asked for or, in a relative case, the amount added; expected is the
// speed once the tween has ended.
struct CapCase {
    const char* name;
    float maxSpeed, target;
    bool relative;
    float expected;
};

class SpeedCapTest : public PlayerControllerTest, public ::testing::WithParamInterface<CapCase> {};

TEST_P(SpeedCapTest, TheSpeedStaysBetweenZeroAndTheCap) {
    const CapCase& c = GetParam();
    BuildHeld();
    // Brings the speed to 0 and lets a frame pass, so the relative case has a known start: 0 - 80
    // aims for -80 and is held at 0.
    player->ChangeSpeed(0, 0, false);
    Step();
    player->SetMaxSpeed(c.maxSpeed);
    player->ChangeSpeed(c.target, 0.5f, c.relative);
    // Longer than the 0.5 s tween, so the final speed is compared and not one on the way.
    tw.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(player->Speed(), c.expected);
}

// An unset cap counts as max(0, 100), so asking for 500 ends at 100. With a cap of 400 the same
// 500 ends at 400, while 250 passes unchanged.
INSTANTIATE_TEST_SUITE_P(Caps, SpeedCapTest,
                         ::testing::Values(CapCase{"UnsetCapIsOneHundred", 0, 500, false, 100},
                                           CapCase{"FinishStopsAtTheCap", 400, 500, false, 400},
                                           CapCase{"BelowTheCap", 400, 250, false, 250},
                                           CapCase{"NeverBelowZero", 400, -80, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerControllerTest, TheFeverBonusLeftWaitingByAQuickMissNeitherSpeedsNorRevivesTheArm) {
    Configs().secondChanceThreshold = 1000;
    BuildHeld(true);
    player->SetMaxSpeed(400);
    player->ChangeSpeed(120, 0, false);
    Step();
    FillComboToFever();  // the bonus comes 0.2 s after fever starts
    ASSERT_EQ(combo->GameMode(), GameMode::Fever);
    AimAway();
    Tap();  // a miss in fever: fever ends
    EXPECT_EQ(combo->GameMode(), GameMode::Normal);
    Tap();  // a second miss fails the run
    EXPECT_FALSE(player->IsAlive());
    // Long enough for the 0.2 s wait and the 0.1 s tween after it, had the bonus survived. It does
    // not: leaving fever cancels the wait, and the stop on failing would cancel it too.
    tw.StepSeconds(0.5);
    EXPECT_FALSE(player->IsAlive()) << "the bonus does not bring a failed arm back";
    EXPECT_EQ(player->Speed(), 0);
}

TEST_F(PlayerControllerTest, TheFeverBonusComesAfterAFifthOfASecondAndGoesWithFever) {
    BuildHeld(true);
    player->SetMaxSpeed(400);
    player->ChangeSpeed(120, 0, false);
    Step();
    FillComboToFever();
    ASSERT_EQ(combo->GameMode(), GameMode::Fever);
    // Still inside the 0.2 s wait, so the speed has not changed.
    tw.StepSeconds(0.1);
    EXPECT_NEAR(player->Speed(), 120, 0.01);
    // Now 0.35 s after fever began, past the wait and the 0.1 s tween: 120 + 150 = 270.
    tw.StepSeconds(0.25);
    EXPECT_NEAR(player->Speed(), 270, 0.01);
    combo->QuitFeverMode();
    // Taking the bonus back needs 0.1 s: 270 - 150 = 120.
    tw.StepSeconds(0.2);
    EXPECT_NEAR(player->Speed(), 120, 0.01);
}

TEST_F(PlayerControllerTest, TheArmTurnsClockwiseAtItsSpeed) {
    BuildHeld();
    player->TurnTo(0);
    player->ChangeSpeed(90, 0, false);
    Step();
    // Read after the step, which may already turn the arm, so that only the full second below is
    // measured.
    float before = player->Angle();
    tw.StepSeconds(1.0);
    // Clockwise angles fall: one second at speed 90 gives -90.
    EXPECT_NEAR(player->Angle() - before, -90, 2);
}

TEST_F(PlayerControllerTest, ThePlayerWearsTheSelectedSkinAndFollowsEachNewSelection) {
    // The source and its look must exist before the build, because the player searches for a
    // source once, in Start, and would not find one added later.
    world().BeginConstruction();
    auto* source = platform::GameObject::Create("Skins")->AddComponent<testing::FakeSkinSource>();
    source->look = testing::StarLook();
    world().EndConstruction();
    BuildHeld();
    auto* skin = platform::FindObjectOfType<SkinSprites>();
    ASSERT_TRUE(skin);
    EXPECT_EQ(skin->Shown(), testing::StarLook()) << "the selection at the start";
    EXPECT_EQ(skin->LayerCount(), 2);

    source->Select(testing::RingLook());
    EXPECT_EQ(skin->Shown(), testing::RingLook()) << "a new selection is worn at once";
    // The new look is reported within the selection itself, but the old layers are counted only
    // after a step.
    Step();
    EXPECT_EQ(skin->transform()->childCount(), 2u) << "the old look's layers are gone";

    source->Select(SkinLook{});
    EXPECT_EQ(skin->Shown(), testing::RingLook()) << "an empty selection keeps the look";

    platform::Destroy(player->gameObject());
    Step();
    // OnDestroy ends the connection, which leaves the source with no listener at all.
    EXPECT_FALSE(source->HasListeners()) << "a destroyed player stops following";
    // With no player left to dress, this selection must simply return.
    source->Select(testing::StarLook());
}

}  // namespace
}  // namespace game
