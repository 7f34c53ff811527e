// The continue offer: its place by the screen's shape, the header and placement of each
// kind, the one request of a double tap, the late No-thanks, the ticket, a failed or late
// video, and the countdown that waits for a video being watched.
#include "game/menus/second_chance/second_chance_popup.h"

#include <gtest/gtest.h>

#include <string>

#include "game/gameplay/game_state/game_state.h"
#include "game/menus/common/menus_test_fixture.h"
#include "game/menus/second_chance/second_chance_popup_view.h"

namespace game {
namespace {

using Answer = testing::FakeAdProvider::RewardedAnswer;

// Shared base of the offer's tests: a started run, a fake ad provider whose answer is set per
// test, and a tween clock advanced by hand, so the timings below are exact steps rather than real
// waiting.
class SecondChancePopupTest : public testing::MenusTest {
  protected:
    void SetUp() override {
        MenusTest::SetUp();
        // A declined offer completes the current level, so a run has to be under way before one is
        // opened.
        Game()->StartGame();
        Settle();
    }
    // Opens the offer as the run does and lets it finish appearing.
    SecondChancePopup* Open(HeaderMessageType kind = HeaderMessageType::None) {
        // The handler counts its calls, which lets a test tell one acceptance from none or two.
        EXPECT_TRUE(SecondChancePopup::Open(kind, [this] { ++accepted; }));
        popup = platform::FindObjectOfType<SecondChancePopup>();
        // The countdown and the No-thanks fade start after the appearance, so the tests' own steps
        // are counted from about here.
        tw.StepSeconds(0.3);
        return popup;
    }
    bool RunFailed() { return Game()->CurrentGameState() == GameState::Failed; }
    float Bar() { return popup->timeBar->fillAmount(); }

