/*
 * Drives the service with a stepped clock and checks the cycle from run-out timer to pending gift
 * to claim, then the payment of the gift kinds. A test first changes the fixture's fields where it
 * needs to, then calls Start, which builds the services from them; Settle or Wait gives the
 * background tasks time before pending state is read. The payment tests call GetReward directly,
 * so they need neither a timer nor a pending gift.
 */
#include "game/meta/daily_rewards/daily_reward_service.h"

#include <gtest/gtest.h>

#include "game/meta/daily_rewards/daily_reward_test_fixture.h"

namespace game {
namespace {

using testing::DailyRewardTest;

constexpr const char* kTimerKey = "Meta.0.DailyReward";

TEST_F(DailyRewardTest, TheFirstGiftIsPendingAtOnceAndAClaimStartsTheNextDay) {
    Start();
    // Start alone is not enough: the watcher holds back for one second, which Settle's 1.5 seconds
    // cover.
    EXPECT_FALSE(daily->PendClaim().Value());
    Settle();
    EXPECT_TRUE(daily->PendClaim().Value()) << "within about a second of the first start";
    auto timers = Kesto::GetService<TimerService>();
    EXPECT_EQ(timers->GetTimerObject(DailyRewardService::kTimerName), nullptr)
        << "the run-out timer is removed";

    ASSERT_TRUE(daily->ClaimGift());
    EXPECT_FALSE(daily->PendClaim().Value());
    EXPECT_EQ(daily->GetDailyRewardDayCount(), 1);
    EXPECT_FALSE(daily->ClaimGift()) << "one claim per pending gift";
    EXPECT_EQ(daily->GetDailyRewardDayCount(), 1);
    // The creation task waits for a frame before it adds the new timer, so the lookup has to come
    // after some stepping.
    Step(2);
    std::shared_ptr<TimerObject> next = timers->GetTimerObject(DailyRewardService::kTimerName);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->ID(), kTimerKey);
    EXPECT_EQ(next->Duration(), DailyRewardService::kDaySeconds);
}

TEST_F(DailyRewardTest, TheWatcherTurnsTheRunOutTimerIntoAPendingGift) {
    Start();
    Settle();
    ASSERT_TRUE(daily->ClaimGift());
    Step(2);
    const struct {
        double wait;
        // The waits add up to 3600, 86390 and 86410 seconds: nothing may be pending ten seconds
        // before the day ends, and the gift must be there ten seconds after. The 1.5 seconds that
        // each Wait steps fit inside that margin.
        bool pending;
    } steps[] = {{3600, false}, {86400 - 3600 - 10, false}, {20, true}};
    for (const auto& s : steps) {
        Wait(s.wait);
        EXPECT_EQ(daily->PendClaim().Value(), s.pending) << s.wait;
    }
    EXPECT_EQ(Kesto::GetService<TimerService>()->GetTimerObject(DailyRewardService::kTimerName),
              nullptr);
    ASSERT_TRUE(daily->ClaimGift());
    EXPECT_EQ(daily->GetDailyRewardDayCount(), 2);
}

TEST_F(DailyRewardTest, AGiftLeftPendingAtCloseWaitsAnotherDayAfterTheNextStart) {
    Start(3);  // a day count above 0 and no timer: the last pending gift was not claimed
    Settle();
    EXPECT_FALSE(daily->PendClaim().Value());
    std::shared_ptr<TimerObject> timer =
        Kesto::GetService<TimerService>()->GetTimerObject(DailyRewardService::kTimerName);
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->Duration(), DailyRewardService::kDaySeconds);
    Wait(DailyRewardService::kDaySeconds);
    EXPECT_TRUE(daily->PendClaim().Value());
}

TEST_F(DailyRewardTest, ADayCountPastTheTableOffersNoGift) {
    table = testing::GemTable(3);
    // Three gifts claimed from a table of three: index 3 is out of range, and the message counts
    // from one, hence "day 4".
    Start(3);
    Settle();
    Wait(DailyRewardService::kDaySeconds + 5);
    EXPECT_FALSE(daily->PendClaim().Value());
    EXPECT_TRUE(tw.LogContains("has no day 4", platform::LogLevel::Error));
    EXPECT_NE(Kesto::GetService<TimerService>()->GetTimerObject(DailyRewardService::kTimerName),
              nullptr)
        << "the timer stays for a later, longer table";
    EXPECT_TRUE(daily->GetCurrentGift().empty());
}

