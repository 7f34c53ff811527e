/*
 * Plays runs to their end through the shared fixture and checks what the level-end screen pays,
 * shows and reloads. Three tables cover the decisions taken from the run's result: the reward with
 * its leaderboard and chest, the header, and the score claim. The flow tests tap buttons and step
 * time between their checks, so they depend on the durations declared in the menu. Fakes stand in
 * for the ad provider, and reloads are counted to prove that a screen leaves once.
 */
#include "game/menus/level_end/game_fail_menu.h"

#include <string>

#include <gtest/gtest.h>

#include "game/gameplay/feedback/multiplier_indicator.h"
#include "game/gameplay/run/endless_level_handler.h"
#include "game/menus/level_end/level_end_test_fixture.h"
#include "game/meta/chest/chest_popup.h"
#include "game/meta/economy/flow/kesto_flow_handler.h"
#include "game/meta/meta_ui/skin_score_group_handler.h"
#include "game/meta/piggy_bank/piggy_currency_collector.h"
#include "game/meta/score_claim/leaderboard_popup.h"
#include "game/meta/score_claim/score_claim_popup.h"
#include "platform/tween/tweens.h"

namespace game {
namespace {

using testing::FakeAdProvider;

// The fields up to leaderboardEnabled describe the run and its config; the rest is what the screen
// must do with them.
struct OutcomeCase {
    const char* name;
    bool endless;
    bool won;
    int score;
    int level;
    bool leaderboardEnabled;
    // What the screen does.
    bool reloadsAtOnce;
    // Whether the popup really opens. This is stricter than the menu's WillShowLeaderboard, which
    // can be true for a won run short of its first milestone.
    bool leaderboard;
    int baseGems;
    bool offersReward;  // else the plain continue
    bool chest;
};

class LevelEndOutcomeTest : public testing::LevelEndTest,
                            public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(LevelEndOutcomeTest, TheRunsResultDecidesTheRewardTheLeaderboardAndTheReload) {
    const OutcomeCase& c = GetParam();
    endless->data.isLeaderboardEnabled = c.leaderboardEnabled;
    GameFailMenu* menu = EndRun(c.endless, c.won, c.score, c.level);
    ASSERT_NE(menu, nullptr);
    // Checked without stepping time any further, because this reload belongs to the screen's
    // appearance and not to a button.
    EXPECT_EQ(Reloads(), c.reloadsAtOnce ? 1 : 0);
    EXPECT_EQ(menu->IsLeaving(), c.reloadsAtOnce);
    EXPECT_EQ(static_cast<bool>(menu->Popup()), c.leaderboard);
    // The menu's own Ref and the popup service must agree.
    EXPECT_EQ(static_cast<bool>(Popups()->Get<LeaderboardPopup>()), c.leaderboard);
    EXPECT_EQ(menu->BaseGemValue(), c.baseGems);
    EXPECT_EQ(menu->rewardGroup->activeSelf(), c.offersReward);
    // Exactly one of the reward group and the plain continue is on screen.
    EXPECT_EQ(menu->continueButton->gameObject()->activeSelf(), !c.offersReward);
    EXPECT_EQ(menu->normalButtonText->text(), "Get " + std::to_string(c.baseGems));
    EXPECT_EQ(menu->IsChestEnabled(), c.chest);
    EXPECT_EQ(gateway->ad->autoRefreshStarts, 1) << "the banner refreshes again";
}

// The scores sit at the edges of the rules. In endless, 49 is one short of a milestone and pays 0,
// 99 holds one and pays 5 but misses the leaderboard by a point, and 260 holds five and pays 25. A
// lost level with 120 has two milestones and still pays nothing. A win with 30 pays the level's
// 10, but opens no leaderboard because it has no milestone.
INSTANTIATE_TEST_SUITE_P(
    LevelEnd, LevelEndOutcomeTest,
    ::testing::Values(
        // interval 50, 5 gems a milestone, 10 for a level, leaderboard from 100 in endless.
        OutcomeCase{"LostLevel", false, false, 120, 2, true, true, false, 0, false, false},
        OutcomeCase{"WonLevelBelowOneMilestone", false, true, 30, 2, true, false, false, 10, true,
                    false},
        OutcomeCase{"WonLevelWithMilestones", false, true, 120, 4, true, false, true, 10, true,
                    true},
        OutcomeCase{"WonLevelLeaderboardOff", false, true, 120, 4, false, false, false, 10, true,
                    true},
        OutcomeCase{"EndlessBelowOneMilestone", true, false, 49, 9, true, true, false, 0, false,
                    true},
        OutcomeCase{"EndlessWithMilestonesAndLeaderboard", true, false, 260, 9, true, false, true,
                    25, true, true},
        OutcomeCase{"EndlessBelowTheLeaderboardThreshold", true, false, 99, 9, true, false, false,
                    5, true, true}),
    [](const auto& info) { return info.param.name; });

// The two bests are those stored before the run, which in this table ends with a score of 150.
struct HeaderCase {
    const char* name;
    bool endless;
    bool won;
    bool withRunController;
    int bestBefore;
    int dailyBefore;
    bool shown;
    // Compared only when the header is shown, since a hidden header may hold any text.
    const char* text;
};

class LevelEndHeaderTest : public testing::LevelEndTest,
                           public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(LevelEndHeaderTest, TheHeaderCelebratesALevelOrANewBest) {
    const HeaderCase& c = GetParam();
    DataService* data = Kesto::GetService<DataService>().Get();
    data->SetBestScore(c.bestBefore);
    data->SetDailyBestScore(c.dailyBefore);
    auto* run = platform::FindObjectOfType<EndlessLevelHandler>();
    // Both branches force the scene into the state the case asks for, whether or not the fixture
    // has already placed a run controller.
    if (c.withRunController) {
        if (!run) {
            world().BeginConstruction();
            run = platform::GameObject::Create("Run")->AddComponent<EndlessLevelHandler>();
            world().EndConstruction();
        }
        run->SetCurrentScore(150);
    } else if (run) {
        platform::DestroyImmediate(run->gameObject());
    }
    GameFailMenu* menu = EndRun(c.endless, c.won, 150);
    EXPECT_EQ(menu->header->activeSelf(), c.shown);
    if (c.shown) {
        EXPECT_EQ(menu->headerText->text(), c.text);
    }
}

// A score of 150 beats both bests of 100, and the all-time text wins over the daily one. Against
// 900 and 100 only the daily best falls. The last case would beat both as well, but has no run
// controller to say so.
INSTANTIATE_TEST_SUITE_P(
    LevelEnd, LevelEndHeaderTest,
    ::testing::Values(
        HeaderCase{"LevelSuccess", false, true, false, 900, 900, true, "Success"},
        HeaderCase{"NewAllTimeBest", true, false, true, 100, 100, true, "All Time Best!"},
        HeaderCase{"NewDailyBest", true, false, true, 900, 100, true, "Daily Best!"},
        HeaderCase{"NoNewBest", true, false, true, 900, 900, false, ""},
        HeaderCase{"NoRunControllerIsNoNewBest", true, false, false, 100, 100, false, ""}),
    [](const auto& info) { return info.param.name; });

class LevelEndFlowTest : public testing::LevelEndTest {
  protected:
    // A score of 30 is short of the first milestone, so no leaderboard holds the content back, and
    // the gem value is the level's flat 10.
    GameFailMenu* WonLevel() {
        GameFailMenu* menu = EndRun(false, true, 30, 2);
        Settle();
        return menu;
    }
    // Goes through the button itself, so these taps also cover the wiring made in Start.
    void Tap(const platform::Ref<BaseButton>& button) { button->Click(); }
    // A running tween on the indicator's transform is taken as the sign that the needle swings.
    bool NeedleMoving(GameFailMenu* menu) {
        return platform::Tweens::IsTweening(menu->indicator->transform(), true);
    }
};

TEST_F(LevelEndFlowTest, TheMultiplierOfferWaitsForTheNeedlesFirstValue) {
    GameFailMenu* menu = EndRun(false, true, 30, 2, 0);
    ASSERT_EQ(menu->Multiplier(), 0) << "no value before the needle has moved";
    EXPECT_FALSE(menu->rewardedButton->IsInteractable());
    // Called directly, past the disabled button, so that the method's own guard is what refuses
    // the sale.
    menu->RewardedButtonClicked();
    EXPECT_TRUE(gateway->ad->rewardedRequests.empty()) << "a multiplier of 0 is never sold";
    EXPECT_FALSE(menu->IsClicked());
    Settle();
    EXPECT_GT(menu->Multiplier(), 1);
    EXPECT_TRUE(menu->rewardedButton->IsInteractable());
    EXPECT_EQ(menu->rewardedButtonText->text(), "Get " + std::to_string(menu->Multiplier() * 10));
}

// One screen gets both answers in turn, which proves that a skipped video leaves nothing behind to
// block the next attempt.
TEST_F(LevelEndFlowTest, AFailedMultiplierVideoLeavesTheScreenUsable) {
    GameFailMenu* menu = WonLevel();
    gateway->ad->rewardedAnswer = FakeAdProvider::RewardedAnswer::Skipped;
    Tap(menu->rewardedButton);
    Step(2);
    ASSERT_EQ(gateway->ad->rewardedRequests.size(), 1u);
    EXPECT_EQ(gateway->ad->rewardedRequests[0].placement, "RewardVideo.GemMultiplier");
    EXPECT_EQ(gateway->ad->rewardedRequests[0].extras.count("level_index"), 1u);
    EXPECT_FALSE(menu->IsClicked()) << "the guard is cleared by the answer";
    EXPECT_TRUE(NeedleMoving(menu)) << "the needle swings again";
    EXPECT_DOUBLE_EQ(gems->Currency(), 0);
    EXPECT_EQ(Reloads(), 0);

    // Watched the second time: the multiplied gems go straight to the wallet.
    gateway->ad->rewardedAnswer = FakeAdProvider::RewardedAnswer::Watched;
    Settle();
    // Read right before the tap with no time stepped in between, so it is the value the needle is
    // stopped at.
    const int multiplier = menu->Multiplier();
    Tap(menu->rewardedButton);
    Step(2);
    EXPECT_DOUBLE_EQ(gems->Currency(), 10.0 * multiplier);
    EXPECT_EQ(Reloads(), 1);
    // The piggy bank does not take multiplied gems here, so the payout must pass it by.
    EXPECT_FLOAT_EQ(piggy->CurrentGems(), 0);
}

TEST_F(LevelEndFlowTest, WithMultipliedGemsForThePiggyTheRewardFliesIntoIt) {
    gameConfigs->data.piggyBankClaimMultiplierGems = true;
    GameFailMenu* menu = WonLevel();
    const int multiplier = menu->Multiplier();
    Tap(menu->rewardedButton);
    // Five seconds outlast the longest continue, 0.2 + 4 + 0.35 = 4.55, so the reload is due even
    // if the flight times out.
    tw.StepSeconds(5);
    EXPECT_FLOAT_EQ(piggy->CurrentGems(), 10.0f * multiplier);
    EXPECT_DOUBLE_EQ(gems->Currency(), 0);
    EXPECT_EQ(Reloads(), 1);
}

TEST_F(LevelEndFlowTest, CollectFillsThePiggyWithADisplayOnlyFlightThenReloadsOnce) {
    GameFailMenu* menu = WonLevel();
    Tap(menu->collectButton);
    Tap(menu->collectButton);
    Tap(menu->continueButton);
    // Checked before any time passes: the bank is credited at the tap, not when the gems land.
    EXPECT_FLOAT_EQ(piggy->CurrentGems(), 10);
    EXPECT_TRUE(menu->piggy->gameObject()->activeSelf());
    EXPECT_EQ(Reloads(), 0);
    // Just past the 0.2 second delay before the flight, so the gems have left but the reload is
    // still to come.
    tw.StepSeconds(0.25);
    EXPECT_FALSE(menu->piggyCollector->flowHandler->ActivePieces().empty())
        << "the gems fly into the piggy";
    tw.StepSeconds(4);
    EXPECT_EQ(Reloads(), 1) << "one continue for three taps";
    EXPECT_DOUBLE_EQ(gems->Currency(), 0) << "the stored balance never moved";
    EXPECT_FLOAT_EQ(piggy->CurrentGems(), 10);
}

TEST_F(LevelEndFlowTest, AFlightThatNeverLandsStillEndsInAReload) {
    GameFailMenu* menu = WonLevel();
    // Someone else took the gem flights and never finishes them.
    gems->SetKestoFlowHandler([](double, platform::Vector2, std::function<void()>,
                                 std::shared_ptr<DistortedMovementSettings>, std::uint32_t) {});
    Tap(menu->collectButton);
    // Stops at 0.2 + 4 - 0.2 = 4 seconds, shortly before the wait gives up at 4.2. The next step
    // of 0.65 ends at 4.65, past the reload due at 4.55.
    tw.StepSeconds(GameFailMenu::kFlightDelay + GameFailMenu::kFlightTimeoutSeconds - 0.2);
    EXPECT_EQ(Reloads(), 0) << "still waiting for the gems";
    tw.StepSeconds(0.2 + GameFailMenu::kReloadAfterFlight + 0.1);
    EXPECT_EQ(Reloads(), 1);
}

// The keys and the score unlock are set up so that popups could open; the reload of the lost level
// is what must hold them back.
TEST_F(LevelEndFlowTest, DuringTheAutomaticReloadEveryButtonIsIgnoredAndNoPopupOpens) {
    keys->SetCurrency(3, true);
    endless->data.isScoreUnlockEnabled = true;
    GameFailMenu* menu = EndRun(false, false, 120, 6);
    ASSERT_EQ(Reloads(), 1);
    Tap(menu->continueButton);
    Tap(menu->collectButton);
    // Called directly, so the test does not depend on whether the button accepts a click.
    menu->RewardedButtonClicked();
    Settle();
    EXPECT_EQ(Reloads(), 1) << "never a second reload";
    EXPECT_TRUE(gateway->ad->rewardedRequests.empty());
    EXPECT_FALSE(Popups()->Get<ChestPopup>()) << "no popup over the reloading scene";
    EXPECT_FALSE(Popups()->Get<ScoreClaimPopup>());
}

TEST_F(LevelEndFlowTest, ThreeKeysOpenTheChestOverTheContentTwoDoNot) {
    // Two and three lie on either side of the chest's limit.
    for (int held : {2, 3}) {
        SCOPED_TRACE(held);
        keys->SetCurrency(held, true);
        GameFailMenu* menu = EndRun(false, true, 30, 6);
        Settle();
        EXPECT_TRUE(menu->particle->activeSelf()) << "the content popped in at once";
        EXPECT_EQ(static_cast<bool>(Popups()->Get<ChestPopup>()), held == 3);
        // Clears the popups and the menu so that the next count starts with an empty screen.
        Popups()->HideAll();
        Settle();
        menu->Disappear();
        Settle();
    }
}

// Follows the order of the whole sequence: the leaderboard alone, then the content as it begins to
// close, then the score claim and the chest once it is gone.
TEST_F(LevelEndFlowTest, TheContentPopsInWhenTheLeaderboardStartsToCloseAndThePopupsFollowIt) {
    endless->data.isLeaderboardEnabled = true;
    endless->data.isScoreUnlockEnabled = true;
    keys->SetCurrency(3, true);
    Kesto::GetService<DataService>()->SetTotalScore(600);
    GameFailMenu* menu = EndRun(true, false, 260, 6);
    Settle();
    platform::Ref<LeaderboardPopup> board = menu->Popup();
    ASSERT_TRUE(board);
    EXPECT_FALSE(menu->particle->activeSelf()) << "held back behind the leaderboard";
    EXPECT_FALSE(Popups()->Get<ChestPopup>());
    // Lands while the leaderboard is closing but still exists. The two checks below need both, as
    // that is what separates the content's wait from the popups' wait.
    tw.StepSeconds(2.5);
    ASSERT_TRUE(board);
    EXPECT_TRUE(board->IsDisappearing());
    EXPECT_TRUE(menu->particle->activeSelf()) << "popped in as the leaderboard closes";
    // Slightly longer than the 0.25 second pop, so the content must have reached full size.
    tw.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(menu->content->localScale().x, 1);
    tw.StepSeconds(1);
    EXPECT_FALSE(board) << "the leaderboard is gone";
    EXPECT_TRUE(Popups()->Get<ScoreClaimPopup>());
    EXPECT_TRUE(Popups()->Get<ChestPopup>()) << "the chest opens over the score claim";
    EXPECT_EQ(Kesto::GetService<DataService>()->LastClaimedScore(), 600);
}

// The inputs are the config, the two stored scores and whether every score skin is already owned;
// the last field tells whether the popup must open.
struct ScoreClaimCase {
    const char* name;
    bool enabled;
    int perSkin;
    int total;
    int lastClaimed;
    bool allScoreSkinsUnlocked;
    bool opens;
};

class LevelEndScoreClaimTest : public testing::LevelEndTest,
                               public ::testing::WithParamInterface<ScoreClaimCase> {};

TEST_P(LevelEndScoreClaimTest, TheScoreClaimOpensOnlyWhenASkinIsEarnedAndOnOffer) {
    const ScoreClaimCase& c = GetParam();
    endless->data.isScoreUnlockEnabled = c.enabled;
    endless->data.scoreToUnlockSkin = c.perSkin;
    DataService* data = Kesto::GetService<DataService>().Get();
    data->SetTotalScore(c.total);
    data->SetLastClaimedScore(c.lastClaimed);
    if (c.allScoreSkinsUnlocked) {
        skins->Unlock(skins->Find("s1"), false);
        skins->Unlock(skins->Find("s2"), false);
    }
    GameFailMenu* menu = EndRun(false, true, 30, 2);
    Settle();
    // The score feature counts as on only with a positive score per skin, and the bar's visibility
    // has to follow the same rule.
    EXPECT_EQ(menu->IsScoreEnabled(), c.enabled && c.perSkin > 0);
    EXPECT_EQ(menu->skinScoreGroupHandler->gameObject()->activeSelf(), c.enabled && c.perSkin > 0);
    EXPECT_EQ(static_cast<bool>(Popups()->Get<ScoreClaimPopup>()), c.opens);
    // The claimed score moves up to the total together with the popup and stays put when none
    // opens.
    EXPECT_EQ(data->LastClaimedScore(), c.opens ? c.total : c.lastClaimed);
}

// With 500 per skin and 600 claimed, the claim is due at 1100, so 1200 opens it and 1099 does not.
// The cases with 0 and -5 per skin would pass the bare comparison, as 1200 >= 1200 and 1200 >=
// 1195, so they prove that a value of zero or less switches the claim off. In the last case 5000
// is plenty, but no skin is left to offer.
INSTANTIATE_TEST_SUITE_P(
    LevelEnd, LevelEndScoreClaimTest,
    ::testing::Values(ScoreClaimCase{"Earned", true, 500, 1200, 600, false, true},
                      ScoreClaimCase{"JustShort", true, 500, 1099, 600, false, false},
                      ScoreClaimCase{"SwitchedOff", false, 500, 1200, 0, false, false},
                      ScoreClaimCase{"NoScorePerSkinIsOff", true, 0, 1200, 1200, false, false},
                      ScoreClaimCase{"NegativeScorePerSkinIsOff", true, -5, 1200, 1200, false,
                                     false},
                      ScoreClaimCase{"NoScoreSkinOnOffer", true, 500, 5000, 0, true, false}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace game
