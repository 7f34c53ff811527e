// The player's lifetime statistics: six groups of integer counters, kept in the save
// file and watched by the achievements. A new PlayerData has no groups; Default() has
// all six, empty.
#pragma once

#include <memory>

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

class PlayerData {
  public:
    // A record with all six groups, every counter 0.
    static std::shared_ptr<PlayerData> Default();

    // Gives every missing group a fresh one; true when any was missing.
    bool FillMissing();
    // The same counters in every group (a missing group equals only a missing one).
    bool SameCounters(const PlayerData& other) const;

    // Counter changes. A missing group is made first, so a change is never lost.
    void SetIAPDataWatchAdsCount();
    void SetIAPDataSpendSkipItTicketCount();
    void SetMetaDataSpinWheelCount();
    void SetMetaDataOpenChestCount();
    void SetMetaDataSpinSlotCount();
    void SetMetaDataGetShieldCount();
    // Gems, Score, Key, Planets and Rockets have counters; other types change nothing.
    void SetSkinDataXSkinCount(UnlockType unlockType, int count);
    void SetSagaDataLevelCount(int count);
    void SetSagaDataCollectKestoCount(int count);
    void SetSagaDataCollectKeyCount(int count);
    void SetSagaDataCompletedHardLevelCount(int count);
    void SetEndlessDataTotalScoreCount(int count);
    void SetEndlessDataDailyBestCount();
    void SetEndlessDataAllTimeBestCount();
    void SetEndlessDataEnterFeverModeCount();
    void SetEndlessDataPlayEndlessCount();
    void SetEndlessDataPlayEndlessCount(int newValue);
    void SetTileDataIceBreakCount();
    void SetTileDataWoodBreakCount();
    void SetTileDataMetalBreakCount();
    void SetTileDataDefaultBreakCount();
    void SetTileDataIronBreakCount();
    void SetTileDataMoveableBreakCount();
    void SetTileDataCollectLetterCount();
    void SetTileDataCollectWordCount();

    // Counter reads; a missing group reads 0.
    int GetIAPDataWatchAdsCount() const;
    int GetIAPDataSpendSkipItTicketCount() const;
    int GetMetaDataSpinWheelCount() const;
    int GetMetaDataOpenChestCount() const;
    int GetMetaDataSpinSlotCount() const;
    int GetMetaDataGetShieldCount() const;
    int GetSkinDataXSkinCount(UnlockType unlockType) const;
    int GetSagaDataLevelCount() const;
    int GetSagaDataCollectKestoCount() const;
    int GetSagaDataCollectKeyCount() const;
    int GetSagaDataCompletedHardLevelCount() const;
    int GetEndlessDataTotalScoreCount() const;
    int GetEndlessDataDailyBestCount() const;
    int GetEndlessDataAllTimeBestCount() const;
    int GetEndlessDataEnterFeverModeCount() const;
    int GetEndlessDataPlayEndlessCount() const;
    int GetTileDataIceBreakCount() const;
    int GetTileDataWoodBreakCount() const;
    int GetTileDataMetalBreakCount() const;
    int GetTileDataDefaultBreakCount() const;
    int GetTileDataIronBreakCount() const;
    int GetTileDataMoveableBreakCount() const;
    int GetTileDataCollectLetterCount() const;
    int GetTileDataCollectWordCount() const;

    // Stored by these names, in this order.
    std::shared_ptr<IAPData> iapData;
    std::shared_ptr<MetaData> metaData;
    std::shared_ptr<SkinData> skinData;
    std::shared_ptr<SagaData> sagaData;
    std::shared_ptr<EndlessData> endlessData;
    std::shared_ptr<TileData> tileData;

  private:
    IAPData& Iap();
    MetaData& Meta();
    SkinData& Skin();
    SagaData& Saga();
    EndlessData& Endless();
    TileData& Tile();
};

}  // namespace game