    // A plain pointer to an object that is destroyed after closing, so it must not be read once
    // the closing has played out.
    SecondChancePopup* popup = nullptr;
    int accepted = 0;
};

struct PlaceCase {
    const char* name;
    int width, height;
    float move;
};

class SecondChancePlaceTest : public SecondChancePopupTest,
                              public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(SecondChancePlaceTest, TheContentMovesDownOnlyBetweenTheThresholds) {
    const PlaceCase& c = GetParam();
    // The screen is set before opening because the offset is worked out once, as the popup begins
    // to appear.
    SetScreen(c.width, c.height);
    Open();
    // The template places the group at 0, so its position after appearing equals the offset
    // itself.
    EXPECT_FLOAT_EQ(popup->group->anchoredPosition().y, c.move);
    EXPECT_FLOAT_EQ(SecondChancePopup::AspectOffset(static_cast<float>(c.height) / c.width),
                    c.move);
}

// The ratios are 1620 / 1080 = 1.5, 1920 / 1200 = 1.6, 2048 / 1536 = 1.33 and 2160 / 1080 = 2.0.
// The first and last sit right on the strict bounds and expect no move.
INSTANTIATE_TEST_SUITE_P(Screens, SecondChancePlaceTest,
                         ::testing::Values(PlaceCase{"ExactlyOneAndAHalf", 1080, 1620, 0},
                                           PlaceCase{"OnePointSix", 1200, 1920, -45},
                                           PlaceCase{"Tablet", 1536, 2048, -80},
                                           PlaceCase{"ExactlyTwo", 1080, 2160, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct HeaderCase {
    const char* name;
    HeaderMessageType kind;
    const char* placement;
    bool daily, allTime;
};

class SecondChanceHeaderTest : public SecondChancePopupTest,
                               public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(SecondChanceHeaderTest, EachKindShowsItsSectionAndAsksForItsPlacement) {
    const HeaderCase& c = GetParam();
    // The fake answers the request as a watched video, so one click carries the test through to
    // the accepted continue.
    gateway->ad->rewardedAnswer = Answer::Watched;
    Open(c.kind);
    EXPECT_EQ(popup->dailyBestSection->activeSelf(), c.daily);
    EXPECT_EQ(popup->allTimeBestSection->activeSelf(), c.allTime);
    popup->ContinueButtonClicked();
    Settle();
    ASSERT_EQ(gateway->ad->rewardedRequests.size(), 1u);
    EXPECT_EQ(gateway->ad->rewardedRequests[0].placement, c.placement);
    // The extras are checked for the presence of their keys; the values depend on the level being
    // played.
    EXPECT_TRUE(gateway->ad->rewardedRequests[0].extras.count("level_index"));
    EXPECT_TRUE(gateway->ad->rewardedRequests[0].extras.count("level_id"));
    EXPECT_EQ(accepted, 1);
    EXPECT_FALSE(RunFailed());
    EXPECT_TRUE(Kesto::GetService<DataService>()->IsSecondChanceUsed);
}

// None expects both sections hidden and the default placement, which covers the fallback branch of
// Placement.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SecondChanceHeaderTest,
    ::testing::Values(HeaderCase{"None", HeaderMessageType::None, "RewardVideo.SecondChanceDefault",
                                 false, false},
                      HeaderCase{"DailyBest", HeaderMessageType::DailyBest,
                                 "RewardVideo.SecondChanceDailyBest", true, false},
                      HeaderCase{"AllTimeBest", HeaderMessageType::AllTimeBest,
                                 "RewardVideo.SecondChanceAllTimeBest", false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SecondChancePopupTest, ADoubleTapOnContinueMakesOneRequest) {
    // The answer stays open, so the first click is still waiting when the next two arrive.
    gateway->ad->rewardedAnswer = Answer::Pending;
    Open();
    popup->ContinueButtonClicked();
    popup->ContinueButtonClicked();
    popup->NoThanksButtonClicked();
    Settle();
    EXPECT_EQ(gateway->ad->rewardedRequests.size(), 1u);
    EXPECT_FALSE(popup->IsClosed()) << "No-thanks is locked by the first click";
}

TEST_F(SecondChancePopupTest, NoThanksComesInLateAndThenEndsTheRun) {
    Open();
    DefaultButton* noThanks = popup->noThanksButton.Get();
    // 1.4 s is still inside the 1.5 s delay, so the fade has not begun.
    tw.StepSeconds(1.4);
    EXPECT_FALSE(noThanks->IsInteractable());
    EXPECT_FLOAT_EQ(popup->noThanksButtonCG->alpha(), 0);
    tw.StepSeconds(0.5);  // 1.9 s: fading in, not usable yet
    EXPECT_GT(popup->noThanksButtonCG->alpha(), 0);
    EXPECT_FALSE(noThanks->IsInteractable());
    // The fade ends at 1.5 + 0.65 = 2.15 s, and 2.25 s is just past it.
    tw.StepSeconds(0.35);  // 2.25 s
    EXPECT_TRUE(noThanks->IsInteractable());
    EXPECT_FALSE(RunFailed());
    popup->NoThanksButtonClicked();
    EXPECT_TRUE(RunFailed());
    EXPECT_EQ(accepted, 0);
}

TEST_F(SecondChancePopupTest, ATicketPaysAndClosesAtOnce) {
    platform::Ref<RewardedService> rewarded = Kesto::GetService<RewardedService>();
    // The ticket is added before the click, which spends it instead of asking for a video.
    rewarded->AppendTicket(1);
    Open();
    popup->ContinueButtonClicked();
    // Checked without settling first: the ticket's answer arrives within the click itself.
    EXPECT_TRUE(popup->IsClosed());
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(rewarded->GetTicketCount(), 0);
    EXPECT_TRUE(gateway->ad->rewardedRequests.empty());
    // Longer than the 5 s countdown, so one left running would have failed the run by now.
    tw.StepSeconds(6);
    EXPECT_FALSE(RunFailed()) << "the countdown stopped with the close";
    EXPECT_FALSE(platform::FindObjectOfType<SecondChancePopup>()) << "destroyed after closing";
}

TEST_F(SecondChancePopupTest, AFailedVideoLeavesTheBarToEndTheRun) {
    gateway->ad->rewardedAnswer = Answer::Skipped;
    Open();
    tw.StepSeconds(1);
    popup->ContinueButtonClicked();
    Settle();
    EXPECT_FALSE(popup->IsClosed());
    // The bar loses 0.2 a second, so the 1 s before the click accounts for the drop from 1 to 0.8.
    EXPECT_LT(Bar(), 0.8f) << "the bar drains on";
    // The steps add up to 3.5 s, short of the 5 s countdown, so the run has to be alive still.
    tw.StepSeconds(2.5);
    EXPECT_FALSE(RunFailed());
    tw.StepSeconds(1.2);
    EXPECT_TRUE(RunFailed());
    EXPECT_EQ(accepted, 0);
}

TEST_F(SecondChancePopupTest, TheBarWaitsWhileAVideoPlaysAndAWatchedOneContinues) {
    gateway->ad->rewardedAnswer = Answer::Pending;
    Open();
    tw.StepSeconds(1);
    popup->ContinueButtonClicked();
    const float at = Bar();
    // Twice the whole countdown, so a bar that was not paused would have run out.
    tw.StepSeconds(10);
    EXPECT_FLOAT_EQ(Bar(), at);
    EXPECT_FALSE(RunFailed()) << "the video outlasts the countdown";
    gateway->ad->pendingRewarded.TrySetResult(true);
    Settle();
    EXPECT_EQ(accepted, 1);
    EXPECT_FALSE(RunFailed());
}

TEST_F(SecondChancePopupTest, AnAnswerAfterTheOfferClosedChangesNothing) {
    gateway->ad->rewardedAnswer = Answer::Pending;
    Open();
    popup->ContinueButtonClicked();
    // Closing clears the pending flag and marks the offer closed; either one makes
    // OnRewardedResult ignore the answer sent below.
    popup->ClosePopup(false);  // ended another way while the video played
    EXPECT_TRUE(RunFailed());
    gateway->ad->pendingRewarded.TrySetResult(true);
    Settle();
    EXPECT_EQ(accepted, 0) << "a finished run is never revived";
    EXPECT_FALSE(Kesto::GetService<DataService>()->IsSecondChanceUsed);
    // Drops the pointer, as the closed popup may be gone by now.
    popup = nullptr;
}

TEST_F(SecondChancePopupTest, TheBackdropDoesNotCloseTheOffer) {
    Open();
    popup->OnBackgroundTap();
    // The direct call above tests the override alone; this tap goes through the input path to a
    // point near the screen's edge.
    Tap({540, 60});
    // Well under the 5 s countdown, so a popup found closed here would have been closed by the
    // taps.
    tw.StepSeconds(1);
    EXPECT_FALSE(popup->IsClosed());
    EXPECT_TRUE(popup->IsVisible());
}

}  // namespace
}  // namespace game
