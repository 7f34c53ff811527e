/*
 * Tests the skin service through its public calls and checks results where callers can see them:
 * stored preferences, counters per kind, haptic requests, announcements and freshly read records.
 * The fixture loads seven small records first; tests that need another catalogue or price list
 * rebuild the services themselves. In several table tests the rows build on one another, so their
 * order matters. The last test needs no service and checks the authored catalogue itself.
 */
#include "game/meta/unlockables/unlockable_service.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/meta/unlockables/unlockable_catalogue.h"
#include "game/meta/unlockables/unlockables_test_fixture.h"
#include "platform/core/random.h"
#include "platform/storage/preferences.h"
#include "sdk/haptics/haptics.h"

namespace game {
namespace {

using platform::Preferences;
using testing::SmallCatalogue;
using testing::SmallSkin;
using testing::UnlockablesTest;

TEST_F(UnlockablesTest, AFreshInstallSelectsTheFirstRecordAndCountsTheAuthoredUnlocks) {
    EXPECT_EQ(service->SelectedUnlockable().Id, "base");
    EXPECT_EQ(service->SelectedSkin(), SmallCatalogue()[0].Skin);
    EXPECT_TRUE(Record("base").IsUnlocked);
    EXPECT_FALSE(service->IsUnlocked("base"));  // authored, not stored
    // The base record is itself a gem skin, so its authored unlock already counts as 1 for Gems
    // while Score starts at 0.
    EXPECT_EQ(data->GetSkinDataXSkinCount(UnlockType::Gems), 1);
    EXPECT_EQ(data->GetSkinDataXSkinCount(UnlockType::Score), 0);
}

TEST_F(UnlockablesTest, UnlockStoresTheKeyRaisesTheFlagAndRewritesOnlyItsTypesCounter) {
    struct Case {
        const char* id;
        UnlockType type;
        int count;
    };
    // The counts build up from row to row: g1 makes Gems 2 because base is already counted, and s2
    // makes Score 2 after s1.
    const Case cases[] = {{"g1", UnlockType::Gems, 2},
                          {"s1", UnlockType::Score, 1},
                          {"k1", UnlockType::Key, 1},
                          {"p1", UnlockType::Planets, 1},
                          {"s2", UnlockType::Score, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        sdk::Haptics::ClearRequests();
        service->Unlock(Record(c.id), true);
        EXPECT_EQ(Preferences::GetInt(std::string("unlockable.") + c.id), 1);
        EXPECT_TRUE(Record(c.id).IsUnlocked);
        EXPECT_EQ(data->GetSkinDataXSkinCount(c.type), c.count);
        EXPECT_EQ(sdk::Haptics::PlayedCount(sdk::HapticPreset::LightImpact), 1);
        EXPECT_EQ(service->SelectedUnlockable().Id, "base");  // unlocking does not select
    }
    service->Unlock(Record("g2"), false);
    EXPECT_EQ(sdk::Haptics::PlayedCount(sdk::HapticPreset::LightImpact), 1);
}

TEST_F(UnlockablesTest, EachUnlockTellsWhetherAGemSkinIsStillAffordable) {
    struct Case {
        double balance;
        const char* unlock;
        bool expected;
    };
    // The balance is compared with the configured skinGemCost of 120, not with a record's price:
    // at 119 the answer is false although g1 costs 100. The rows share one service, so g1 and then
    // g2 must go for the last row to find no locked gem skin despite 500 gems.
    const Case cases[] = {
        {120, "s1", true},   // exactly the cost, gem skins left
        {119, "s2", false},  // one gem short
        {500, "g1", true},   // g2 still locked
        {500, "g2", false},  // the last locked gem skin went
    };
    std::vector<bool> heard;
    platform::Connection c =
        service->OnUnlockableGemAvailabilityChange().Connect([&](bool v) { heard.push_back(v); });
    for (const Case& row : cases) {
        SCOPED_TRACE(row.unlock);
        gems->StoreCurrency(row.balance);
        service->Unlock(Record(row.unlock), false);
        ASSERT_FALSE(heard.empty());
        EXPECT_EQ(heard.back(), row.expected);
        EXPECT_EQ(service->HasAvailableUnlockableWithGem(), row.expected);
    }
    EXPECT_EQ(heard.size(), std::size(cases));
}

TEST_F(UnlockablesTest, SelectionIsStoredAnnouncedAndRestoredAfterARestart) {
    std::vector<SkinLook> worn;
    platform::Connection c =
        service->OnUnlockableSelected().Connect([&](const SkinLook& s) { worn.push_back(s); });
    service->UnlockableSelected(Record("k1"));  // not unlocked: no check here
    EXPECT_EQ(Preferences::GetString("selectedUnlockableId"), "k1");
    ASSERT_EQ(worn.size(), 1u);
    EXPECT_EQ(worn[0], Record("k1").Skin);
    EXPECT_EQ(service->SelectedSkin(), Record("k1").Skin);

    // From here service points at a newly built one, so k1 can only come from the stored
    // preference; a fresh install would select base.
    Restart();
    EXPECT_EQ(service->SelectedUnlockable().Id, "k1");
    EXPECT_EQ(service->SelectedSkinLook(), Record("k1").Skin);
}

TEST_F(UnlockablesTest, AStoredSelectionMissingFromTheCatalogueSelectsNothing) {
    // The id is stored without going through the service, and Restart makes a new service meet it.
    // The result is an empty record and a warning that names the id, not a return to base.
    Preferences::SetString("selectedUnlockableId", "retired_skin");
    Restart();
    EXPECT_TRUE(service->SelectedUnlockable().IsEmpty());
    EXPECT_TRUE(service->SelectedSkin().IsEmpty());
    EXPECT_TRUE(tw.LogContains("retired_skin", platform::LogLevel::Warning));
}

TEST_F(UnlockablesTest, PendingClaimsAreStoredLoadedAndRemovedOnlyWhenStored) {
    // Record returns a copy, so s1 keeps the state it had before the claim and does not follow
    // later reloads.
    UnlockableData s1 = Record("s1");
    service->AddPendingClaim(s1);
    EXPECT_TRUE(service->IsPendingClaim("s1"));
    EXPECT_FALSE(Record("s1").isPendingClaim);  // memory changes at the next reload
    service->CheckUnlockableStatus();
    EXPECT_TRUE(Record("s1").isPendingClaim);
    EXPECT_TRUE(service->HasLockedPendingClaim());

    // The copy still says false, so the mark is set by hand; otherwise the check that
    // TryRemovePendingClaim clears it on the caller's record would prove nothing.
    s1.isPendingClaim = true;
    service->TryRemovePendingClaim(s1);
    EXPECT_FALSE(s1.isPendingClaim);
    EXPECT_FALSE(Preferences::HasKey("pendingClaim.s1"));

    UnlockableData s2 = Record("s2");
    s2.isPendingClaim = true;  // the caller's own mark, nothing stored
    service->TryRemovePendingClaim(s2);
    EXPECT_TRUE(s2.isPendingClaim);

    Restart();
    EXPECT_FALSE(Record("s1").isPendingClaim);
}

TEST_F(UnlockablesTest, LockedQueriesFollowTheUnlocks) {
    struct Case {
        const char* unlock;  // nullptr: as installed
        bool score, key, pending;
    };
    service->AddPendingClaim(Record("s2"));
    service->CheckUnlockableStatus();
    // Unlocks add up over the rows. After s1 the only locked score skin is s2, which is pending,
    // and the score query still answers true: a pending claim does not exclude a skin there. The
    // last row unlocks s2 while its claim was never removed, and the pending query turns false.
    const Case cases[] = {{nullptr, true, true, true},
                          {"s1", true, true, true},
                          {"k1", true, false, true},
                          {"s2", false, false, false}};  // the pending one is unlocked now
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unlock ? c.unlock : "fresh");
        if (c.unlock)
            service->Unlock(Record(c.unlock), false);
        EXPECT_EQ(service->HasAvailableUnlockableWithScore(), c.score);
        EXPECT_EQ(service->HasAvailableUnlockableWithKey(), c.key);
        EXPECT_EQ(service->HasLockedPendingClaim(), c.pending);
    }
}

TEST_F(UnlockablesTest, RandomPicksDrawOnlyLockedRecordsOfTheirKindAndEveryOneOfThem) {
    platform::Random::InitState(7);
    std::set<std::string> scores, keys;
    for (int i = 0; i < 60; ++i) {
        scores.insert(service->GetAvailableUnlockableWithScore().Id);
        keys.insert(service->GetAvailableUnlockableWithKey().Id);
    }
    EXPECT_EQ(scores, (std::set<std::string>{"s1", "s2"}));
    EXPECT_EQ(keys, (std::set<std::string>{"k1"}));

    service->Unlock(Record("s1"), false);
    service->Unlock(Record("k1"), false);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(service->GetAvailableUnlockableWithScore().Id, "s2");
    // With no locked key skin left the result is a default record whose type reads Gems, so
    // callers must test IsEmpty before they use the type.
    UnlockableData none = service->GetAvailableUnlockableWithKey();
    EXPECT_TRUE(none.IsEmpty());
    EXPECT_EQ(none.UnlockType, UnlockType::Gems);
    EXPECT_FALSE(none.IsUnlocked || none.isPendingClaim);
    EXPECT_EQ(none.price, 0);
}

TEST_F(UnlockablesTest, HasAllPendingClaimSkinsAsksEveryRecordOfTheCatalogue) {
    struct Case {
        const char* name;
        std::vector<UnlockableData> catalogue;
        bool expected;
    };
    auto pending = [](const char* id) {
        UnlockableData d = SmallSkin(id, UnlockType::Score);
        d.isPendingClaim = true;
        return d;
    };
    // An empty catalogue answers true because no record contradicts it. One unmarked record is
    // enough for false, whatever its kind, as the gem row shows.
    const Case cases[] = {
        {"empty", {}, true},
        {"all score, all pending", {pending("a"), pending("b")}, true},
        {"one score not pending", {pending("a"), SmallSkin("b", UnlockType::Score)}, false},
        {"a gem record besides", {pending("a"), SmallSkin("g", UnlockType::Gems)}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Uses tw.Restart and Start directly, since the fixture's Restart would load the small
        // catalogue.
        tw.Restart();
        Start(c.catalogue);
        EXPECT_EQ(service->HasAllPendingClaimSkins(), c.expected);
    }
}

TEST_F(UnlockablesTest, ThePriceListPricesTheFirstRecordsUpToTheShorterList) {
    struct Case {
        const char* name;
        std::vector<float> prices;
        std::vector<float> expected;  // base, g1, g2, s1
    };
    // Prices go by position, not by id or kind: {10, 20} reprices base and g1 while g2 keeps its
    // own 150, and a fourth price reaches s1, a score skin. Twelve prices against seven records
    // leave five unused.
    const Case cases[] = {
        {"none", {}, {0, 100, 150, 0}},
        {"shorter", {10, 20}, {10, 20, 150, 0}},
        {"whatever the type", {1, 2, 3, 4}, {1, 2, 3, 4}},
        {"longer than the catalogue", std::vector<float>(12, 9), {9, 9, 9, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must be in place before Start, whose services are built with this same configuration
        // object.
        configs->prices = c.prices;
        tw.Restart();
        Start(SmallCatalogue());
        const char* ids[] = {"base", "g1", "g2", "s1"};
        for (std::size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ(Record(ids[i]).price, c.expected[i]) << ids[i];
    }
}

TEST_F(UnlockablesTest, ThePriceListIsNotReadWithoutAGemRecord) {
    configs->prices = {5};
    tw.Restart();
    Start({SmallSkin("s", UnlockType::Score), SmallSkin("k", UnlockType::Key)});
    EXPECT_EQ(Record("s").price, 0);
}

TEST_F(UnlockablesTest, UnlockAllSkinsPlaysOneHapticPerRecordAndFillsEveryCounter) {
    sdk::Haptics::ClearRequests();
    service->UnlockAllSkins();
    // Seven requests are expected, which includes base although it was unlocked already.
    EXPECT_EQ(sdk::Haptics::PlayedCount(sdk::HapticPreset::LightImpact),
              static_cast<int>(SmallCatalogue().size()));
    EXPECT_EQ(data->GetSkinDataXSkinCount(UnlockType::Gems), 3);
    EXPECT_EQ(data->GetSkinDataXSkinCount(UnlockType::Score), 2);
    EXPECT_EQ(data->GetSkinDataXSkinCount(UnlockType::Key), 1);
    EXPECT_EQ(data->GetSkinDataXSkinCount(UnlockType::Planets), 1);
}

TEST(UnlockableCatalogueTest, TheAuthoredCatalogueHasUniqueIdsGemSkinsFirstAndEveryKind) {
    const std::vector<UnlockableData> catalogue = UnlockableCatalogue::Authored();
    ASSERT_FALSE(catalogue.empty());
    EXPECT_TRUE(catalogue.front().IsUnlocked);
    std::set<std::string> ids;
    std::set<int> kinds;
    bool pastGems = false;
    for (const UnlockableData& u : catalogue) {
        EXPECT_TRUE(ids.insert(u.Id).second) << u.Id;
        EXPECT_FALSE(u.Skin.IsEmpty()) << u.Id;
        kinds.insert(static_cast<int>(u.UnlockType));
        // Prices are applied by position, so keeping gem skins together at the front lets a short
        // list price gem skins only. pastGems latches at the first other kind, and a later gem
        // skin then fails.
        if (u.UnlockType != UnlockType::Gems)
            pastGems = true;
        else
            EXPECT_FALSE(pastGems) << u.Id << " is a gem skin after other kinds";
    }
    EXPECT_EQ(kinds.size(), 8u);
    for (std::size_t i = 0; i < catalogue.size(); ++i)
        for (std::size_t j = i + 1; j < catalogue.size(); ++j)
            EXPECT_NE(catalogue[i].Skin, catalogue[j].Skin) << catalogue[i].Id << catalogue[j].Id;
}

}  // namespace
}  // namespace game
