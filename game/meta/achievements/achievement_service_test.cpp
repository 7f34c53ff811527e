/*
 * Runs the achievement service against real currency and data services in a test world. Start
 * writes wallets and achievements into the settings, builds the services and keeps pointers to
 * them; the tests then raise player-data counters and look at progress, claims, order and
 * balances. Restart rebuilds everything from the authored values, so that state seen afterwards
 * must come from the store.
 */
#include "game/meta/achievements/achievement_service.h"

#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "game/foundation/player/data_service.h"
#include "game/meta/achievements/achievement_section.h"
#include "game/meta/economy/currency_section.h"
#include "game/meta/economy/currency_service.h"
#include "platform/storage/preferences.h"
#include "platform/testing/test_world.h"

namespace game {
namespace {

std::shared_ptr<CurrencyScriptable> Wallet(const char* key) {
    auto a = std::make_shared<CurrencyScriptable>();
    a->key = key;
    return a;
}

// The default wallet is one that Start creates, so an achievement made without naming a wallet
// passes the service's check.
std::shared_ptr<AchievementBase> Make(AchievementKind kind, const char* key, int target,
                                      double reward = 50, const char* wallet = "Gem") {
    std::shared_ptr<AchievementBase> a = MakeAchievement(kind);
    a->key = key;
    a->target = target;
    a->reward = reward;
    a->currencyKey = wallet;
    return a;
}

class AchievementServiceTest : public platform::testing::WorldTest {
  protected:
    // The services of the main scene, over a set of achievements; the data service
    // comes first, as in the scene, so it is the one that starts the achievements.
    void Start(std::vector<std::shared_ptr<AchievementBase>> achievements) {
        // Kept apart from the service's own list, so that tests can still reach an achievement the
        // service left out.
        authored = achievements;
        // Wallets and sets must be in the settings before the components are built, because the
        // services read them when they initialize. "Gold" is not among the wallets, and the tests
        // use it as the name of a missing one.
        Kesto::Settings()->Section<CurrencySection>().currencyScriptables = {
            Wallet("Gem"), Wallet("Key"), Wallet("SkipItTicket")};
        auto set = std::make_shared<AchievementSet>();
        set->achievements = std::move(achievements);
        Kesto::Settings()->Section<AchievementSection>().achievementSets = {set};
        world().BeginConstruction();
        auto* go = platform::GameObject::Create("Services");
        go->AddComponent<CurrencyService>();
        data = go->AddComponent<DataService>();
        service = go->AddComponent<AchievementService>();
        world().EndConstruction();
        // Looked up only after construction has ended, when the currency service can be found and
        // has its wallets.
        gems = Kesto::GetService<CurrencyService>()->GetCurrency("Gem");
        keys = Kesto::GetService<CurrencyService>()->GetCurrency("Key");
    }
    // The application closes and starts again over the same stored data; the
    // achievements are read anew from the settings.
    void Restart() {
        Step();
        // New objects are made from kind, key, target, reward and wallet alone. Progress and
        // claims are not copied, so a test that finds them again proves they were stored. The
        // copying is done before Start, which overwrites authored.
        std::vector<std::shared_ptr<AchievementBase>> again;
        for (const auto& a : authored)
            again.push_back(
                Make(a->Kind(), a->key.c_str(), a->target, a->reward, a->currencyKey.c_str()));
        tw.Restart();
        Start(again);
    }
    // The keys in display order, so that a test can compare the whole list at once.
    std::vector<std::string> Order() const {
        std::vector<std::string> keys;
        for (const auto& a : service->CombineAchievements())
            keys.push_back(a->key);
        return keys;
    }

