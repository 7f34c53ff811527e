#include "game/foundation/player/player_data.h"

#include "platform/core/saturating.h"

namespace game {
namespace {

template <class G>
G& Ensure(std::shared_ptr<G>& group) {
    if (!group)
        group = std::make_shared<G>();
    return *group;
}

template <class G>
bool Fill(std::shared_ptr<G>& group) {
    if (group)
        return false;
    group = std::make_shared<G>();
    return true;
}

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

IAPData& PlayerData::Iap() {
    return Ensure(iapData);
}
MetaData& PlayerData::Meta() {
    return Ensure(metaData);
}
SkinData& PlayerData::Skin() {
    return Ensure(skinData);
}
SagaData& PlayerData::Saga() {
    return Ensure(sagaData);
}
EndlessData& PlayerData::Endless() {
    return Ensure(endlessData);
}
TileData& PlayerData::Tile() {
    return Ensure(tileData);
}

void PlayerData::SetIAPDataWatchAdsCount() {
    Iap().watchAdsCount = platform::SaturatingAdd(Iap().watchAdsCount, 1);
}
void PlayerData::SetIAPDataSpendSkipItTicketCount() {
    Iap().spendSkipItTicketCount = platform::SaturatingAdd(Iap().spendSkipItTicketCount, 1);
}
void PlayerData::SetMetaDataSpinWheelCount() {
    Meta().spinWheelCount = platform::SaturatingAdd(Meta().spinWheelCount, 1);
}
void PlayerData::SetMetaDataOpenChestCount() {
    Meta().openChestCount = platform::SaturatingAdd(Meta().openChestCount, 1);
}
void PlayerData::SetMetaDataSpinSlotCount() {
    Meta().spinSlotCount = platform::SaturatingAdd(Meta().spinSlotCount, 1);
}
void PlayerData::SetMetaDataGetShieldCount() {
    Meta().getShieldCount = platform::SaturatingAdd(Meta().getShieldCount, 1);
}

void PlayerData::SetSkinDataXSkinCount(UnlockType unlockType, int count) {
    SkinData& skin = Skin();
    switch (unlockType) {
        case UnlockType::Gems:
            skin.basicSkinCount = count;
            break;
        case UnlockType::Score:
            skin.rareSkinCount = count;
            break;
        case UnlockType::Key:
            skin.epicSkinCount = count;
            break;
        case UnlockType::Planets:
            skin.planetSkinCount = count;
            break;
        case UnlockType::Rockets:
            skin.rocketSkinCount = count;
            break;
        default:
            break;
    }
}

void PlayerData::SetSagaDataLevelCount(int count) {
    Saga().levelCount = count;
}
void PlayerData::SetSagaDataCollectKestoCount(int count) {
    Saga().collectKestoCount = platform::SaturatingAdd(Saga().collectKestoCount, count);
}
void PlayerData::SetSagaDataCollectKeyCount(int count) {
    Saga().collectKeyCount = platform::SaturatingAdd(Saga().collectKeyCount, count);
}
void PlayerData::SetSagaDataCompletedHardLevelCount(int count) {
    Saga().hardLevelPlayedCount = platform::SaturatingAdd(Saga().hardLevelPlayedCount, count);
}
void PlayerData::SetEndlessDataTotalScoreCount(int count) {
    Endless().totalScoreCount = count;
}
void PlayerData::SetEndlessDataDailyBestCount() {
    Endless().dailyBestCount = platform::SaturatingAdd(Endless().dailyBestCount, 1);
}
void PlayerData::SetEndlessDataAllTimeBestCount() {
    Endless().allTimeBestCount = platform::SaturatingAdd(Endless().allTimeBestCount, 1);
}
void PlayerData::SetEndlessDataEnterFeverModeCount() {
    Endless().feverModeEnterCount = platform::SaturatingAdd(Endless().feverModeEnterCount, 1);
}
void PlayerData::SetEndlessDataPlayEndlessCount() {
    Endless().playEndlessCount = platform::SaturatingAdd(Endless().playEndlessCount, 1);
}
void PlayerData::SetEndlessDataPlayEndlessCount(int newValue) {
    Endless().playEndlessCount = newValue;
}
void PlayerData::SetTileDataIceBreakCount() {
    Tile().iceTileBreakCount = platform::SaturatingAdd(Tile().iceTileBreakCount, 1);
}
void PlayerData::SetTileDataWoodBreakCount() {
    Tile().woodTileBreakCount = platform::SaturatingAdd(Tile().woodTileBreakCount, 1);
}
void PlayerData::SetTileDataMetalBreakCount() {
    Tile().metalTileBreakCount = platform::SaturatingAdd(Tile().metalTileBreakCount, 1);
}
void PlayerData::SetTileDataDefaultBreakCount() {
    Tile().defaultTileBreakCount = platform::SaturatingAdd(Tile().defaultTileBreakCount, 1);
}
void PlayerData::SetTileDataIronBreakCount() {
    Tile().ironTileBreakCount = platform::SaturatingAdd(Tile().ironTileBreakCount, 1);
}
void PlayerData::SetTileDataMoveableBreakCount() {
    Tile().moveableTileBreakCount = platform::SaturatingAdd(Tile().moveableTileBreakCount, 1);
}
void PlayerData::SetTileDataCollectLetterCount() {
    Tile().collectLetterCount = platform::SaturatingAdd(Tile().collectLetterCount, 1);
}
void PlayerData::SetTileDataCollectWordCount() {
    Tile().collectWordCount = platform::SaturatingAdd(Tile().collectWordCount, 1);
}

int PlayerData::GetIAPDataWatchAdsCount() const {
    return iapData ? iapData->watchAdsCount : 0;
}
int PlayerData::GetIAPDataSpendSkipItTicketCount() const {
    return iapData ? iapData->spendSkipItTicketCount : 0;
}
int PlayerData::GetMetaDataSpinWheelCount() const {
    return metaData ? metaData->spinWheelCount : 0;
}
int PlayerData::GetMetaDataOpenChestCount() const {
    return metaData ? metaData->openChestCount : 0;
}
int PlayerData::GetMetaDataSpinSlotCount() const {
    return metaData ? metaData->spinSlotCount : 0;
}
int PlayerData::GetMetaDataGetShieldCount() const {
    return metaData ? metaData->getShieldCount : 0;
}

int PlayerData::GetSkinDataXSkinCount(UnlockType unlockType) const {
    if (!skinData)
        return 0;
    switch (unlockType) {
        case UnlockType::Gems:
            return skinData->basicSkinCount;
        case UnlockType::Score:
            return skinData->rareSkinCount;
        case UnlockType::Key:
            return skinData->epicSkinCount;
        case UnlockType::Planets:
            return skinData->planetSkinCount;
        case UnlockType::Rockets:
            return skinData->rocketSkinCount;
        default:
            return 0;
    }
}

int PlayerData::GetSagaDataLevelCount() const {
    return sagaData ? sagaData->levelCount : 0;
}
int PlayerData::GetSagaDataCollectKestoCount() const {
    return sagaData ? sagaData->collectKestoCount : 0;
}
int PlayerData::GetSagaDataCollectKeyCount() const {
    return sagaData ? sagaData->collectKeyCount : 0;
}
int PlayerData::GetSagaDataCompletedHardLevelCount() const {
    return sagaData ? sagaData->hardLevelPlayedCount : 0;
}
int PlayerData::GetEndlessDataTotalScoreCount() const {
    return endlessData ? endlessData->totalScoreCount : 0;
}
int PlayerData::GetEndlessDataDailyBestCount() const {
    return endlessData ? endlessData->dailyBestCount : 0;
}
int PlayerData::GetEndlessDataAllTimeBestCount() const {
    return endlessData ? endlessData->allTimeBestCount : 0;
}
int PlayerData::GetEndlessDataEnterFeverModeCount() const {
    return endlessData ? endlessData->feverModeEnterCount : 0;
}
int PlayerData::GetEndlessDataPlayEndlessCount() const {
    return endlessData ? endlessData->playEndlessCount : 0;
}
int PlayerData::GetTileDataIceBreakCount() const {
    return tileData ? tileData->iceTileBreakCount : 0;
}
int PlayerData::GetTileDataWoodBreakCount() const {
    return tileData ? tileData->woodTileBreakCount : 0;
}
int PlayerData::GetTileDataMetalBreakCount() const {
    return tileData ? tileData->metalTileBreakCount : 0;
}
int PlayerData::GetTileDataDefaultBreakCount() const {
    return tileData ? tileData->defaultTileBreakCount : 0;
}
int PlayerData::GetTileDataIronBreakCount() const {
    return tileData ? tileData->ironTileBreakCount : 0;
}
int PlayerData::GetTileDataMoveableBreakCount() const {
    return tileData ? tileData->moveableTileBreakCount : 0;
}
int PlayerData::GetTileDataCollectLetterCount() const {
    return tileData ? tileData->collectLetterCount : 0;
}
int PlayerData::GetTileDataCollectWordCount() const {
    return tileData ? tileData->collectWordCount : 0;
}

}  // namespace game
