/*
 * Reaches the player's counters through one table, kStats, which maps each Stat to its save-file
 * names and to a function that finds the int inside its group. Get, Add and Set go through Slot,
 * which looks up the row and calls that function; the make flag decides whether a missing group is
 * created or answered with null. FillMissing and SameCounters handle whole groups without the
 * table, so a new group has to be added to both by hand.
 */
#include "game/foundation/player/player_data.h"

#include <array>
#include <type_traits>

#include "platform/core/saturating.h"

#include "platform/core/saturating.h"

namespace game {
namespace {

// True only when the group had to be created; an existing one keeps its counters.
template <class G>
bool Fill(std::shared_ptr<G>& group) {
    if (group)
        return false;
    group = std::make_shared<G>();
    return true;
}

// Compares contents, not pointers. A missing group differs from a fresh one even though both read
// as zeros, and the null test must precede the dereference.
template <class G>
bool Same(const std::shared_ptr<G>& a, const std::shared_ptr<G>& b) {
    if (!a || !b)
        return !a && !b;
    return *a == *b;
}

}  // namespace

std::shared_ptr<PlayerData> PlayerData::Default() {
    auto data = std::make_shared<PlayerData>();
    data->FillMissing();
    return data;
}

bool PlayerData::FillMissing() {
    bool any = false;
    // The |= operator does not short-circuit, so the later groups are filled even after an earlier
    // one returned true; chaining with || would stop at the first missing group.
    any |= Fill(iapData);
    any |= Fill(metaData);
    any |= Fill(skinData);
    any |= Fill(sagaData);
    any |= Fill(endlessData);
    any |= Fill(tileData);
    return any;
}

bool PlayerData::SameCounters(const PlayerData& o) const {
    return Same(iapData, o.iapData) && Same(metaData, o.metaData) && Same(skinData, o.skinData) &&
           Same(sagaData, o.sagaData) && Same(endlessData, o.endlessData) &&
           Same(tileData, o.tileData);
}

// --- the table of stats: one line a counter ---

namespace {

// Taking the member pointers as template arguments gives every counter its own function with one
// shared signature, so StatRow can hold them all although the group types differ.
template <auto Group, auto Field>
int* SlotIn(PlayerData& data, bool make) {
    auto& group = data.*Group;
    if (!group) {
        if (!make)
            return nullptr;
        // Decay strips the reference from decltype(group), leaving the shared_ptr whose
        // element_type is the group struct. The new group's other counters start at 0, which is
        // what they read as while it was missing.
        group = std::make_shared<typename std::decay_t<decltype(group)>::element_type>();
    }
    return &((*group).*Field);
}

struct StatRow {
    Stat stat;
    StatField name;
    int* (*slot)(PlayerData&, bool);
};

// A row per stat: the field's group and name are the save file's.
#define KESTO_STAT(S, group, Group, field)                                   \
    StatRow {                                                                \
        Stat::S, {#group, #field}, SlotIn<&PlayerData::group, &Group::field> \
    }
// The macro turns the member names into the stored strings, so renaming a member also changes its
// save-file key. A row too many does not compile; a forgotten one leaves a zeroed last entry,
// whose stat 0 fails the order check below.
constexpr std::array<StatRow, static_cast<std::size_t>(Stat::Count)> kStats{{
    KESTO_STAT(WatchAds, iapData, IAPData, watchAdsCount),
    KESTO_STAT(SpendSkipItTicket, iapData, IAPData, spendSkipItTicketCount),
    KESTO_STAT(SpinWheel, metaData, MetaData, spinWheelCount),
    KESTO_STAT(OpenChest, metaData, MetaData, openChestCount),
    KESTO_STAT(SpinSlot, metaData, MetaData, spinSlotCount),
    KESTO_STAT(GetShield, metaData, MetaData, getShieldCount),
    KESTO_STAT(BasicSkin, skinData, SkinData, basicSkinCount),
    KESTO_STAT(RareSkin, skinData, SkinData, rareSkinCount),
    KESTO_STAT(EpicSkin, skinData, SkinData, epicSkinCount),
    KESTO_STAT(PlanetSkin, skinData, SkinData, planetSkinCount),
    KESTO_STAT(RocketSkin, skinData, SkinData, rocketSkinCount),
    KESTO_STAT(SagaLevel, sagaData, SagaData, levelCount),
    KESTO_STAT(CollectKesto, sagaData, SagaData, collectKestoCount),
    KESTO_STAT(CollectKey, sagaData, SagaData, collectKeyCount),
    KESTO_STAT(HardLevelPlayed, sagaData, SagaData, hardLevelPlayedCount),
    KESTO_STAT(TotalScore, endlessData, EndlessData, totalScoreCount),
    KESTO_STAT(DailyBest, endlessData, EndlessData, dailyBestCount),
    KESTO_STAT(AllTimeBest, endlessData, EndlessData, allTimeBestCount),
    KESTO_STAT(FeverModeEnter, endlessData, EndlessData, feverModeEnterCount),
    KESTO_STAT(PlayEndless, endlessData, EndlessData, playEndlessCount),
    KESTO_STAT(IceTileBreak, tileData, TileData, iceTileBreakCount),
    KESTO_STAT(WoodTileBreak, tileData, TileData, woodTileBreakCount),
    KESTO_STAT(MetalTileBreak, tileData, TileData, metalTileBreakCount),
    KESTO_STAT(DefaultTileBreak, tileData, TileData, defaultTileBreakCount),
    KESTO_STAT(IronTileBreak, tileData, TileData, ironTileBreakCount),
    KESTO_STAT(MoveableTileBreak, tileData, TileData, moveableTileBreakCount),
    KESTO_STAT(CollectLetter, tileData, TileData, collectLetterCount),
    KESTO_STAT(CollectWord, tileData, TileData, collectWordCount),
}};
#undef KESTO_STAT

// RowOf indexes by enum value, so row i must describe stat i: WatchAds at 0, CollectWord at 27.
constexpr bool RowsInStatOrder() {
    for (std::size_t i = 0; i < kStats.size(); ++i)
        if (static_cast<std::size_t>(kStats[i].stat) != i)
            return false;
    return true;
}
static_assert(RowsInStatOrder(), "one row per stat, in the order of the enum");

const StatRow& RowOf(Stat stat) {
    // at() throws for Stat::Count or beyond instead of reading past the table.
    return kStats.at(static_cast<std::size_t>(stat));
}

}  // namespace

StatField StatFieldOf(Stat stat) {
    return RowOf(stat).name;
}

std::optional<Stat> SkinStatOf(UnlockType unlockType) {
    switch (unlockType) {
        case UnlockType::Gems:
            return Stat::BasicSkin;
        case UnlockType::Score:
            return Stat::RareSkin;
        case UnlockType::Key:
            return Stat::EpicSkin;
        case UnlockType::Planets:
            return Stat::PlanetSkin;
        case UnlockType::Rockets:
            return Stat::RocketSkin;
        default:
            return std::nullopt;
    }
}

int* PlayerData::Slot(Stat stat, bool make) {
    return RowOf(stat).slot(*this, make);
}

// The cast is needed because Slot can create groups and so is not const; with make false it
// changes nothing.
int PlayerData::Get(Stat stat) const {
    // Reading never makes a group.
    const int* slot = const_cast<PlayerData*>(this)->Slot(stat, false);
    return slot ? *slot : 0;
}

// Counters stop at the top (and the bottom) of int instead of wrapping.
void PlayerData::Add(Stat stat, int by) {
    // Never null, since make is true: adding 3 to CollectKey without a sagaData group creates the
    // group, then stores 0 + 3 = 3.
    int* slot = Slot(stat, true);
    *slot = platform::SaturatingAdd(*slot, by);
}

void PlayerData::Set(Stat stat, int value) {
    *Slot(stat, true) = value;
}

void PlayerData::SetSkinDataXSkinCount(UnlockType unlockType, int count) {
    // An unlock type without a counter stops here, before Set could create skinData.
    if (std::optional<Stat> stat = SkinStatOf(unlockType))
        Set(*stat, count);
}

int PlayerData::GetSkinDataXSkinCount(UnlockType unlockType) const {
    std::optional<Stat> stat = SkinStatOf(unlockType);
    return stat ? Get(*stat) : 0;
}

}  // namespace game