    std::vector<std::shared_ptr<AchievementBase>> authored;
    // These four point into the current world. Start sets them anew, so a copy taken before
    // Restart must not be used after it.
    DataService* data = nullptr;
    AchievementService* service = nullptr;
    KestoCurrency* gems = nullptr;
    KestoCurrency* keys = nullptr;
};

// Each kind follows its own player-data counter and no other.
struct CounterCase {
    AchievementKind kind;
    std::function<void(DataService&)> raise;  // brings that counter to 3
};

// One row per kind, and a new kind needs its own. Most rows set a Stat directly, while skins,
// levels and scores among others go through their own setters.
const CounterCase kCounterCases[] = {
    {AchievementKind::WatchAdCount, [](DataService& d) { d.Set(Stat::WatchAds, 3); }},
    {AchievementKind::SkipItCount, [](DataService& d) { d.Set(Stat::SpendSkipItTicket, 3); }},
    {AchievementKind::SpinSlotCount, [](DataService& d) { d.Set(Stat::SpinSlot, 3); }},
    {AchievementKind::SpinWheelCount, [](DataService& d) { d.Set(Stat::SpinWheel, 3); }},
    {AchievementKind::OpenChestCount, [](DataService& d) { d.Set(Stat::OpenChest, 3); }},
    {AchievementKind::GetShieldCount, [](DataService& d) { d.Set(Stat::GetShield, 3); }},
    {AchievementKind::BasicSkinCount,
     [](DataService& d) { d.SetSkinDataXSkinCount(UnlockType::Gems, 3); }},
    {AchievementKind::RareSkinCount,
     [](DataService& d) { d.SetSkinDataXSkinCount(UnlockType::Score, 3); }},
    {AchievementKind::EpicSkinCount,
     [](DataService& d) { d.SetSkinDataXSkinCount(UnlockType::Key, 3); }},
    {AchievementKind::PlanetSkinCount,
     [](DataService& d) { d.SetSkinDataXSkinCount(UnlockType::Planets, 3); }},
    {AchievementKind::RocketSkinCount,
     [](DataService& d) { d.SetSkinDataXSkinCount(UnlockType::Rockets, 3); }},
    {AchievementKind::CompleteLevelCount, [](DataService& d) { d.SetSagaDataLevelCount(3); }},
    {AchievementKind::CollectKestoCount, [](DataService& d) { d.SetSagaDataCollectKestoCount(3); }},
    {AchievementKind::CollectKeyCount, [](DataService& d) { d.SetSagaDataCollectKeyCount(3); }},
    {AchievementKind::CompleteHardLevelCount,
     [](DataService& d) { d.SetSagaDataCompletedHardLevelCount(3); }},
    {AchievementKind::TotalScoreCount, [](DataService& d) { d.SetEndlessDataTotalScoreCount(3); }},
    {AchievementKind::DailyBestCount, [](DataService& d) { d.Set(Stat::DailyBest, 3); }},
    {AchievementKind::AllTimeBestCount, [](DataService& d) { d.Set(Stat::AllTimeBest, 3); }},
    {AchievementKind::EnterFeverModeCount, [](DataService& d) { d.Set(Stat::FeverModeEnter, 3); }},
    {AchievementKind::IceTileBreakCount, [](DataService& d) { d.Set(Stat::IceTileBreak, 3); }},
    {AchievementKind::WoodTileBreakCount, [](DataService& d) { d.Set(Stat::WoodTileBreak, 3); }},
    {AchievementKind::MetalTileBreakCount, [](DataService& d) { d.Set(Stat::MetalTileBreak, 3); }},
    {AchievementKind::DefaultTileBreakCount,
     [](DataService& d) { d.Set(Stat::DefaultTileBreak, 3); }},
    {AchievementKind::IronTileBreakCount, [](DataService& d) { d.Set(Stat::IronTileBreak, 3); }},
    {AchievementKind::MoveableTileBreakCount,
     [](DataService& d) { d.Set(Stat::MoveableTileBreak, 3); }},
    {AchievementKind::CollectLetterCount, [](DataService& d) { d.Set(Stat::CollectLetter, 3); }},
    {AchievementKind::CollectWordCount, [](DataService& d) { d.Set(Stat::CollectWord, 3); }},
    {AchievementKind::PlayEndlessCount,
     [](DataService& d) { d.SetEndlessDataPlayEndlessCount(3); }},
};

// All kinds are present at once with target 3, and the counters are raised one after another to
// exactly 3, so each step should complete the achievement of its own kind.
TEST_F(AchievementServiceTest, EveryKindFollowsItsOwnCounterAndCompletesAtItsTarget) {
    std::vector<std::shared_ptr<AchievementBase>> all;
    for (int k = 0; k < kAchievementKindCount; ++k)
        all.push_back(Make(static_cast<AchievementKind>(k),
                           ToString(static_cast<AchievementKind>(k)).data(), 3));
    Start(all);
    // Fails when a kind is added without a row in the table, which would otherwise go untested.
    ASSERT_EQ(std::size(kCounterCases), static_cast<std::size_t>(kAchievementKindCount));
    for (const CounterCase& c : kCounterCases) {
        SCOPED_TRACE(std::string(ToString(c.kind)));
        c.raise(*data);
        for (const auto& a : all) {
            const bool mine = a->Kind() == c.kind;
            const bool done = mine || a->IsCompleted();  // the ones raised before stay done
            EXPECT_EQ(a->IsPendingClaim(), done) << ToString(a->Kind());
            if (mine) {
                EXPECT_FLOAT_EQ(a->Progress(), 3);
                EXPECT_EQ(service->Counter(c.kind).Value(), 3);
            }
        }
        // True from the first step on, since nothing is claimed in this test.
        EXPECT_TRUE(service->HasPendingClaim().Value());
    }
}

// Takes one achievement through 9, 12 and 20 with a target of 10, covering the last value below
// it, a jump past it and a further rise.
TEST_F(AchievementServiceTest, ProgressFreezesOnceTheTargetIsReachedAndTheListPutsItFirst) {
    // With a target of 100 and its counter untouched, "other" stays open. It is authored first, so
    // "wheel" can only come before it by being pending.
    Start({Make(AchievementKind::OpenChestCount, "other", 100),
           Make(AchievementKind::SpinWheelCount, "wheel", 10)});
    std::shared_ptr<AchievementBase> wheel = service->GetAchievementsByType<SpinWheelCount>()[0];
    data->Set(Stat::SpinWheel, 9);
    EXPECT_FLOAT_EQ(wheel->Progress(), 9);
    EXPECT_FALSE(wheel->IsCompleted());
    EXPECT_FALSE(service->HasPendingClaim().Value());
    EXPECT_EQ(Order(), (std::vector<std::string>{"other", "wheel"}));

    int pendingSignals = 0;
    platform::Connection c = wheel->OnPendingClaim().Connect([&] { ++pendingSignals; });
    // The jump from 9 to 12 completes the achievement and 12 is kept as it is, not cut to 10. The
    // 20 that follows changes neither the progress nor the number of signals.
    data->Set(Stat::SpinWheel, 12);
    data->Set(Stat::SpinWheel, 20);
    EXPECT_FLOAT_EQ(wheel->Progress(), 12) << "frozen at completion";
    EXPECT_TRUE(wheel->IsCompleted());
    EXPECT_TRUE(wheel->IsPendingClaim());
    EXPECT_EQ(pendingSignals, 1);
    EXPECT_TRUE(service->HasPendingClaim().Value()) << "the meta button's dot";
    EXPECT_EQ(Order(), (std::vector<std::string>{"wheel", "other"}));
}

TEST_F(AchievementServiceTest, TwoOfOneKindCompleteAtTheirOwnTargets) {
    Start({Make(AchievementKind::CollectWordCount, "words5", 5),
           Make(AchievementKind::CollectWordCount, "words10", 10)});
    auto both = service->GetAchievementsByType<CollectWordCount>();
    ASSERT_EQ(both.size(), 2u);
    // The counts lie just below and exactly on each target: 4 completes none, 5 the first, 9 still
    // only the first, and 10 both.
    const struct {
        int count;
        bool fiveDone, tenDone;
    } steps[] = {{4, false, false}, {5, true, false}, {9, true, false}, {10, true, true}};
    for (const auto& s : steps) {
        data->Set(Stat::CollectWord, s.count);
        EXPECT_EQ(both[0]->IsCompleted(), s.fiveDone) << s.count;
        EXPECT_EQ(both[1]->IsCompleted(), s.tenDone) << s.count;
    }
    // The shared counter went on to 10, but the first achievement stopped at its own target.
    EXPECT_FLOAT_EQ(both[0]->Progress(), 5);
}

// One claim and the balances expected after it. Each case pays a reward of 40, so a multiplier of
// 3 on the "Key" wallet leaves keys at 120 and gems at 0.
struct ClaimCase {
    const char* name;
    const char* wallet;
    int multiplier;
    double gemsAfter, keysAfter;
};

class AchievementClaimTest : public AchievementServiceTest,
                             public ::testing::WithParamInterface<ClaimCase> {};

// Claiming has two steps: ClaimReward pays and marks the achievement claimed at once, while the
// completed signal and the service's flag follow only with FlowCompleted.
TEST_P(AchievementClaimTest, PaysRewardTimesMultiplierIntoTheNamedWalletOnce) {
    const ClaimCase& c = GetParam();
    Start({Make(AchievementKind::OpenChestCount, "chests", 2, 40, c.wallet)});
    // Taken from the service's list, which holds the same object that was passed to Start.
    std::shared_ptr<AchievementBase> a = service->AchievementSet()->achievements[0];
    data->Set(Stat::OpenChest, 2);
    ASSERT_TRUE(a->IsPendingClaim());
    int completed = 0;
    platform::Connection conn = a->OnClaimRewardCompleted().Connect([&] { ++completed; });

    // The second call comes before FlowCompleted, so the payment must be barred by the claim
    // itself and not by the end of the flow.
    EXPECT_TRUE(a->ClaimReward(c.multiplier));
    EXPECT_FALSE(a->ClaimReward(c.multiplier)) << "a second claim pays nothing";
    EXPECT_DOUBLE_EQ(gems->Currency(), c.gemsAfter);
    EXPECT_DOUBLE_EQ(keys->Currency(), c.keysAfter);
    EXPECT_TRUE(a->IsClaimed());
    EXPECT_FALSE(a->IsPendingClaim());
    EXPECT_TRUE(service->HasPendingClaim().Value()) << "refreshed when the flight ends";
    // Stands in for the end of the reward's flight, which no interface plays here. The flag turns
    // false because this was the only achievement.
    a->FlowCompleted();
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(service->HasPendingClaim().Value());
    // Far above the target of 2, so the count alone would be enough to complete it again.
    data->Set(Stat::OpenChest, 50);
    EXPECT_TRUE(a->IsClaimed()) << "nothing reopens a claimed achievement";
    EXPECT_FALSE(a->IsPendingClaim());
}

// The name field becomes the last part of the test's name, so it must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Claims, AchievementClaimTest,
                         ::testing::Values(ClaimCase{"PlainGems", "Gem", 1, 40, 0},
                                           ClaimCase{"RewardedGems", "Gem", 2, 80, 0},
                                           ClaimCase{"PlainKeys", "Key", 1, 0, 40},
                                           ClaimCase{"RewardedKeys", "Key", 3, 0, 120}),
                         [](const auto& info) { return info.param.name; });

// Both achievements have the same kind and target, so a count of 1 would complete both if the
// service followed both. Only the wallet tells them apart.
TEST_F(AchievementServiceTest, AnAchievementNamingNoWalletIsLeftOutAtStart) {
    Start({Make(AchievementKind::OpenChestCount, "gold", 1, 10, "Gold"),
           Make(AchievementKind::OpenChestCount, "gems", 1, 10, "Gem")});
    EXPECT_TRUE(tw.LogContains("\"Gold\"", platform::LogLevel::Error));
    ASSERT_EQ(service->AchievementSet()->achievements.size(), 1u);
    EXPECT_EQ(service->AchievementSet()->achievements[0]->key, "gems");
    data->Set(Stat::OpenChest, 1);
    // Read through authored, as the service no longer lists this one.
    EXPECT_FALSE(authored[0]->IsPendingClaim()) << "the left-out one is never offered";
}

// A failed claim must change nothing: the achievement stays pending and unclaimed, and the same
// claim succeeds once the wallet can be found again.
TEST_F(AchievementServiceTest, AClaimIntoAMissingWalletKeepsTheRewardPending) {
    Start({Make(AchievementKind::OpenChestCount, "chests", 1, 10, "Gem")});
    std::shared_ptr<AchievementBase> a = service->AchievementSet()->achievements[0];
    data->Set(Stat::OpenChest, 1);
    // The wallet check runs only at start, so changing the name afterwards is how the test gets a
    // missing wallet past it.
    a->currencyKey = "Gold";  // the wallet went away after the start
    EXPECT_FALSE(a->ClaimReward(1));
    EXPECT_TRUE(a->IsPendingClaim());
    EXPECT_FALSE(a->IsClaimed());
    a->currencyKey = "Gem";
    EXPECT_TRUE(a->ClaimReward(1)) << "the reward is still there to claim";
    EXPECT_DOUBLE_EQ(gems->Currency(), 10);
}

// Brings three achievements to three states before the restart: claimed (1 of 1), pending (3 of 3)
// and open (2 of 5). Each must come back as it was.
TEST_F(AchievementServiceTest, StateIsKeptUnderTheKeyAcrossARestart) {
    Start({Make(AchievementKind::WatchAdCount, "Watch Ads 1", 1, 10),
           Make(AchievementKind::OpenChestCount, "Open Chest+", 3, 10),
           Make(AchievementKind::SpinWheelCount, "wheel", 5, 10)});
    auto& set = service->AchievementSet()->achievements;
    // The store key is built from the achievement's key in lower case with the spaces removed; a
    // character such as "+" is percent-encoded as %2b. Changing this form would cut players off
    // from the progress they have stored.
    EXPECT_EQ(set[0]->StoreKey("Progress"),
              "com.kestogames.neatora.achievements.watchads1.Progress");
    EXPECT_EQ(set[1]->StoreKey("IsClaimed"),
              "com.kestogames.neatora.achievements.openchest%2b.IsClaimed");
    data->Set(Stat::WatchAds, 1);
    data->Set(Stat::OpenChest, 3);
    data->Set(Stat::SpinWheel, 2);
    // Only the first is claimed, so its reward of 10 is the whole balance expected at the end.
    ASSERT_TRUE(set[0]->ClaimReward(1));

    Restart();
    // Fetched again because set refers to the list of the service from before the restart.
    auto& again = service->AchievementSet()->achievements;
    EXPECT_TRUE(again[0]->IsClaimed());
    EXPECT_FALSE(again[0]->IsPendingClaim());
    EXPECT_TRUE(again[1]->IsPendingClaim());
    EXPECT_FLOAT_EQ(again[2]->Progress(), 2);
    EXPECT_EQ(service->Counter(AchievementKind::SpinWheelCount).Value(), 2)
        << "the counters follow the record the data service loaded at its start";
    // The second achievement's unclaimed reward is enough to raise the flag right after the start.
    EXPECT_TRUE(service->HasPendingClaim().Value());
    // Pending, open, claimed: the first authored achievement moves to the end because it was
    // claimed.
    EXPECT_EQ(Order(), (std::vector<std::string>{"Open Chest+", "wheel", "Watch Ads 1"}));
    // gems now points at the new world's wallet, so this shows that the balance was stored too and
    // that the restart did not pay the reward again.
    EXPECT_DOUBLE_EQ(gems->Currency(), 10);
}

TEST_F(AchievementServiceTest, AStoredFlagOtherThanOneReadsFalse) {
    Start({Make(AchievementKind::OpenChestCount, "chests", 5)});
    std::shared_ptr<AchievementBase> a = service->AchievementSet()->achievements[0];
    // Written straight into the store, past the achievement's own code. The value 2 tells a check
    // for exactly one from a check for anything but zero.
    platform::Preferences::SetInt(a->StoreKey("IsClaimed"), 2);
    EXPECT_FALSE(a->IsClaimed());
}

}  // namespace
}  // namespace game