TEST_F(DailyRewardTest, GiftsOfUnknownKindsAreDroppedFromTheTableWithAWarning) {
    table = testing::GemTable(2);
    // Kinds 9 and -1 lie beyond either end of the valid 0 to 3, so only GemTable's own gem gift is
    // left.
    table.dailyRewardDayDatas[1].gifts.push_back({9, 5});
    table.dailyRewardDayDatas[1].gifts.push_back({-1, 5});
    Start();
    ASSERT_EQ(daily->GetGiftList(1).size(), 1u);
    EXPECT_EQ(daily->GetGiftList(1)[0].giftType, 0);
    EXPECT_TRUE(tw.LogContains("unknown gift kind 9", platform::LogLevel::Warning));
    EXPECT_TRUE(tw.LogContains("unknown gift kind -1", platform::LogLevel::Warning));
}

// One payment and its outcome. The three balances are totals after a single GetReward on wallets
// that start at zero.
struct GiftCase {
    const char* name;
    int giftType;
    int amount;
    bool skinOwned;
    bool skinExists;
    double gems, keys, tickets;
    bool skinUnlockedAfter;
};

class DailyGiftTest : public DailyRewardTest, public ::testing::WithParamInterface<GiftCase> {};

TEST_P(DailyGiftTest, PaysEachKindIntoItsWalletOrAsTheSkin) {
    const GiftCase& c = GetParam();
    if (!c.skinExists)
        skins->skins.clear();
    if (c.skinOwned)
        skins->unlocked.insert("skin_rocket");
    Start();
    daily->GetReward(c.giftType, c.amount);
    EXPECT_DOUBLE_EQ(gems->Currency(), c.gems);
    EXPECT_DOUBLE_EQ(keys->Currency(), c.keys);
    EXPECT_DOUBLE_EQ(tickets->Currency(), c.tickets);
    EXPECT_EQ(skins->IsSkinUnlocked("skin_rocket"), c.skinUnlockedAfter);
}

// The skin rows pass an amount of 1 yet expect 500 gems where the skin is owned or missing,
// because the fixture's fallback replaces the amount. Kind 4 is the first one past the valid
// range.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DailyGiftTest,
    ::testing::Values(GiftCase{"Gems", 0, 50, false, true, 50, 0, 0, false},
                      GiftCase{"Keys", 1, 2, false, true, 0, 2, 0, false},
                      GiftCase{"Tickets", 2, 3, false, true, 0, 0, 3, false},
                      GiftCase{"NewSkin", 3, 1, false, true, 0, 0, 0, true},
                      GiftCase{"OwnedSkinFallsBackToGems", 3, 1, true, true, 500, 0, 0, true},
                      GiftCase{"MissingSkinFallsBackToGems", 3, 1, false, false, 500, 0, 0, false},
                      GiftCase{"UnknownKindPaysNothing", 4, 50, false, true, 0, 0, 0, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(DailyRewardTest, TheSkinGiftUnlocksTheSceneSkinOnceThenGivesGems) {
    // Start reads this flag, so it is set first. It also changes the skin to give from
    // "skin_rocket" to "saturn".
    realSkins = true;
    Start();
    auto unlockables = Kesto::GetService<UnlockableService>();
    ASSERT_FALSE(unlockables->IsUnlocked("saturn"));
    EXPECT_FALSE(daily->GetSkinsToGiveIsUnlocked());
    daily->GetReward(DailyRewardService::kSkinGift, 1);
    EXPECT_TRUE(unlockables->IsUnlocked("saturn"));
    EXPECT_TRUE(daily->GetSkinsToGiveIsUnlocked());
    EXPECT_DOUBLE_EQ(gems->Currency(), 0);
    daily->GetReward(DailyRewardService::kSkinGift, 1);
    EXPECT_DOUBLE_EQ(gems->Currency(), 500) << "an owned skin falls back to gems";
}

}  // namespace
}  // namespace game
