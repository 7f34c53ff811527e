// The skin shop: which unlock buttons it offers, one request per unlock however often it
// is tapped, the unlocks themselves, the selection, the grids filled once, the pages.
#include "game/meta/shop/shop_popup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/meta/meta_ui/item_container.h"
#include "game/meta/meta_ui/item_container_manager.h"
#include "game/meta/shop/shop_test_fixture.h"
#include "game/ui/buttons/tab_container.h"
#include "platform/core/random.h"
#include "platform/storage/preferences.h"
#include "platform/ui/canvas.h"
#include "platform/ui/horizontal_pager.h"
#include "platform/ui/text.h"
#include "sdk/haptics/haptics.h"

namespace game {
namespace {

using RewardedAnswer = testing::FakeAdProvider::RewardedAnswer;
using testing::ShopTest;
using testing::SmallSkin;

// One row of the availability table. The test unlocks the ids in `unlocked`, then adds those in
// `pending` as pending claims, and compares the four flags with what the open shop shows, in the
// order gem button, video button, rare button, key panel. `name` becomes the test's suffix, so it
// must be unique and hold only letters, digits and underscores, as GoogleTest requires.
struct AvailabilityCase {
    const char* name;
    std::vector<const char*> unlocked;
    std::vector<const char*> pending;
    bool gem, video, rare, key;
};

class ShopAvailabilityTest : public ShopTest,
                             public ::testing::WithParamInterface<AvailabilityCase> {};

TEST_P(ShopAvailabilityTest, EachUnlockButtonIsOfferedOnlyWhileItHasASkinToGive) {
    const AvailabilityCase& c = GetParam();
    Start();
    // Unlocks come before pending claims on purpose: the row `the_pending_one_claimed` names `s1`
    // in both lists, so the claim is added for a skin already owned, and the rare button must
    // still stay hidden.
    for (const char* id : c.unlocked)
        service->Unlock(service->Find(id), false);
    for (const char* id : c.pending)
        service->AddPendingClaim(service->Find(id));
    // Runs once both lists are applied and before the shop opens, so that the buttons are judged
    // on the finished state.
    service->CheckUnlockableStatus();
    ASSERT_TRUE(Open());
    EXPECT_EQ(Shown(shop->gemUnlockButton), c.gem) << "gem unlock";
    EXPECT_EQ(Shown(shop->unlockButtonRewarded), c.video) << "gem unlock by video";
    EXPECT_EQ(Shown(shop->rareUnlockButton), c.rare) << "rare unlock";
    EXPECT_EQ(Shown(shop->keyPanel), c.key) << "epic unlock";
}

// The rows separate the conditions. Owning `g1` and `g2` takes away both gem buttons and leaves
// the key panel. Owning `k1` takes away only the key panel, while the pending `s2` keeps the rare
// button up.
INSTANTIATE_TEST_SUITE_P(
    States, ShopAvailabilityTest,
    ::testing::Values(
        AvailabilityCase{"fresh", {}, {}, true, true, false, true},
        AvailabilityCase{"a_pending_score_skin", {}, {"s1"}, true, true, true, true},
        AvailabilityCase{"gem_skins_all_owned", {"g1", "g2"}, {}, false, false, false, true},
        AvailabilityCase{"the_pending_one_claimed", {"s1"}, {"s1"}, true, true, false, true},
        AvailabilityCase{"key_skins_all_owned", {"k1"}, {"s2"}, true, true, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The balance gives the price of the random unlock: 300 to 180 to 60, so 120 a time. Two unlocks
// use up the two gem skins of the small catalogue, which is why the second one must also hide both
// gem buttons without the shop being reopened.
TEST_F(ShopTest, TheGemUnlockPaysTheCostForOneLockedGemSkinAndWearsIt) {
    Start();
    gems->StoreCurrency(300);
    ASSERT_TRUE(Open());
    shop->OnUnlockGemButtonClicked();
    EXPECT_EQ(gems->Currency(), 180);
    const std::string worn = service->SelectedUnlockable().Id;
    // Which of the two locked skins comes first is not fixed, so the test accepts either and
    // compares the service, the ownership and the selected cell with the one that was worn.
    EXPECT_TRUE(worn == "g1" || worn == "g2") << worn;
    EXPECT_TRUE(service->IsUnlocked(worn));
    ASSERT_TRUE(shop->SelectedButton());
    EXPECT_EQ(shop->SelectedButton()->Data().Id, worn);

    shop->OnUnlockGemButtonClicked();  // the last one
    EXPECT_EQ(gems->Currency(), 60);
    EXPECT_FALSE(Shown(shop->unlockButtonRewarded)) << "hidden at once with none left";
    EXPECT_FALSE(Shown(shop->gemUnlockButton));
    shop->OnUnlockGemButtonClicked();
    EXPECT_EQ(gems->Currency(), 60) << "nothing is charged with no locked gem skin";
}

TEST_F(ShopTest, TheGemUnlockWithoutEnoughGemsToastsAndSpendsNothing) {
    Start();
    // One gem short of the 120 that a random unlock costs, so this checks the boundary itself.
    gems->StoreCurrency(119);
    ASSERT_TRUE(Open());
    // Haptic requests are recorded in static state, so earlier ones are dropped here to make the
    // count of one below belong to this tap.
    sdk::Haptics::ClearRequests();
    shop->OnUnlockGemButtonClicked();
    EXPECT_EQ(gems->Currency(), 119);
    ASSERT_EQ(toasts->toasts.size(), 1u);
    EXPECT_EQ(toasts->toasts[0].text, "Earn gems\nto unlock");
    EXPECT_EQ(toasts->toasts[0].fontSize, 130);
    EXPECT_EQ(sdk::Haptics::PlayedCount(sdk::HapticPreset::MediumImpact), 1);
    EXPECT_FALSE(service->IsUnlocked("g1") || service->IsUnlocked("g2"));
}

// A tap while the last request has not answered asks for nothing more; the answer lets
// the next tap through.
TEST_F(ShopTest, ADoubleTapOnEachUnlockMakesOneRequest) {
    Start();
    service->AddPendingClaim(service->Find("s1"));
    service->CheckUnlockableStatus();
    // Leaves each rewarded request open until the test completes `pendingRewarded` by hand. That
    // is what lets the second tap arrive while the first request is still unanswered.
    gateway->ad->rewardedAnswer = RewardedAnswer::Pending;
    ASSERT_TRUE(Open());
    // The taps are lambdas without captures, so they convert to plain function pointers and the
    // three buttons can share one loop.
    struct Case {
        const char* name;
        void (*tap)(ShopPopup*);
        const char* placement;
    };
    const Case cases[] = {
        {"gem video", [](ShopPopup* s) { s->OnUnlockAdButtonClicked(); },
         ShopPopup::kVideoPlacement},
        {"rare", [](ShopPopup* s) { s->OnUnlockRareButtonClicked(); },
         RewardedService::UnlockRareSkin},
        {"epic", [](ShopPopup* s) { s->OnUnlockEpicButtonClicked(); },
         RewardedService::UnlockEpicSkin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts with no recorded requests and a fresh pending answer, so the counts of
        // 1 and then 2 come from its own taps and not from the case before.
        gateway->ad->rewardedRequests.clear();
        gateway->ad->pendingRewarded = {};
        // Both taps land before any frame is stepped, so the guard has to be in place as soon as
        // the first tap returns, not a frame later.
        c.tap(shop);
        c.tap(shop);
        Step(2);
        ASSERT_EQ(gateway->ad->rewardedRequests.size(), 1u);
        EXPECT_EQ(gateway->ad->rewardedRequests[0].placement, c.placement);
        gateway->ad->pendingRewarded.TrySetResult(false);  // skipped: nothing changes
        Step(2);
        c.tap(shop);
        Step(2);
        EXPECT_EQ(gateway->ad->rewardedRequests.size(), 2u) << "free again after the answer";
        // Answers the second request too, so that the next case does not begin with one still in
        // flight.
        gateway->ad->pendingRewarded.TrySetResult(false);
        Step(2);
    }
    EXPECT_FALSE(service->IsUnlocked("g1") || service->IsUnlocked("g2") ||
                 service->IsUnlocked("s1"));
}

// Here the taps go to the cell of the pending skin, not to the shop's rare button, and the request
// carries the `ClaimSkin` placement. A granted reward must do four things: unlock `s1`, remove its
// stored claim, hide the cell's skip control and, since `s1` was the only pending skin, hide the
// rare button.
TEST_F(ShopTest, ADoubleTapOnAPendingCellMakesOneClaimRequestAndTheClaimUnlocksIt) {
    Start();
    service->AddPendingClaim(service->Find("s1"));
    service->CheckUnlockableStatus();
    gateway->ad->rewardedAnswer = RewardedAnswer::Pending;
    ASSERT_TRUE(Open());
    UnlockableButtonHandler* cell = Cell("s1");
    ASSERT_TRUE(cell);
    EXPECT_TRUE(Shown(cell->rewardedSkipItHandler));
    cell->OnButtonClicked();
    cell->OnButtonClicked();
    Step(2);
    ASSERT_EQ(gateway->ad->rewardedRequests.size(), 1u);
    EXPECT_EQ(gateway->ad->rewardedRequests[0].placement, RewardedService::ClaimSkin);
    EXPECT_TRUE(toasts->toasts.empty()) << "no toast while a claim is pending";
    gateway->ad->pendingRewarded.TrySetResult(true);
    Step(3);
    EXPECT_TRUE(service->IsUnlocked("s1"));
    EXPECT_FALSE(platform::Preferences::HasKey("pendingClaim.s1"));
    EXPECT_FALSE(Shown(cell->rewardedSkipItHandler));
    EXPECT_FALSE(Shown(shop->rareUnlockButton)) << "no pending score skin is left";
}

// With `s2` as the sole pending skin the pick is certain, so the test can name the skin that must
// be unlocked, worn and selected. The second half rewards the player when nothing is pending: `s1`
// is locked but was never pending, so it must stay locked, and `s2` stays worn.
TEST_F(ShopTest, TheRareUnlockClaimsAPendingSkinAndWearsItAndAnEmptyPickChangesNothing) {
    Start();
    service->AddPendingClaim(service->Find("s2"));
    service->CheckUnlockableStatus();
    gateway->ad->rewardedAnswer = RewardedAnswer::Pending;
    ASSERT_TRUE(Open());
    shop->OnUnlockRareButtonClicked();
    Step(2);
    gateway->ad->pendingRewarded.TrySetResult(true);
    Step(3);
    EXPECT_TRUE(service->IsUnlocked("s2"));
    EXPECT_EQ(service->SelectedUnlockable().Id, "s2");
    EXPECT_EQ(shop->SelectedButton(), Cell("s2"));
    EXPECT_FALSE(platform::Preferences::HasKey("pendingClaim.s2"));

    // A second rare reward arriving with no pending skin left gives nothing and keeps going.
    gateway->ad->rewardedRequests.clear();
    // The earlier answer is already completed, so the second request needs a fresh one that the
    // test can still complete.
    gateway->ad->pendingRewarded = {};
    shop->OnUnlockRareButtonClicked();
    Step(2);
    gateway->ad->pendingRewarded.TrySetResult(true);
    Step(3);
    EXPECT_FALSE(service->IsUnlocked("s1"));
    EXPECT_TRUE(tw.LogContains("No pending score skin", platform::LogLevel::Warning));
    EXPECT_EQ(service->SelectedUnlockable().Id, "s2");
}

// The two tickets are there to catch a detour: if this unlock went by way of them, the balance
// would fall below 2. No answer is set, so the fake's default applies, and the unlock at the end
// shows that it grants the reward.
TEST_F(ShopTest, TheVideoGemUnlockAsksTheAdServiceDirectlyAndSpendsNoTicket) {
    Start();
    Kesto::GetService<CurrencyService>()
        ->GetCurrency(CurrencyService::SkipItTickets)
        ->StoreCurrency(2);
    ASSERT_TRUE(Open());
    shop->OnUnlockAdButtonClicked();
    Step(3);
    ASSERT_EQ(gateway->ad->rewardedRequests.size(), 1u);
    EXPECT_EQ(gateway->ad->rewardedRequests[0].placement, "skin_gems");
    EXPECT_TRUE(gateway->ad->rewardedRequests[0].extras.contains("level_index"));
    EXPECT_EQ(Kesto::GetService<CurrencyService>()
                  ->GetCurrency(CurrencyService::SkipItTickets)
                  ->Currency(),
              2);
    EXPECT_TRUE(service->IsUnlocked("g1") || service->IsUnlocked("g2"));
}

TEST_F(ShopTest, TheEpicUnlockSetsThreeKeysOpensTheChestAndWaitsForItToClose) {
    Start();
    // Starting from 7 tells setting from adding: a grant of three on top would give 10, while the
    // expected balance is 3.
    keys->StoreCurrency(7);
    ASSERT_TRUE(Open());
    shop->OnUnlockEpicButtonClicked();
    Step(2);
    EXPECT_EQ(keys->Currency(), 3) << "exactly three, even from more";
    tw.StepSeconds(0.5);
    platform::Ref<testing::StandInChestPopup> chest = popups->Get<testing::StandInChestPopup>();
    ASSERT_TRUE(chest) << "the chest opened after its delay";
    EXPECT_TRUE(shop->IsWaitingForChest());
    // Every tab canvas must give up its sorting override while the chest is open, and only after
    // it closes does the current tab, index 0, get its own back.
    for (const auto& tab : shop->tabs)
        EXPECT_FALSE(tab->canvas->overrideSorting()) << "tabs stay flat while the chest shows";
    chest->Disappear();
    tw.StepSeconds(0.5);
    EXPECT_FALSE(shop->IsWaitingForChest());
    EXPECT_TRUE(shop->tabs[0]->canvas->overrideSorting()) << "the current tab is on top again";
}

TEST_F(ShopTest, ClosingTheShopStopsTheEpicUnlocksWait) {
    Start();
    ASSERT_TRUE(Open());
    shop->OnUnlockEpicButtonClicked();
    // Closes the shop during the delay before the chest opens. The further second is longer than
    // the half second in which the chest appears in the previous test, so its absence shows that
    // the wait was stopped and is not merely late.
    tw.StepSeconds(0.1);
    shop->Disappear();
    tw.StepSeconds(1.0);
    EXPECT_FALSE(popups->Get<testing::StandInChestPopup>()) << "no chest after the shop closed";
}

TEST_F(ShopTest, TappingCellsBuysAffordableGemSkinsAndTellsWhatALockedOneNeeds) {
    Start();
    ASSERT_TRUE(Open());
    // The rows run in order against one open shop, so state carries over: `g1` is refused at 99
    // gems and bought at 100. The balance is set afresh for each row. This price is for a chosen
    // skin, while the random unlock costs 120.
    struct Case {
        const char* id;
        double gems;
        bool unlocked;
        double gemsAfter;
        const char* toast;  // nullptr: none
    };
    service->Unlock(service->Find("s2"), false);
    const Case cases[] = {
        {"g1", 99, false, 99, "Earn gems\nto unlock"},
        {"g1", 100, true, 0, nullptr},  // exactly the price
        {"k1", 500, false, 500, "Collect keys\nto unlock"},
        {"s1", 500, false, 500, "Score\nto unlock"},
        {"p1", 500, false, 500, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        toasts->toasts.clear();
        gems->StoreCurrency(c.gems);
        UnlockableButtonHandler* cell = Cell(c.id);
        ASSERT_TRUE(cell);
        cell->OnButtonClicked();
        tw.StepSeconds(1.2);
        EXPECT_EQ(service->IsUnlocked(c.id), c.unlocked);
        EXPECT_EQ(gems->Currency(), c.gemsAfter);
        if (c.toast) {
            ASSERT_EQ(toasts->toasts.size(), 1u);
            EXPECT_EQ(toasts->toasts[0].text, c.toast);
        } else {
            EXPECT_TRUE(toasts->toasts.empty());
        }
    }
    // The rows after the purchase tap locked skins, so this also shows that a refused tap leaves
    // the worn skin alone.
    EXPECT_EQ(service->SelectedUnlockable().Id, "g1") << "a bought skin is worn";
}

TEST_F(ShopTest, TheSelectedCellIsFoundByIdWhenTwoSkinsLookAlike) {
    std::vector<UnlockableData> catalogue = testing::SmallCatalogue();
    // Giving both entries the same look means a search by look would stop at `base`, the earlier
    // one. The catalogue has to be edited before `Start`, which takes it as its argument.
    catalogue[1].Skin = catalogue[0].Skin;  // g1 looks like base
    catalogue[1].IsUnlocked = true;
    Start(catalogue);
    service->UnlockableSelected(service->Find("g1"));
    ASSERT_TRUE(Open());
    ASSERT_TRUE(shop->SelectedButton());
    EXPECT_EQ(shop->SelectedButton()->Data().Id, "g1");
    EXPECT_FALSE(Cell("base")->IsSelectedDrawn());
    // Tapping the twin must move the mark both ways, drawing it on `base` and clearing it from
    // `g1`, although the two look the same.
    Cell("base")->OnButtonClicked();
    EXPECT_EQ(service->SelectedUnlockable().Id, "base");
    EXPECT_TRUE(Cell("base")->IsSelectedDrawn());
    EXPECT_FALSE(Cell("g1")->IsSelectedDrawn());
}

TEST_F(ShopTest, FillingAGridAgainReplacesItsCellsAndTheirTaps) {
    Start();
    ASSERT_TRUE(Open());
    ItemContainerManager* basic = shop->itemContainerManagers[0].Get();
    ASSERT_TRUE(basic);
    const std::size_t before = shop->Buttons().size();
    EXPECT_EQ(basic->Cells().size(), 3u);  // base, g1, g2
    // Runs the filling a second time on a grid that opening the shop has already filled. The
    // totals must not grow, neither in this manager nor in the shop's own list of buttons.
    basic->Populate();
    basic->Initialize();
    Step(2);
    EXPECT_EQ(basic->Cells().size(), 3u);
    EXPECT_EQ(shop->Buttons().size(), before);
    // Counts only from after the refill. Had the old cells kept their tap handlers, one tap would
    // be counted twice.
    int selections = 0;
    platform::Connection c =
        service->OnUnlockableSelected().Connect([&](const SkinLook&) { ++selections; });
    Cell("base")->OnButtonClicked();
    EXPECT_EQ(selections, 1) << "one tap, one selection";
    // Looks at the object tree as well as the lists, since old cells could have left the list and
    // still be children of the container.
    EXPECT_EQ(basic->CreatedContainer()->transform()->childCount(), 3u);
}

TEST_F(ShopTest, WithScoreSkinsOffTheShopHasOnePageFewerAndItsDots) {
    configs->isScoreUnlockEnabled = true;
    Start();
    ASSERT_TRUE(Open());
    const int all = shop->PageCount();
    EXPECT_EQ(all, 8);
    shop->Disappear();
    // Gives the closing time to run before the flag changes and the shop is opened again, as the
    // page count is expected to follow the flag at opening.
    tw.StepSeconds(0.6);
    configs->isScoreUnlockEnabled = false;
    ASSERT_TRUE(Open());
    EXPECT_EQ(shop->PageCount(), all - 1);
    EXPECT_EQ(shop->tabs.size(), static_cast<std::size_t>(all - 1));
    EXPECT_FALSE(Cell("s1")) << "no score cells";
    shop->OnPageSnap(1);
    // Sprite 0 marks the current page and sprite 1 the others. With 7 pages and page 1 current
    // this is one 1, one 0, then five more from the loop, which runs from 2 to 6.
    std::string expected = "<sprite=1><sprite=0>";
    for (int i = 2; i < all - 1; ++i)
        expected += "<sprite=1>";
    EXPECT_EQ(shop->pageText->text(), expected);
}

}  // namespace
}  // namespace game
