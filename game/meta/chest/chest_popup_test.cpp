/*
 * Drives the chest popup through the shared fixture's currencies, skins, toasts and fake ad
 * provider. Open sets the state the popup reads while appearing, and OpenChests taps chests and
 * works out their prizes from the gem balance. On top of these helpers, the tests cover the prize
 * table with and without a locked skin, seeded draws, reveals, the out-of-keys toast, the refill
 * request and the opened-chest counter.
 */
#include "game/meta/chest/chest_popup.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include <gtest/gtest.h>

#include "game/testing/meta_popups_fixture.h"
#include "platform/core/random.h"

namespace game {
namespace {

using testing::FakeAdProvider;

// Holds the helpers for opening the popup with a given balance and for tapping its chests.
class ChestPopupTest : public testing::MetaPopupsTest {
  protected:
    // The balance and IsAppearedFromUI are set before Appear, because the popup copies the balance
    // while appearing and must already know where it was opened from.
    ChestPopup* Open(int heldKeys, bool fromUi = false) {
        keys->SetCurrency(heldKeys, true);
        platform::Ref<ChestPopup> popup = popups->Create<ChestPopup>();
        popup->IsAppearedFromUI = fromUi;
        popup->Appear();
        Settle();
        return popup.Get();
    }
    // Opens the chests in slot order, the given number of them; the prizes they showed.
    std::vector<int> OpenChests(ChestPopup* popup, int count) {
        std::vector<int> prizes;
        for (const auto& chest : popup->buttons) {
            if (static_cast<int>(prizes.size()) == count)
                break;
            // Skipping revealed chests lets a second call carry on where the first stopped: two
            // chests and then one opens slots 0, 1 and 2.
            if (chest->IsRevealed())
                continue;
            const double before = gems->Currency();
            chest->OnButtonClicked();
            tw.StepSeconds(0.4);
            EXPECT_TRUE(chest->IsRevealed());
            // The prize is inferred from the gem balance, so a chest that pays no gems is taken to
            // hold the skin.
            const double won = gems->Currency() - before;
            prizes.push_back(won > 0 ? static_cast<int>(won) : ChestPopup::kSkinPrize);
        }
        return prizes;
    }
    static bool Shown(const platform::Ref<BaseButton>& b) { return b->gameObject()->activeSelf(); }
};

// One expected outcome of opening all nine chests: whether the key skin is still locked at the
// start, the gems won in total, and the sorted prizes.
struct DrawCase {
    const char* name;
    bool keySkinLocked;
    int totalGems;
    std::vector<int> prizes;  // sorted
};

class ChestDrawTest : public ChestPopupTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(ChestDrawTest, NineKeysOpenEveryPrizeOfTheTableOnce) {
    const DrawCase& c = GetParam();
    // Unlocking k1 up front leaves no skin to win with a key, so the popup puts 25 gems in its
    // place.
    if (!c.keySkinLocked)
        skins->Unlock(skins->Find("k1"), false);
    platform::Random::InitState(42);
    ChestPopup* popup = Open(9);
    std::vector<int> sorted = OpenChests(popup, 9);
    // Sorting removes the random order, leaving a comparison of which values were drawn and how
    // often.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, c.prizes);
    EXPECT_DOUBLE_EQ(gems->Currency(), c.totalGems);
    EXPECT_DOUBLE_EQ(keys->Currency(), 0);
    EXPECT_TRUE(popup->Rewards().empty());
    EXPECT_TRUE(Shown(popup->continueButton)) << "all nine open";
    EXPECT_FALSE(Shown(popup->moreKeysButton));
    EXPECT_TRUE(skins->IsUnlocked("k1"));
    if (c.keySkinLocked) {
        EXPECT_EQ(skins->SelectedUnlockable().Id, "k1") << "the won skin is worn at once";
    }
}

TEST_F(ChestPopupTest, TheSameSeedDrawsTheSameOrder) {
    // Without this, the first run would win the skin and the second would start from a different
    // table, so the orders could not be compared.
    skins->Unlock(skins->Find("k1"), false);
    std::vector<std::vector<int>> orders;
    for (int run = 0; run < 2; ++run) {
        platform::Random::InitState(42);
        ChestPopup* popup = Open(9);
        orders.push_back(OpenChests(popup, 9));
        popup->Disappear();
        Settle();
    }
    EXPECT_EQ(orders[0], orders[1]);
}

// Both tables have nine entries. The gems 3 x 25, 2 x 50, 2 x 75 and 100 make 425, and replacing
// the skin with another 25 makes 450.
INSTANTIATE_TEST_SUITE_P(
    Chest, ChestDrawTest,
    ::testing::Values(
        DrawCase{"WithALockedKeySkin", true, 425, {-1, 25, 25, 25, 50, 50, 75, 75, 100}},
        DrawCase{"NoKeySkinLeft", false, 450, {25, 25, 25, 25, 50, 50, 75, 75, 100}}),
    [](const auto& info) { return info.param.name; });

TEST_F(ChestPopupTest, ARevealShowsTheGemsOrTheSkinAndTheChestTakesNoMoreTaps) {
    ChestButtonHandler* chest = Open(3)->buttons[0].Get();
    // AssignContents is called directly, so this checks the reveal alone, with no key spent and no
    // prize drawn. The amount picks the look: 25 shows gems although a skin is passed too.
    chest->AssignContents(skins->Find("k1").Skin, 25);
    tw.StepSeconds(0.4);
    EXPECT_EQ(chest->gemText->text(), "25");
    EXPECT_TRUE(chest->gemImage->gameObject()->activeSelf());
    EXPECT_FALSE(chest->skinImage->gameObject()->activeSelf());
    EXPECT_FALSE(chest->button->IsInteractable());

    ChestButtonHandler* skin = Open(3)->buttons[1].Get();
    skin->AssignContents(skins->Find("k1").Skin, ChestPopup::kSkinPrize);
    tw.StepSeconds(0.4);
    EXPECT_TRUE(skin->skinImage->gameObject()->activeSelf());
    EXPECT_GT(skin->skinImage->childCount(), 0u) << "the skin is drawn";
    EXPECT_FALSE(skin->gemText->gameObject()->activeSelf()) << "no text for a skin";
}

// Besides the toast, the chest must stay closed, the table must keep its nine prizes and the
// counter must stay at zero, since a refused tap changes nothing.
TEST_F(ChestPopupTest, WithoutKeysAChestOnlyAsksForMoreKeys) {
    ChestPopup* popup = Open(0);
    EXPECT_TRUE(Shown(popup->moreKeysButton)) << "the refill is there from the start";
    popup->buttons[4]->OnButtonClicked();
    ASSERT_EQ(toasts->shown.size(), 1u);
    EXPECT_EQ(toasts->shown[0].text, "Get More Keys First");
    EXPECT_EQ(toasts->shown[0].fontSize, 130);
    EXPECT_EQ(toasts->shown[0].fontMaterial, 3);
    EXPECT_FALSE(popup->buttons[4]->IsRevealed());
    EXPECT_EQ(popup->Rewards().size(), 9u);
    EXPECT_EQ(data->GetMetaDataOpenChestCount(), 0);
}

TEST_F(ChestPopupTest, TheRefillAppearsOnlyAtNoKeysAndSetsThreeKeys) {
    ChestPopup* popup = Open(3);
    EXPECT_FALSE(Shown(popup->moreKeysButton));
    OpenChests(popup, 2);
    EXPECT_FALSE(Shown(popup->moreKeysButton)) << "a key is left";
    OpenChests(popup, 1);
    EXPECT_TRUE(Shown(popup->moreKeysButton));
    EXPECT_EQ(popup->noThanksButton->transform()->localScale().x, 0);
    // OpenChests already stepped 0.4 seconds after the last tap, still within the 1-second delay.
    // Another 1.3 brings it to 1.7, past the tween's end at 1.2.
    tw.StepSeconds(1.3);
    EXPECT_FLOAT_EQ(popup->noThanksButton->transform()->localScale().x, 1)
        << "no thanks follows a second later";

    // A pending answer holds the first request open, so the second tap arrives while it is still
    // in flight.
    gateway->ad->rewardedAnswer = FakeAdProvider::RewardedAnswer::Pending;
    popup->OnMoreKeysClicked();
    popup->OnMoreKeysClicked();
    Step(2);
    ASSERT_EQ(gateway->ad->rewardedRequests.size(), 1u) << "one request in flight";
    EXPECT_EQ(gateway->ad->rewardedRequests[0].placement, "RewardVideo.ChestMoreKeys");
    EXPECT_EQ(gateway->ad->rewardedRequests[0].extras.at("level_index"), 7);
    keys->SetCurrency(1, true);  // whatever the balance, the refill sets three
    gateway->ad->pendingRewarded.SetResult(true);
    Step(2);
    EXPECT_FALSE(popup->IsRefillInFlight());
    EXPECT_EQ(popup->KeyCount(), 3);
    EXPECT_DOUBLE_EQ(keys->Currency(), 3);
    EXPECT_FALSE(Shown(popup->moreKeysButton));
    EXPECT_EQ(popup->noThanksButton->transform()->localScale().x, 0);
}

// The skipped video must clear the in-flight flag and leave the refill on screen. The second tap
// then has to reach the provider as a second request.
TEST_F(ChestPopupTest, AFailedRefillChangesNothingAndCanBeTriedAgain) {
    ChestPopup* popup = Open(1);
    OpenChests(popup, 1);
    gateway->ad->rewardedAnswer = FakeAdProvider::RewardedAnswer::Skipped;
    popup->OnMoreKeysClicked();
    Step(2);
    EXPECT_EQ(popup->KeyCount(), 0);
    EXPECT_TRUE(Shown(popup->moreKeysButton));
    EXPECT_FALSE(popup->IsRefillInFlight());
    popup->OnMoreKeysClicked();
    Step(2);
    EXPECT_EQ(gateway->ad->rewardedRequests.size(), 2u);
}

// The refill is asked for straight away, since the popup opens with no keys, and only the
// placement name is under test.
TEST_F(ChestPopupTest, FromTheMetaScreenTheRefillHasItsOwnPlacement) {
    ChestPopup* popup = Open(0, true);
    popup->OnMoreKeysClicked();
    Step(2);
    ASSERT_EQ(gateway->ad->rewardedRequests.size(), 1u);
    EXPECT_EQ(gateway->ad->rewardedRequests[0].placement, "RewardVideo.ChestMoreKeysHomeMenu");
}

TEST_F(ChestPopupTest, TheOpenedChestCounterCountsPopupsNotChests) {
    ChestPopup* popup = Open(3);
    EXPECT_TRUE(data->IsShownChestPopup());
    OpenChests(popup, 3);
    EXPECT_EQ(data->GetMetaDataOpenChestCount(), 1);
    popup->Disappear();
    Settle();
    // The second popup opens with no keys and no chest is tapped, so merely appearing must not
    // raise the counter.
    Open(0);
    EXPECT_EQ(data->GetMetaDataOpenChestCount(), 1) << "nothing opened in the second";
}

}  // namespace
}  // namespace game
