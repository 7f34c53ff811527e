// The free spin: the outcome drawn before the reels turn, the free and the rewarded spin
// with their failures, the prize, and the home button and the popup counting down to
// the one stored time over the one configured interval.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/foundation/player/shield_state.h"
#include "game/meta/economy/kesto_currency.h"
#include "game/meta/freespin/freespin_test_fixture.h"
#include "game/meta/freespin/i_shield_status_view.h"
#include "platform/core/date_time.h"
#include "sdk/haptics/haptics.h"

namespace game {
namespace {

using testing::FakeAdProvider;
using testing::FreespinTest;

// The draw on a seeded generator: the first value picks the kind, the second the win.
struct OutcomeCase {
    const char* name;
    int seed;
    // Goes into the settings as it is, so it may lie above 1 to try the clamp.
    float winPercentage;
    PrizeType type;
    bool won;
};

class FreespinOutcomeTest : public FreespinTest,
                            public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(FreespinOutcomeTest, TheDrawDecidesKindWinAndSymbols) {
    const OutcomeCase& c = GetParam();
    // Set before the popup opens, because the chance is read as it appears and a later change
    // would not reach this draw.
    settings->win = c.winPercentage;
    FreespinPopup* popup = Open();
    ASSERT_TRUE(popup);
    EXPECT_FLOAT_EQ(popup->WinPercentage(), std::clamp(c.winPercentage, 0.0f, 1.0f));
    // Seeded after opening, so random values taken while the popup is built can't shift the two
    // that the draw uses.
    platform::Random::InitState(c.seed);
    popup->DeterminePrize();
    EXPECT_EQ(popup->GetPrizeType(), c.type);
    EXPECT_EQ(popup->HasWon(), c.won);
    const bool gems = c.type == PrizeType::Kesto;
    EXPECT_EQ(popup->PrizeSprite(), gems ? "gem" : "shield");
    // The losing kind's symbol comes first, followed by the three symbols that never pay.
    const std::vector<std::string> others{gems ? "shield" : "gem", "star", "gift", "key"};
    EXPECT_EQ(popup->SpriteList(), others) << "the other symbols, refilled in order";
}

// Seed 1 wins at 0.3 and loses at 0, so only the chance differs between those two cases, and seed
// 6 must give the same result at 1 and at 7. The seeds fit the present generator and order of
// draws; a change to either needs new ones.
INSTANTIATE_TEST_SUITE_P(
    Seeds, FreespinOutcomeTest,
    ::testing::Values(OutcomeCase{"ShieldWin", 1, 0.3f, PrizeType::Shield, true},
                      OutcomeCase{"GemsWin", 4, 0.3f, PrizeType::Kesto, true},
                      OutcomeCase{"ShieldLoss", 5, 0.3f, PrizeType::Shield, false},
                      OutcomeCase{"GemsLoss", 2, 0.3f, PrizeType::Kesto, false},
                      OutcomeCase{"NeverWinsAtZero", 1, 0.0f, PrizeType::Shield, false},
                      OutcomeCase{"WinsAtOne", 6, 1.0f, PrizeType::Kesto, true},
                      OutcomeCase{"ChanceAboveOneIsOne", 6, 7.0f, PrizeType::Kesto, true}),
    [](const ::testing::TestParamInfo<OutcomeCase>& info) { return std::string(info.param.name); });

// A whole free spin, won or lost, of either kind.
struct SpinCase {
    const char* name;
    int seed;
    // The change in the wallet, so it is 0 for a shield and for any loss.
    double gemsPaid;
    // Whether the player holds a shield afterwards, not the kind that was drawn: a lost shield
    // spin has false here.
    bool shield;
    bool won;
};

class FreeSpinTest : public FreespinTest, public ::testing::WithParamInterface<SpinCase> {};

TEST_P(FreeSpinTest, ADueSpinPaysItsPrizeAndPushesTheNextOneAnInterval) {
    const SpinCase& c = GetParam();
    // A spin falls due one second after its stored time, so -1 is the latest stored time that
    // already counts as due.
    DueIn(-1);
    FreespinPopup* popup = Open();
    ASSERT_TRUE(Group(popup).IsAvailable());
    EXPECT_TRUE(Shown(Group(popup).normalButton));
    EXPECT_FALSE(Shown(Group(popup).rewardedButton));
    // Counts the signals; it must end at 1 even though the button is tapped twice.
    int spins = 0;
    platform::Connection onSpin = popup->OnSpin().Connect([&] { ++spins; });
    const int slotSpins = data->GetMetaDataSpinSlotCount();
    const double gemsBefore = gems->Currency();
    // Haptic requests are kept behind static functions, so those of earlier cases are dropped
    // before this spin is counted.
    sdk::Haptics::ClearRequests();

    // The draw happens inside the click below, so the seed is set right before it.
    platform::Random::InitState(c.seed);
    popup->OnSpinButtonClicked();
    EXPECT_TRUE(Machine(popup).IsRunning());
    EXPECT_FALSE(Shown(Group(popup).normalButton)) << "the buttons make way for the reels";
    EXPECT_FALSE(Shown(Group(popup).rewardedButton));
    popup->OnSpinButtonClicked();  // a second tap while it turns does nothing
    FinishSpin(popup);

    EXPECT_EQ(spins, 1);
    EXPECT_EQ(popup->HasWon(), c.won);
    EXPECT_EQ(data->GetMetaDataSpinSlotCount(), slotSpins + 1) << "won or lost, it counts";
    EXPECT_DOUBLE_EQ(gems->Currency() - gemsBefore, c.gemsPaid);
    EXPECT_EQ(ShieldState::HasShield(), c.shield);
    EXPECT_EQ(sdk::Haptics::PlayedCount(sdk::HapticPreset::HeavyImpact), 1);
    EXPECT_EQ(
        sdk::Haptics::PlayedCount(c.won ? sdk::HapticPreset::Success : sdk::HapticPreset::Failure),
        1);
    const std::string text = popup->prizeText->text();
    if (!c.won) {
        // The losing line is picked at random, so the test accepts each of the popup's lines and
        // not one given text.
        const auto& fails = popup->FailTexts();
        EXPECT_NE(std::find(fails.begin(), fails.end(), text), fails.end()) << text;
    } else {
        EXPECT_EQ(text, c.shield ? "YOU GOT A FREE SHIELD!" : "YOU GOT 100 KESTOS!");
    }
    // Longer than the 0.2 seconds of kPrizeTextSeconds, so the growth has ended when the scale is
    // read.
    tw.StepSeconds(0.3);
    EXPECT_NEAR(popup->prizeText->transform()->localScale().x, 1.0f, 1e-3f);

    // The next free spin is one configured interval after the spin's end.
    EXPECT_EQ(*FreeSpinClock::Stored() - Now(), settings->interval);
    // A new countdown is running, so the rewarded button takes the place of the free one.
    EXPECT_FALSE(Group(popup).IsAvailable());
    EXPECT_TRUE(Shown(Group(popup).rewardedButton));
    EXPECT_FALSE(Shown(Group(popup).normalButton));
    EXPECT_FALSE(popup->IsClicked());
}

// The seeds are those of the outcome cases with the same four results, here taken through a whole
// spin.
INSTANTIATE_TEST_SUITE_P(Spins, FreeSpinTest,
                         ::testing::Values(SpinCase{"GemsWin", 4, 100, false, true},
                                           SpinCase{"ShieldWin", 1, 0, true, true},
                                           SpinCase{"ShieldLoss", 5, 0, false, false},
                                           SpinCase{"GemsLoss", 2, 0, false, false}),
                         [](const ::testing::TestParamInfo<SpinCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(FreespinTest, AFreeSpinBeforeItIsDueIsRefused) {
    // Ten minutes are left, so only the rewarded spin is on offer.
    DueIn(600);
    FreespinPopup* popup = Open();
    ASSERT_FALSE(Group(popup).IsAvailable());
    EXPECT_TRUE(Shown(Group(popup).rewardedButton));
    EXPECT_FALSE(Group(popup).handleButton->IsInteractable()) << "the lever is locked";
    popup->OnSpinButtonClicked();
    EXPECT_FALSE(Machine(popup).IsRunning());
    // The refused tap must not take the guard, or the rewarded button would stop working as well.
    EXPECT_FALSE(popup->IsClicked());
    // A free tap that comes too early doesn't turn into a request for a video.
    EXPECT_TRUE(gateway->ad->rewardedRequests.empty());
}

// The popup opened again while the closed one is still being taken down: the new
// machine is the one that plays, and it keeps its reels when the old one goes.
TEST_F(FreespinTest, APopupOpenedAgainWhileTheOldOneGoesHasAWorkingMachine) {
    DueIn(-1);
    FreespinPopup* first = Open();
    // This Ref turns null once the machine is destroyed, which lets the test tell a closed popup
    // from one that is gone.
    platform::Ref<SlotMachineHandler> oldMachine(&Machine(first));
    first->Disappear();
    // Stops after 120 steps, so a popup that never hides fails the check below and doesn't hang
    // the run.
    for (int i = 0; i < 120 && first->IsVisible(); ++i)
        Step();
    ASSERT_FALSE(first->IsVisible());
    // The two popups have to overlap; if the old machine were gone already, the checks below would
    // prove nothing.
    ASSERT_TRUE(oldMachine) << "the closed popup is still being taken down";

    platform::Ref<FreespinPopup> second = popupService->Show<FreespinPopup>();
    // A single step, to look at the new popup while the old one may still exist; the half second
    // further down lets the old one finish.
    Step();
    ASSERT_TRUE(second && second->slotMachineHandler);
    EXPECT_EQ(SlotMachineHandler::Instance().Get(), second->slotMachineHandler.Get());
    tw.StepSeconds(0.5);
    EXPECT_FALSE(oldMachine) << "the old popup is gone with its machine";
    ASSERT_TRUE(second->slotMachineHandler) << "the new popup keeps its machine";
    // Checked a second time after the old machine's end, since a machine that cleared the shared
    // instance on its way out would leave the new popup without one.
    EXPECT_EQ(SlotMachineHandler::Instance().Get(), second->slotMachineHandler.Get());
    second->OnSpinButtonClicked();
    Step(3);
    EXPECT_TRUE(Machine(second.Get()).IsRunning());
    FinishSpin(second.Get());
    EXPECT_FALSE(second->IsClicked());
}

// The rewarded spin: watched, skipped or failing, and what a later tap does.
struct RewardedCase {
    const char* name;
    FakeAdProvider::RewardedAnswer answer;
    // Whether this answer sets the reels turning; only a watched video does.
    bool spins;
};

class RewardedSpinTest : public FreespinTest, public ::testing::WithParamInterface<RewardedCase> {};

TEST_P(RewardedSpinTest, OnlyAWatchedVideoSpinsAndAFailureLetsThePlayerTryAgain) {
    const RewardedCase& c = GetParam();
    // The free spin is far from due, which leaves the rewarded one and gives a known countdown of
    // 600 to compare with later.
    DueIn(600);
    FreespinPopup* popup = Open();
    gateway->ad->rewardedAnswer = c.answer;
    popup->OnRewardedSpinButtonClicked();
    // The answer arrives through a callback, so a few steps run before the result is checked.
    Step(3);
    ASSERT_EQ(gateway->ad->rewardedRequests.size(), 1u);
    EXPECT_EQ(gateway->ad->rewardedRequests[0].placement, "RewardVideo.SlotMachine");
    EXPECT_TRUE(gateway->ad->rewardedRequests[0].extras.count("level_index"));
    EXPECT_TRUE(gateway->ad->rewardedRequests[0].extras.count("level_id"));
    EXPECT_EQ(Machine(popup).IsRunning(), c.spins);
    if (c.spins) {
        FinishSpin(popup);
        EXPECT_EQ(*FreeSpinClock::Stored() - Now(), settings->interval)
            << "a rewarded spin also restarts the countdown";
        return;
    }
    EXPECT_FALSE(popup->IsClicked()) << "nothing was paid, so the guard is cleared";
    EXPECT_EQ(*FreeSpinClock::Stored() - Now(), 600 - 0) << "the countdown is untouched";
    // The same popup is asked again with an answer that pays. The count of two requests below
    // shows that the second tap really reached the provider and was not dropped by the guard.
    gateway->ad->rewardedAnswer = FakeAdProvider::RewardedAnswer::Watched;
    popup->OnRewardedSpinButtonClicked();
    Step(3);
    EXPECT_EQ(gateway->ad->rewardedRequests.size(), 2u);
    EXPECT_TRUE(Machine(popup).IsRunning());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, RewardedSpinTest,
    ::testing::Values(RewardedCase{"Watched", FakeAdProvider::RewardedAnswer::Watched, true},
                      RewardedCase{"Skipped", FakeAdProvider::RewardedAnswer::Skipped, false},
                      RewardedCase{"Fails", FakeAdProvider::RewardedAnswer::Fails, false}),
    [](const ::testing::TestParamInfo<RewardedCase>& info) {
        return std::string(info.param.name);
    });

struct TimeTextCase {
    int seconds;
    const char* text;
};

class TimeTextTest : public ::testing::TestWithParam<TimeTextCase> {};

// The text comes from a static function of the seconds alone, so neither a popup nor a clock is
// set up.
TEST_P(TimeTextTest, CountdownText) {
    EXPECT_EQ(FreespinButtonHandlerPopup::GetTextFromTime(GetParam().seconds), GetParam().text);
}

// Hours appear from 3600 seconds on and without a leading zero: 3725 is 1 hour, 2 minutes and 5
// seconds, so 1:02:05. They don't roll over into days, so 90000 gives 25:00:00, and a negative
// time reads 00:00.
INSTANTIATE_TEST_SUITE_P(
    Times, TimeTextTest,
    ::testing::Values(TimeTextCase{0, "00:00"}, TimeTextCase{59, "00:59"},
                      TimeTextCase{125, "02:05"}, TimeTextCase{3599, "59:59"},
                      TimeTextCase{3600, "1:00:00"}, TimeTextCase{3725, "1:02:05"},
                      TimeTextCase{86399, "23:59:59"}, TimeTextCase{86400, "24:00:00"},
                      TimeTextCase{90000, "25:00:00"}, TimeTextCase{-3, "00:00"}));

TEST_F(FreespinTest, ThePopupCountsDownToTheStoredTimeThenOffersTheFreeSpin) {
    DueIn(3);
    FreespinPopup* popup = Open();
    EXPECT_EQ(Group(popup).timerText->text(), "00:03");
    EXPECT_NEAR(Group(popup).timerGroup->transform()->localScale().x, 1.0f, 1e-4f);
    // Two kinds of time are at work: At() moves the clock that the countdown is measured against,
    // while StepSeconds() runs the popup so that it refreshes. Here 3 - 2 leaves one second.
    At(kStart + 2);
    tw.StepSeconds(0.5);
    EXPECT_EQ(Group(popup).timerText->text(), "00:01");
    At(kStart + 3);
    tw.StepSeconds(0.5);
    EXPECT_FALSE(Group(popup).IsAvailable()) << "due one second after the stored time";
    At(kStart + 4);
    tw.StepSeconds(0.5);
    // The stored time is kStart + 3, so kStart + 4 is the first whole second at which the spin is
    // due.
    EXPECT_TRUE(Group(popup).IsAvailable());
    EXPECT_TRUE(Shown(Group(popup).normalButton));
    EXPECT_FALSE(Shown(Group(popup).rewardedButton));
    EXPECT_TRUE(Group(popup).handleButton->IsInteractable());
    // Gives the countdown group time to shrink away, as there is nothing left to count.
    tw.StepSeconds(0.5);
    EXPECT_NEAR(Group(popup).timerGroup->transform()->localScale().x, 0.0f, 1e-4f);
}

TEST_F(FreespinTest, TheHomeButtonCreatesTheKeyAndIsDueASecondAfterItPassed) {
    // Set before the button is made, because making it stores the first due time from this
    // interval: kStart + 5.
    settings->interval = 5;
    FreespinButtonHandler* home = HomeButton();
    ASSERT_TRUE(home->gameObject()->activeSelf());
    EXPECT_EQ(*FreeSpinClock::Stored(), kStart + 5);
    EXPECT_FALSE(home->IsAvailable());
    EXPECT_FALSE(home->IsDotShown());
    EXPECT_EQ(home->timerText->text(), "SPIN");
    At(kStart + 5);
    // Runs a little over one second, so the button gets to look at the moved clock again.
    tw.StepSeconds(1.1);
    EXPECT_FALSE(home->IsAvailable()) << "at the stored second it is not yet due";
    At(kStart + 6);
    tw.StepSeconds(1.1);
    EXPECT_TRUE(home->IsAvailable());
    EXPECT_TRUE(home->IsDotShown());
    EXPECT_TRUE(home->Seq.IsActive()) << "the dot pulses";
    EXPECT_EQ(home->timerText->text(), "Pull");
}

TEST_F(FreespinTest, TheHomeButtonReadsAKeyStoredBeforeAndPast2038) {
    // A signed 32-bit count of seconds ends in January 2038, so a date in 2040 would show any
    // place that narrows the time.
    const std::int64_t in2040 = platform::DateTime::FromCivil(2040, 6, 1).UnixSeconds();
    At(in2040);
    // Counted from the current clock, so it has to follow the move to 2040.
    DueIn(-10);
    FreespinButtonHandler* home = HomeButton();
    EXPECT_TRUE(home->IsAvailable()) << "a spin due since before the start";
    FreeSpinClock::Store(in2040 + 7200);
    // The time was stored behind the button's back; CheckKey() makes it take up the new value, two
    // hours ahead.
    home->CheckKey();
    EXPECT_FALSE(home->IsAvailable());
    EXPECT_EQ(home->RemainingTime(), 7200);
}

TEST_F(FreespinTest, TheHomeButtonAndThePopupAgreeAfterASpin) {
    DueIn(-1);
    FreespinButtonHandler* home = HomeButton();
    ASSERT_TRUE(home->IsAvailable());
    home->OnButtonClick();
    tw.StepSeconds(0.5);
    FreespinPopup* popup = home->Popup().Get();
    ASSERT_TRUE(popup) << "the tap opens the popup";
    popup->OnSpinButtonClicked();
    FinishSpin(popup);
    EXPECT_FALSE(home->IsAvailable());
    EXPECT_FALSE(home->IsDotShown());
    // The spin ran in the popup alone, yet the home button shows the full interval too, since both
    // count to the same stored time.
    EXPECT_EQ(home->RemainingTime(), settings->interval);
    EXPECT_EQ(Group(popup).RemainingTime(), settings->interval);

    popup->Disappear();
    tw.StepSeconds(0.5);
    // The button's handle empties once the popup is gone, so the next tap has to open a new one.
    EXPECT_FALSE(home->Popup());
    home->OnButtonClick();
    tw.StepSeconds(0.5);
    ASSERT_TRUE(home->Popup()) << "it opens while not due too";
    EXPECT_FALSE(Group(home->Popup().Get()).IsAvailable());
}

TEST_F(FreespinTest, AnUnsetIntervalMeansOneSpinADay) {
    settings->interval = 0;
    FreespinButtonHandler* home = HomeButton();
    EXPECT_EQ(home->RemainingTime(), FreeSpinClock::kDefaultIntervalSeconds);
    FreespinPopup* popup = Open();
    EXPECT_FALSE(Group(popup).IsAvailable()) << "not an endless free spin";
    // 24 x 60 x 60 seconds: the popup's group falls back to the same day as the home button.
    EXPECT_EQ(Group(popup).spinIntervalInSeconds, 86400);
}

// The home screen as the prize sees it.
class ShieldStatusProbe final : public platform::Component, public IShieldStatusView {
  public:
    int checks = 0;
    // Taken at the moment of the call and not at the end, so the test fails if the screen is told
    // before the shield is granted.
    bool heldWhenChecked = false;
    void CheckPlayerShieldStatus() override {
        ++checks;
        heldWhenChecked = ShieldState::HasShield();
    }
};

TEST_F(FreespinTest, AShieldPrizeReachesThePlayerAndTheHomeScreen) {
    // The popup looks the view up in the world when it pays, so the probe must be there before the
    // spin ends.
    world().BeginConstruction();
    auto* home = platform::GameObject::Create("Home")->AddComponent<ShieldStatusProbe>();
    world().EndConstruction();
    DueIn(-1);
    // With a chance of 1 the win is settled, and seed 1 below only has to pick the shield.
    settings->win = 1;
    FreespinPopup* popup = Open();
    platform::Random::InitState(1);
    popup->OnSpinButtonClicked();
    FinishSpin(popup);
    ASSERT_EQ(popup->GetPrizeType(), PrizeType::Shield);
    EXPECT_TRUE(ShieldState::HasShield());
    // Exactly one check: the prize tells the home screen once for the spin.
    EXPECT_EQ(home->checks, 1);
    EXPECT_TRUE(home->heldWhenChecked);
}

}  // namespace
}  // namespace game
