// The player's lifetime statistics: six groups of integer counters, kept in the save
// file and watched by the achievements. A new PlayerData has no groups; Default() has
// all six, empty.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "game/foundation/player/unlock_type.h"

namespace game {

struct IAPData {
    int watchAdsCount = 0;
    int spendSkipItTicketCount = 0;
    bool operator==(const IAPData&) const = default;
};

struct MetaData {
    int spinWheelCount = 0;
    int openChestCount = 0;
    int spinSlotCount = 0;
    int getShieldCount = 0;
    bool operator==(const MetaData&) const = default;
};

struct SkinData {
    int basicSkinCount = 0;
    int rareSkinCount = 0;
    int epicSkinCount = 0;
    int planetSkinCount = 0;
    int rocketSkinCount = 0;
    bool operator==(const SkinData&) const = default;
};

struct SagaData {
    int levelCount = 0;
    int collectKestoCount = 0;
    int collectKeyCount = 0;
    int hardLevelPlayedCount = 0;
    bool operator==(const SagaData&) const = default;
};

struct EndlessData {
    int totalScoreCount = 0;
    int dailyBestCount = 0;
    int allTimeBestCount = 0;
    int feverModeEnterCount = 0;
    int playEndlessCount = 0;
    bool operator==(const EndlessData&) const = default;
};

struct TileData {
    int iceTileBreakCount = 0;
    int woodTileBreakCount = 0;
    int metalTileBreakCount = 0;
    int defaultTileBreakCount = 0;
    int ironTileBreakCount = 0;
    int moveableTileBreakCount = 0;
    int collectLetterCount = 0;
    int collectWordCount = 0;
    bool operator==(const TileData&) const = default;
};

// Every counter of the record. The save file keeps each under its group and field name
// (StatFieldOf).
enum class Stat : std::uint8_t {
    WatchAds,
    SpendSkipItTicket,  // iapData
    SpinWheel,
    OpenChest,
    SpinSlot,
    GetShield,  // metaData
    BasicSkin,
    RareSkin,
    EpicSkin,
    PlanetSkin,
    RocketSkin,  // skinData
    SagaLevel,
    CollectKesto,
    CollectKey,
    HardLevelPlayed,  // sagaData
    TotalScore,
    DailyBest,
    AllTimeBest,
    FeverModeEnter,
    PlayEndless,  // endlessData
    IceTileBreak,
    WoodTileBreak,
    MetalTileBreak,
    DefaultTileBreak,
    IronTileBreak,
    MoveableTileBreak,
    CollectLetter,
    CollectWord,  // tileData
    Count
};

struct StatField {
    std::string_view group;
    std::string_view field;
};
StatField StatFieldOf(Stat stat);
// The skin counter of an unlock type: Gems, Score, Key, Planets and Rockets have one.
std::optional<Stat> SkinStatOf(UnlockType unlockType);

class PlayerData {
  public:
    // A record with all six groups, every counter 0.
    static std::shared_ptr<PlayerData> Default();

    // Gives every missing group a fresh one; true when any was missing.
    bool FillMissing();
    // The same counters in every group (a missing group equals only a missing one).
    bool SameCounters(const PlayerData& other) const;

    // The counter; a missing group reads 0.
    int Get(Stat stat) const;
    // Adds to the counter / assigns it. A missing group is made first, so a change is
    // never lost.
    void Add(Stat stat, int by = 1);
    void Set(Stat stat, int value);

