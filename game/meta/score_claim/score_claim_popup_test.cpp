/*
 * Drives the skin offer and the leaderboard through a fake ad provider, stored preferences and
 * stepped time. The skin tests cover a watched video, a failed one, a refusal and an empty offer.
 * The leaderboard tests read the ranks before and after the climb, stepping past the popup's own
 * waits: the climb ends after about one second and the popup closes two seconds later. Popups are
 * held through a Ref, which turns false once they are gone.
 */
#include "game/meta/score_claim/score_claim_popup.h"

#include <gtest/gtest.h>

#include "framework/config/kesto_standard_setup_configs.h"
#include "game/meta/meta_ui/leaderboard_element_handler.h"
#include "game/meta/score_claim/leaderboard_popup.h"
#include "game/testing/meta_popups_fixture.h"
#include "game/ui/hud/ui_palette.h"
#include "platform/core/random.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "sdk/haptics/haptics.h"

namespace game {
namespace {

using testing::FakeAdProvider;

class ScoreClaimPopupTest : public testing::MetaPopupsTest {
  protected:
    // Gives null when the popup has already closed itself while settling, as it does with nothing
    // on offer.
    ScoreClaimPopup* Open() {
        platform::Ref<ScoreClaimPopup> popup = popups->Show<ScoreClaimPopup>();
        Settle();
        return popup.Get();
    }
};

TEST_F(ScoreClaimPopupTest, AWatchedVideoUnlocksAndWearsTheSkinAndCloses) {
    platform::Ref<ScoreClaimPopup> popup(Open());
    // Copied, because the popup is gone by the time the unlock is checked.
    const std::string offered = popup->Data().Id;
    ASSERT_TRUE(offered == "s1" || offered == "s2") << offered;
    EXPECT_TRUE(data->IsShownSkinClaimPopup());
    EXPECT_GT(popup->selectedSkin->childCount(), 0u) << "the skin is drawn";
    // Keeps the video open, so the second click meets a claim in flight and must not request
    // another.
    gateway->ad->rewardedAnswer = FakeAdProvider::RewardedAnswer::Pending;
    popup->OnClaimButtonClicked();
    popup->OnClaimButtonClicked();
    Step(2);
    ASSERT_EQ(gateway->ad->rewardedRequests.size(), 1u) << "one claim in flight";
    const auto& request = gateway->ad->rewardedRequests[0];
    EXPECT_EQ(request.placement, "RewardVideo.SkinClaim");
    EXPECT_EQ(request.extras.at("rewarded_id"), offered);
    EXPECT_EQ(request.extras.at("level_index"), 7);
    EXPECT_EQ(request.extras.at("level_id"), "level_8");
    gateway->ad->pendingRewarded.SetResult(true);
    Settle();
    EXPECT_TRUE(skins->IsUnlocked(offered));
    EXPECT_FALSE(skins->IsPendingClaim(offered));
    EXPECT_EQ(skins->SelectedUnlockable().Id, offered);
    EXPECT_FALSE(popup) << "closed and gone";
}

TEST_F(ScoreClaimPopupTest, AFailedVideoLeavesTheOfferOpenForAnotherTry) {
    platform::Ref<ScoreClaimPopup> popup(Open());
    // A skipped video calls back false, which frees the claim button without closing the popup.
    // The second click must therefore reach the provider again, making two requests in all.
    gateway->ad->rewardedAnswer = FakeAdProvider::RewardedAnswer::Skipped;
    popup->OnClaimButtonClicked();
    Settle();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->IsVisible());
    EXPECT_FALSE(popup->IsClaimInFlight());
    EXPECT_FALSE(skins->IsUnlocked(popup->Data().Id));
    popup->OnClaimButtonClicked();
    Step(2);
    EXPECT_EQ(gateway->ad->rewardedRequests.size(), 2u);
}

TEST_F(ScoreClaimPopupTest, DecliningParksTheSkinAsAPendingClaim) {
    platform::Ref<ScoreClaimPopup> popup(Open());
    const std::string offered = popup->Data().Id;
    // Refusing parks the skin and closes without asking for a video, so the skin ends up pending
    // but still locked.
    popup->OnLoseButtonClicked();
    Settle();
    EXPECT_FALSE(popup);
    EXPECT_TRUE(skins->IsPendingClaim(offered));
    EXPECT_FALSE(skins->IsUnlocked(offered));
}

TEST_F(ScoreClaimPopupTest, WithNoScoreSkinOnOfferItClosesAtOnceAndParksNothing) {
    // With both score skins unlocked the service has none left to offer, so PostAppear closes the
    // popup before Open returns.
    skins->Unlock(skins->Find("s1"), false);
    skins->Unlock(skins->Find("s2"), false);
    platform::Ref<ScoreClaimPopup> popup(Open());
    EXPECT_FALSE(popup) << "nothing to offer";
    EXPECT_TRUE(gateway->ad->rewardedRequests.empty());
    EXPECT_FALSE(skins->IsPendingClaim(""));
}

class LeaderboardPopupTest : public testing::MetaPopupsTest {
  protected:
    // Steps just far enough for the popup to open. Settling fully could run the climb before a
    // test has read the starting ranks.
    LeaderboardPopup* Open() {
        platform::Ref<LeaderboardPopup> popup = popups->Show<LeaderboardPopup>();
        Step(2);
        return popup.Get();
    }
};

// The bounds are for the rank right after opening, before the climb lowers it.
struct RankCase {
    const char* name;
    int stored;  // -1: no key yet
    int firstMin;
    int firstMax;
};

class LeaderboardRankTest : public LeaderboardPopupTest,
                            public ::testing::WithParamInterface<RankCase> {};

// With a stored 5000, row 0 shows 5000, the player 5038 and row 38 shows 5039. A climb of 20 then
// puts the player at 5018 and stores 4980.
TEST_P(LeaderboardRankTest, TheRankKeyIsDrawnRaisedAndLoweredByTheClimb) {
    const RankCase& c = GetParam();
    if (c.stored >= 0)
        platform::Preferences::SetInt(LeaderboardPopup::kRankKey, c.stored);
    data->SetTotalScore(4321);
    platform::Ref<LeaderboardPopup> popup(Open());
    const int rank = popup->Rank();
    EXPECT_GE(rank, c.firstMin);
    EXPECT_LE(rank, c.firstMax);
    EXPECT_EQ(popup->leaderboardElements[0]->Rank(), rank);
    EXPECT_EQ(popup->leaderboardElements[38]->Rank(), rank + 39) << "below the player";
    EXPECT_EQ(popup->human->Rank(), rank + 38);
    EXPECT_EQ(popup->human->nameText->text(), "You");
    EXPECT_EQ(popup->human->scoreText->text(), "4321");
    EXPECT_EQ(popup->leaderboardElements[5]->scoreText->text(), "") << "rivals show no score";
    if (c.stored < 0) {
        EXPECT_EQ(platform::Preferences::GetInt(LeaderboardPopup::kRankKey), rank)
            << "a first rank is stored at once";
    }

    // Runs past both half-second waits, so the ranks are corrected and the key is stored, but
    // stays inside the two-second wait before the close.
    tw.StepSeconds(1.2);
    const int climb = popup->Increase();
    // Row 38 exists, so the board has at least 39 rows and the clamp leaves the whole draw of 15
    // to 29 untouched.
    EXPECT_GE(climb, 15);
    EXPECT_LE(climb, 29);
    EXPECT_EQ(popup->human->Rank(), rank + 38 - climb);
    EXPECT_EQ(platform::Preferences::GetInt(LeaderboardPopup::kRankKey), rank - climb);
    ASSERT_TRUE(popup);
    tw.StepSeconds(2.5);
    EXPECT_FALSE(popup) << "it closes itself after the climb";
}

// 99 and 100 sit on either side of the low-rank limit: 99 gains 50 to 99 and opens as 149 to 198,
// while 100 is not below the limit and stays.
INSTANTIATE_TEST_SUITE_P(Leaderboard, LeaderboardRankTest,
                         ::testing::Values(RankCase{"FirstEver", -1, 40000, 44999},
                                           RankCase{"Stored", 5000, 5000, 5000},
                                           RankCase{"StoredNinetyNineIsRaised", 99, 149, 198},
                                           RankCase{"StoredHundredIsKept", 100, 100, 100}),
                         [](const auto& info) { return info.param.name; });

TEST_F(LeaderboardPopupTest, TheClimbTicksTheSelectionHapticAndTheAdFollowsTheClose) {
    std::shared_ptr<framework::KestoStandardSetupConfigs> setup =
        std::make_shared<framework::KestoStandardSetupConfigs>();
    setup->data.hasAdOnAfterLeaderboardPopup = true;
    // Done before the popup opens, so that it finds the setup record that turns the interstitial
    // on.
    popups->InjectDependencies(ServiceDependencies{{setup, skinConfigs}, gateway});
    gateway->ad->answer = FakeAdProvider::Answer::Refuses;
    std::shared_ptr<testing::FakeRatingProvider> rating = gateway->rating;
    // Drops ticks recorded earlier, since the count below is compared exactly.
    sdk::Haptics::ClearRequests();
    platform::Ref<LeaderboardPopup> popup(Open());
    tw.StepSeconds(1.2);
    ASSERT_TRUE(popup);
    const int climb = popup->Increase();
    EXPECT_TRUE(gateway->ad->requests.empty()) << "no ad while the board is up";
    // Brings the total to 4.2 seconds, past the close at about 3, so the ad and the rating call
    // have had time to run.
    tw.StepSeconds(3);
    EXPECT_FALSE(popup);
    EXPECT_EQ(sdk::Haptics::PlayedCount(sdk::HapticPreset::Selection), climb - 3)
        << "one tick for each rival passed but three";
    ASSERT_EQ(gateway->ad->requests.size(), 1u);
    EXPECT_EQ(gateway->ad->requests[0].placement, "LevelStartInterstitial.AfterLeaderboardPopup");
    EXPECT_TRUE(gateway->ad->requests[0].shouldCheckRating);
    ASSERT_EQ(rating->calls.size(), 1u);
    // The ad is refused, so shown is false and the rating provider gets its negation.
    EXPECT_TRUE(rating->calls[0]) << "not shown: the player is ready for the rating";
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(LeaderboardPopupTest, AShortBoardTakesThePlayersPlaceFromItsRowsAndClimbsWhatItHas) {
    platform::Preferences::SetInt(LeaderboardPopup::kRankKey, 5000);
    // Created without being shown, so the board can be cut to ten rows before PreAppear counts
    // them.
    platform::Ref<LeaderboardPopup> popup = popups->Create<LeaderboardPopup>();
    popup->leaderboardElements.resize(10);
    popup->Appear();
    Step(2);
    EXPECT_EQ(popup->HumanPlace(), 5010) << "below the ten rows there are";
    EXPECT_EQ(popup->human->Rank(), 5010);
    tw.StepSeconds(1.2);
    // The draw is at least 15, so the clamp settles on 10 - 4 = 6: the player ends at 5004 and the
    // key at 4994.
    EXPECT_LE(popup->Increase(), 6) << "never past rows it does not have";
    EXPECT_EQ(popup->human->Rank(), 5010 - popup->Increase());
    EXPECT_EQ(platform::Preferences::GetInt(LeaderboardPopup::kRankKey), 5000 - popup->Increase());
    tw.StepSeconds(2.5);
    EXPECT_FALSE(popup);
}

class LeaderboardScreenshotTest : public LeaderboardPopupTest {
  protected:
    // Turns drawing on for this fixture, as its test reads pixels from a screenshot.
    bool Draws() const override { return true; }
};

TEST_F(LeaderboardScreenshotTest, MidClimbTheRivalsSlideDownPastThePlayer) {
    platform::Preferences::SetInt(LeaderboardPopup::kRankKey, 1200);
    data->SetTotalScore(880);
    platform::Ref<LeaderboardPopup> popup(Open());
    // The slide runs from 0.5 to 1 second, so this stops about halfway, where the first row must
    // lie strictly between its starting height and its final one. With a climb of 20 it has moved
    // about ten rows.
    tw.StepSeconds(0.75);
    auto shot = Shot("leaderboard.png");
    ASSERT_TRUE(shot);
    ASSERT_TRUE(popup);
    const float y0 = popup->leaderboardElements[0]->transform()->localPosition().y;
    EXPECT_LT(y0, LeaderboardPopup::kRowHeight * 38) << "the rows are on their way down";
    EXPECT_GT(y0, LeaderboardPopup::kRowHeight * (38 - popup->Increase()));
    // The player's row stays in the window's middle, drawn over the rivals.
    const platform::Color32 you = shot->PixelAtScreen(540 - 360, 960 - 60);
    EXPECT_LE(platform::Color32::Distance(you, ui_palette::kWarm), 30);
}

}  // namespace
}  // namespace game
