/*
 * Plays the popup and its sequence condition in a test world, with real taps and stepped time.
 * Most popup tests call OpenPending, tap a card or button, and then compare gems, day count and
 * visibility. The condition tests run the home screen's popup sequence and watch whether the daily
 * popup appears and how the tries are counted. The last test reads the shipped settings instead of
 * a list made by the fixture. The expected sums follow from the table, where the plain gem days
 * used here pay ten gems times the day number.
 */
#include "game/meta/daily_rewards/daily_reward_popup.h"

#include <gtest/gtest.h>

#include "game/meta/daily_rewards/daily_reward_card.h"
#include "game/meta/daily_rewards/daily_reward_popup_condition.h"
#include "game/meta/daily_rewards/daily_reward_test_fixture.h"
#include "game/ui/popups/popup_condition_section.h"
#include "platform/testing/test_world.h"

namespace game {
namespace {

using testing::DailyRewardTest;

// Adds opening and tapping helpers to the daily fixture. The tap helpers step the world once after
// the tap, so that work put off to the next frame, such as the change of the claim buttons, can
// run before the checks.
class DailyRewardPopupTest : public DailyRewardTest {
  protected:
    // Starts at the day count with its gift pending, and opens the popup.
    DailyRewardPopup* OpenPending(int dayCount) {
        Start(dayCount);
        Settle();
        // Pended before the popup opens, so each test built on this also relies on the popup
        // picking up a flag that was set before it subscribed.
        daily->PendGiftAsClaimable(true);
        return Open();
    }
    // Taps the middle of the component's screen rectangle and returns what Tap answers. The
    // component must exist and sit on an object with a RectTransform.
    bool TapOn(platform::Component* c) {
        platform::Rect r = ScreenRect(platform::RectTransform::Of(c->gameObject()));
        return Tap({r.x + r.width / 2, r.y + r.height / 2});
    }
    bool TapCard(DailyRewardPopup* popup, int i) {
        // Aims at the card's face, because the view puts the raycast target and the button there
        // and not on the card's root.
        bool took = TapOn(Card(popup, i)->cardImage.Get());
        Step();
        return took;
    }
    bool TapButton(const platform::Ref<BaseButton>& button) {
        bool took = TapOn(button.Get());
        Step();
        return took;
    }
};

// One page layout. firstIndex is the day count rounded down to a multiple of seven and
// claimedCards is the remainder: day count 9 gives 7 and 2. buttons is false where the current day
// ends its page, as with 6 and 13.
struct PageCase {
    const char* name;
    int dayCount;
    int firstIndex;
    int claimedCards;  // the first n cards of the page
    bool buttons;
};

class DailyPageTest : public DailyRewardPopupTest,
                      public ::testing::WithParamInterface<PageCase> {};

TEST_P(DailyPageTest, ShowsThePageOfTheDayCountWithItsCurrentCard) {
    const PageCase& c = GetParam();
    DailyRewardPopup* popup = OpenPending(c.dayCount);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->dailyRewardCards.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        DailyRewardCard* card = Card(popup, i);
        SCOPED_TRACE(i);
        EXPECT_EQ(card->Index, c.firstIndex + i);
        // Captions count from 1 while indexes count from 0, so index 7 reads "Day 8".
        EXPECT_EQ(card->dayText->text(), "Day " + std::to_string(c.firstIndex + i + 1));
        EXPECT_EQ(card->IsClaimed(), i < c.claimedCards);
        EXPECT_EQ(card->tick->activeSelf(), i < c.claimedCards);
        EXPECT_EQ(card->IsClickable(), card->Index == c.dayCount);
        EXPECT_EQ(card->dailyDot->activeSelf(), card->Index == c.dayCount);
    }
    ASSERT_NE(popup->CurrentDayCard(), nullptr);
    EXPECT_EQ(popup->CurrentDayCard()->Index, c.dayCount);
    EXPECT_EQ(popup->AreClaimButtonsShown(), c.buttons);
    EXPECT_EQ(popup->claim->gameObject()->activeSelf(), c.buttons);
    EXPECT_EQ(popup->rewarded->gameObject()->activeSelf(), c.buttons);
    // Holds for the hidden buttons too, since the label is written on each SetClaimButtons call,
    // on or off.
    EXPECT_EQ(popup->rewardedText->text(), "Claim x2");
}

INSTANTIATE_TEST_SUITE_P(Pages, DailyPageTest,
                         ::testing::Values(PageCase{"FirstDay", 0, 0, 0, true},
                                           PageCase{"SecondPage", 9, 7, 2, true},
                                           PageCase{"LastDayOfThePage", 6, 0, 6, false},
                                           PageCase{"LastDayOfTheSecondPage", 13, 7, 6, false},
                                           PageCase{"FirstDayOfTheSecondPage", 7, 7, 0, true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(DailyRewardPopupTest, ThePlainClaimPaysTheDayOnceAndClosesThePopup) {
    DailyRewardPopup* popup = OpenPending(1);
    ASSERT_TRUE(popup->AreClaimButtonsShown());
    TapButton(popup->claim);
    // Day count 1 is the second day, which pays 20.
    EXPECT_DOUBLE_EQ(gems->Currency(), 20);
    EXPECT_EQ(daily->GetDailyRewardDayCount(), 2);
    EXPECT_TRUE(Card(popup, 1)->IsClaimed());
    EXPECT_FALSE(daily->PendClaim().Value());
    EXPECT_FALSE(popup->claim->gameObject()->activeSelf());
    TapCard(popup, 1);
    EXPECT_DOUBLE_EQ(gems->Currency(), 20) << "a claimed card pays nothing again";
    // The popup may be destroyed while time runs, so the later check goes through a Ref, which
    // then tests false, and not through the raw pointer. The 2.6 seconds cover the two-second hide
    // delay and leave 0.6 for the closing.
    platform::Ref<DailyRewardPopup> open(popup);
    tw.StepSeconds(2.6);
    EXPECT_FALSE(open && open->IsVisible()) << "closed (and soon gone) two seconds later";
}

TEST_F(DailyRewardPopupTest, TheLastDayOfAPageIsClaimedOnItsCardAndThePopupStaysOpen) {
    DailyRewardPopup* popup = OpenPending(6);
    TapCard(popup, 6);
    EXPECT_TRUE(skins->IsSkinUnlocked("skin_rocket")) << "day 7 gives the skin";
    EXPECT_DOUBLE_EQ(gems->Currency(), 70) << "and its gems once";
    EXPECT_EQ(daily->GetDailyRewardDayCount(), 7);
    // Longer than the hide delay, so a close started by the card's tap would show here. Only the
    // popup's own claim buttons start that delay.
    tw.StepSeconds(3);
    EXPECT_TRUE(popup->IsVisible());
}

// gems is the expected total for a skin plus 50 gems claimed at x2. A new skin leaves 50 x 2 =
// 100; a skin already owned brings 500 more, so 600.
struct RewardedCase {
    const char* name;
    bool skinOwned;
    double gems;
};

class DailyRewardedTest : public DailyRewardPopupTest,
                          public ::testing::WithParamInterface<RewardedCase> {};

TEST_P(DailyRewardedTest, AWatchedVideoMultipliesTheGiftsButNeverTheSkin) {
    const RewardedCase& c = GetParam();
    // Replaces the first day before OpenPending starts the service, so that one claim covers both
    // the skin and a gift that is multiplied.
    table.dailyRewardDayDatas[0].gifts = {{DailyRewardService::kSkinGift, 1}, {0, 50}};
    if (c.skinOwned)
        skins->unlocked.insert("skin_rocket");
    gateway->ad->rewardedReady = true;
    DailyRewardPopup* popup = OpenPending(0);
    TapButton(popup->rewarded);
    Step(3);
    EXPECT_TRUE(skins->IsSkinUnlocked("skin_rocket"));
    EXPECT_DOUBLE_EQ(gems->Currency(), c.gems);
    EXPECT_EQ(daily->GetDailyRewardDayCount(), 1);
    ASSERT_EQ(gateway->ad->rewardedRequests.size(), 1u);
    EXPECT_EQ(gateway->ad->rewardedRequests[0].placement, "RewardVideo.DailyReward");
    platform::Ref<DailyRewardPopup> open(popup);
    tw.StepSeconds(2.6);
    EXPECT_FALSE(open && open->IsVisible()) << "closed (and soon gone) two seconds later";
}

INSTANTIATE_TEST_SUITE_P(Rewarded, DailyRewardedTest,
                         ::testing::Values(RewardedCase{"NewSkin", false, 100},
                                           RewardedCase{"OwnedSkin", true, 600}),
                         [](const auto& info) { return info.param.name; });

TEST_F(DailyRewardPopupTest, AFailedVideoLeavesTheGiftPendingAndBothClaimsUsable) {
    gateway->ad->rewardedReady = false;  // and no ticket: the gate answers false
    DailyRewardPopup* popup = OpenPending(2);
    TapButton(popup->rewarded);
    Step(3);
    EXPECT_TRUE(daily->PendClaim().Value());
    EXPECT_DOUBLE_EQ(gems->Currency(), 0);
    EXPECT_FALSE(popup->IsClicked());
    EXPECT_TRUE(popup->AreClaimButtonsShown());

    // Same popup, same pending gift: only the ad has become ready. The second tap gets through
    // because the failed answer cleared isClicked and left the handlers connected.
    gateway->ad->rewardedReady = true;
    TapButton(popup->rewarded);
    Step(3);
    EXPECT_DOUBLE_EQ(gems->Currency(), 60) << "the second try is heard: 30 gems x 2";
    EXPECT_EQ(daily->GetDailyRewardDayCount(), 3);
}

TEST_F(DailyRewardPopupTest, AFailedVideoStillLetsThePlainClaimPay) {
    DailyRewardPopup* popup = OpenPending(2);
    TapButton(popup->rewarded);
    Step(3);
    TapButton(popup->claim);
    // 30 is the plain amount of the third day. A video that had paid would have made it 60.
    EXPECT_DOUBLE_EQ(gems->Currency(), 30);
    EXPECT_EQ(daily->GetDailyRewardDayCount(), 3);
}

TEST_F(DailyRewardPopupTest, CardsBeyondTheTableAreLockedAndTapsExplainThemselves) {
    table = testing::GemTable(10);
    DailyRewardPopup* popup = OpenPending(8);
    // Day count 8 shows indexes 7 to 13 and the table holds 0 to 9, so card 3, index 10, is the
    // first locked one.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(Card(popup, i)->IsLocked(), i >= 3) << i;
    EXPECT_EQ(Card(popup, 4)->dayText->text(), "Day 12");
    TapCard(popup, 4);  // locked
    TapCard(popup, 2);  // the day after today
    TapCard(popup, 0);  // claimed
    EXPECT_EQ(toasts->shown, (std::vector<std::string>{"Come back\nTomorrow", "Come back\nTomorrow",
                                                       "Already\nClaimed"}));
    EXPECT_DOUBLE_EQ(gems->Currency(), 0);
    TapCard(popup, 1);
    // Card 1 is index 8, the ninth day: 90 gems. The three earlier taps paid nothing and did not
    // use up the claim.
    EXPECT_DOUBLE_EQ(gems->Currency(), 90) << "today's card claims";
}

// The daily condition in the home screen's sequence.
class DailyConditionTest : public DailyRewardPopupTest {
  protected:
    void SetUp() override {
        DailyRewardPopupTest::SetUp();
        condition = std::make_shared<DailyRewardPopupCondition>();
        // Makes this condition the whole list, so no other popup of the settings can take the
        // sequence's turn.
        Kesto::Settings()->Section<PopupConditionSection>().PopupConditions = {condition};
    }
    // One start of the sequence; whether the daily popup came up.
    bool RunSequence() {
        popupService->TryStartConditionalPopupSequence({}, 3);
        tw.StepSeconds(3);
        platform::Ref<DailyRewardPopup> popup = popupService->Get<DailyRewardPopup>();
        const bool shown = popup && popup->IsVisible();
        if (shown) {
            // Closed, with time to finish, so that a following run starts without the popup on
            // screen.
            popup->Disappear();
            tw.StepSeconds(1.5);
        }
        return shown;
    }
    std::shared_ptr<DailyRewardPopupCondition> condition;
};

TEST_F(DailyConditionTest, ShowsThePendingGiftOncePerRun) {
    Start();
    Settle();
    EXPECT_TRUE(RunSequence());
    EXPECT_EQ(condition->TotalRealCountInSession(), 1);
    EXPECT_EQ(condition->TotalRealCountInGame(), 1);
    // The gift was never claimed and is still pending, so the refusal comes from the session count
    // alone. The refused run still counts as a try, which makes two.
    EXPECT_FALSE(RunSequence()) << "once per application run";
    EXPECT_EQ(condition->TotalTryCountInGame(), 2);
}

TEST_F(DailyConditionTest, RefusesWithoutAPendingGiftOfTheTable) {
    const struct {
        const char* name;
        int tableDays;
        int dayCount;
        // In the second case a gift is pending, but a table of two days holds only indexes 0 and
        // 1, so day count 2 has nothing to give.
        bool pending;
    } cases[] = {{"NothingPending", 14, 2, false}, {"DayPastTheTable", 2, 2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tw.Restart();
        SetScreen(1080, 1920);
        table = testing::GemTable(c.tableDays);
        condition = std::make_shared<DailyRewardPopupCondition>();
        Kesto::Settings()->Section<PopupConditionSection>().PopupConditions = {condition};
        Start(c.dayCount);
        Settle();
        daily->PendGiftAsClaimable(c.pending);
        // Read before the run and compared as differences, so the cases do not depend on counts
        // that start from zero.
        const int tries = condition->TotalTryCountInGame();
        const int shown = condition->TotalRealCountInGame();
        EXPECT_FALSE(RunSequence());
        EXPECT_EQ(condition->TotalTryCountInGame(), tries + 1) << "counted as a try";
        EXPECT_EQ(condition->TotalRealCountInGame(), shown);
    }
}

TEST_F(DailyConditionTest, AGiftDueBeforeTheWatchersFirstSecondIsOffered) {
    Start();
    Step(3);  // the run-out first timer exists; the watcher has not looked yet
    ASSERT_FALSE(daily->PendClaim().Value());
    EXPECT_TRUE(RunSequence());
    // The flag was false just before the sequence, so this shows that the condition's own timer
    // check raised it.
    EXPECT_TRUE(daily->PendClaim().Value());
}

TEST_F(DailyConditionTest, AnIntervalOfTwoShowsOnEverySecondTry) {
    interval = 2;
    Start();
    Settle();
    // The try is counted before the condition is asked: 1 % 2 = 1 refuses, then 2 % 2 = 0 shows.
    // Counting afterwards would give 0 % 2 = 0 and show the popup at once.
    EXPECT_FALSE(RunSequence());
    EXPECT_TRUE(RunSequence());
}

// Built on the bare world, because DailyConditionTest overwrites the list of conditions that this
// test has to read.
class DailyConditionAssetTest : public platform::testing::WorldTest {};

TEST_F(DailyConditionAssetTest, TheShippedSettingsOfferTheDailyPopupFirst) {
    // Registered before the settings are first read here, so the type name is known when the list
    // of conditions is looked up.
    DailyRewardPopupCondition::Register();
    const auto& conditions = Kesto::Settings()->Section<PopupConditionSection>().PopupConditions;
    ASSERT_EQ(conditions.size(), 1u);
    ASSERT_NE(dynamic_cast<DailyRewardPopupCondition*>(conditions[0].get()), nullptr);
    EXPECT_EQ(conditions[0]->ConditionId(), "DailyRewardPopupCondition");
    EXPECT_TRUE(conditions[0]->HasTag(PopupConditionTag::Prioritized));
    EXPECT_FALSE(conditions[0]->IsForced());
    EXPECT_FALSE(tw.LogContains("KestoSettings", platform::LogLevel::Warning));
}

}  // namespace
}  // namespace game