    // The record's named changes: those without a count add one, those named "Count"
    // with a count add it, the others assign.
    void SetIAPDataWatchAdsCount() { Add(Stat::WatchAds); }
    void SetIAPDataSpendSkipItTicketCount() { Add(Stat::SpendSkipItTicket); }
    void SetMetaDataSpinWheelCount() { Add(Stat::SpinWheel); }
    void SetMetaDataOpenChestCount() { Add(Stat::OpenChest); }
    void SetMetaDataSpinSlotCount() { Add(Stat::SpinSlot); }
    void SetMetaDataGetShieldCount() { Add(Stat::GetShield); }
    // Assigns; other unlock types change nothing.
    void SetSkinDataXSkinCount(UnlockType unlockType, int count);
    void SetSagaDataLevelCount(int count) { Set(Stat::SagaLevel, count); }
    void SetSagaDataCollectKestoCount(int count) { Add(Stat::CollectKesto, count); }
    void SetSagaDataCollectKeyCount(int count) { Add(Stat::CollectKey, count); }
    void SetSagaDataCompletedHardLevelCount(int count) { Add(Stat::HardLevelPlayed, count); }
    void SetEndlessDataTotalScoreCount(int count) { Set(Stat::TotalScore, count); }
    void SetEndlessDataDailyBestCount() { Add(Stat::DailyBest); }
    void SetEndlessDataAllTimeBestCount() { Add(Stat::AllTimeBest); }
    void SetEndlessDataEnterFeverModeCount() { Add(Stat::FeverModeEnter); }
    void SetEndlessDataPlayEndlessCount() { Add(Stat::PlayEndless); }
    void SetEndlessDataPlayEndlessCount(int newValue) { Set(Stat::PlayEndless, newValue); }
    void SetTileDataIceBreakCount() { Add(Stat::IceTileBreak); }
    void SetTileDataWoodBreakCount() { Add(Stat::WoodTileBreak); }
    void SetTileDataMetalBreakCount() { Add(Stat::MetalTileBreak); }
    void SetTileDataDefaultBreakCount() { Add(Stat::DefaultTileBreak); }
    void SetTileDataIronBreakCount() { Add(Stat::IronTileBreak); }
    void SetTileDataMoveableBreakCount() { Add(Stat::MoveableTileBreak); }
    void SetTileDataCollectLetterCount() { Add(Stat::CollectLetter); }
    void SetTileDataCollectWordCount() { Add(Stat::CollectWord); }

    int GetIAPDataWatchAdsCount() const { return Get(Stat::WatchAds); }
    int GetIAPDataSpendSkipItTicketCount() const { return Get(Stat::SpendSkipItTicket); }
    int GetMetaDataSpinWheelCount() const { return Get(Stat::SpinWheel); }
    int GetMetaDataOpenChestCount() const { return Get(Stat::OpenChest); }
    int GetMetaDataSpinSlotCount() const { return Get(Stat::SpinSlot); }
    int GetMetaDataGetShieldCount() const { return Get(Stat::GetShield); }
    int GetSkinDataXSkinCount(UnlockType unlockType) const;  // 0 for other unlock types
    int GetSagaDataLevelCount() const { return Get(Stat::SagaLevel); }
    int GetSagaDataCollectKestoCount() const { return Get(Stat::CollectKesto); }
    int GetSagaDataCollectKeyCount() const { return Get(Stat::CollectKey); }
    int GetSagaDataCompletedHardLevelCount() const { return Get(Stat::HardLevelPlayed); }
    int GetEndlessDataTotalScoreCount() const { return Get(Stat::TotalScore); }
    int GetEndlessDataDailyBestCount() const { return Get(Stat::DailyBest); }
    int GetEndlessDataAllTimeBestCount() const { return Get(Stat::AllTimeBest); }
    int GetEndlessDataEnterFeverModeCount() const { return Get(Stat::FeverModeEnter); }
    int GetEndlessDataPlayEndlessCount() const { return Get(Stat::PlayEndless); }
    int GetTileDataIceBreakCount() const { return Get(Stat::IceTileBreak); }
    int GetTileDataWoodBreakCount() const { return Get(Stat::WoodTileBreak); }
    int GetTileDataMetalBreakCount() const { return Get(Stat::MetalTileBreak); }
    int GetTileDataDefaultBreakCount() const { return Get(Stat::DefaultTileBreak); }
    int GetTileDataIronBreakCount() const { return Get(Stat::IronTileBreak); }
    int GetTileDataMoveableBreakCount() const { return Get(Stat::MoveableTileBreak); }
    int GetTileDataCollectLetterCount() const { return Get(Stat::CollectLetter); }
    int GetTileDataCollectWordCount() const { return Get(Stat::CollectWord); }

    // Stored by these names, in this order.
    std::shared_ptr<IAPData> iapData;
    std::shared_ptr<MetaData> metaData;
    std::shared_ptr<SkinData> skinData;
    std::shared_ptr<SagaData> sagaData;
    std::shared_ptr<EndlessData> endlessData;
    std::shared_ptr<TileData> tileData;

  private:
    // The counter's place; null when its group is missing and make is false.
    int* Slot(Stat stat, bool make);
};

}  // namespace game
