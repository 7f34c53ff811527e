// The player's persistent state: the statistics record PlayerData in the save file
// (every counter change saves it and writes the file at once) and the flags, numbers
// and texts kept one key each in the preferences under "Kesto.DataService.<name>".
// Also carries the run's score, second-chance and level-changed values, not stored.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/player/i_level_list_source.h"
#include "game/foundation/player/level_settings.h"
#include "game/foundation/player/player_data.h"
#include "game/foundation/services/base_service.h"
#include "platform/core/math.h"
#include "platform/core/signal.h"

namespace game {

class DataService final : public BaseService<DataService> {
  public:
    static constexpr const char* PLAYER_DATA_SAVE_KEY = "Kesto.DataService.PlayerData";
    static constexpr std::int64_t kDailyBestWindowSeconds = 24 * 60 * 60;

    int ExecutionOrder() const override { return -99; }
    std::string SaveKeyPrefix() const override { return "Kesto.DataService"; }
    void Initialize() override;

    // Loads the record from the save store (a default one with all six groups when there
    // is none; a stored one missing a group gets a fresh group and is saved), then
    // raises OnDataUpdated.
    void GetPlayerData();
    // Stores the record, writes the save file, raises OnDataUpdated.
    void SetPlayerData();

    // --- counters: each change saves once and raises OnDataUpdated once ---
    // The counter; 0 while no record is loaded.
    int Get(Stat stat) const { return _playerData ? _playerData->Get(stat) : 0; }
    // Adds to the counter / assigns it.
    void Add(Stat stat, int by = 1);
    void Set(Stat stat, int value);

    // The named changes of the record (PlayerData): those without a count add one; the
    // Saga counts of Kesto, keys and hard levels add their count; the saga level, total
    // score, skin counts and SetEndlessDataPlayEndlessCount(newValue) assign.
    void SetIAPDataWatchAdsCount() { Add(Stat::WatchAds); }
    void SetIAPDataSpendSkipItTicketCount() { Add(Stat::SpendSkipItTicket); }
    void SetMetaDataSpinWheelCount() { Add(Stat::SpinWheel); }
    void SetMetaDataOpenChestCount() { Add(Stat::OpenChest); }
    void SetMetaDataSpinSlotCount() { Add(Stat::SpinSlot); }
    void SetMetaDataGetShieldCount() { Add(Stat::GetShield); }
    // Assigns; other unlock types change no counter (the record is saved and
    // OnDataUpdated raised all the same, as for every named change).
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
    int GetSkinDataXSkinCount(UnlockType unlockType) const {  // 0 for other unlock types
        std::optional<Stat> stat = SkinStatOf(unlockType);
        return stat ? Get(*stat) : 0;
    }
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

    // --- preferences: read and written at every access, nothing cached ---
    bool IsHapticEnabled() const;
    // Also sets the haptics switch, raises OnHapticStatusChanged and, when off, stops a
    // playing pattern.
    void SetIsHapticEnabled(bool value);
    bool IsNewUser() const;
    void SetIsNewUser(bool value);
    bool IsGodMode() const;
    void SetIsGodMode(bool value);
    // Defaults to the endless config's isClassicEndlessDefault.
    bool IsClassicEndlessEnabled() const;
    void SetIsClassicEndlessEnabled(bool value);
    bool IsScoreTextBigger() const;
    void SetIsScoreTextBigger(bool value);
    int TotalScore() const;
    void SetTotalScore(int value);
    int AttemptCount() const;
    void SetAttemptCount(int value);
    int BestScore() const;
    void SetBestScore(int value);
    int LastClaimedScore() const;
    void SetLastClaimedScore(int value);
    bool IsGreenScreen() const;
    void SetIsGreenScreen(bool value);
    platform::Color GreenScreenColor() const;  // stored as "rrggbb"; default 00ff00
    void SetGreenScreenColor(const platform::Color& value);
    bool IsEasyRush() const;
    void SetIsEasyRush(bool value);
    bool WillShowTapParticle() const;
    void SetWillShowTapParticle(bool value);
    bool WillHideUI() const;
    void SetWillHideUI(bool value);
    bool WillHideScore() const;
    void SetWillHideScore(bool value);
    bool WillOverrideThemeColor() const;
    void SetWillOverrideThemeColor(bool value);
    int OverriddenThemeIndex() const;
    void SetOverriddenThemeIndex(int value);
    int DailyBestValue() const;
    void SetDailyBestValue(int value);
    std::int64_t DailyBestTimeStamp() const;  // Unix seconds, stored as decimal text
    void SetDailyBestTimeStamp(std::int64_t value);
    bool WillOverrideSpeed() const;
    void SetWillOverrideSpeed(bool value);
    int OverriddenSpeed() const;
    void SetOverriddenSpeed(int value);
    int CollectWordIndex() const;
    void SetCollectWordIndex(int value);
    int CollectLetterIndex() const;
    void SetCollectLetterIndex(int value);
    int LastAnimatedSagaRoadIndex() const;
    void SetLastAnimatedSagaRoadIndex(int value);
    int DailyRewardDayCount() const;
    void SetDailyRewardDayCount(int value);
    bool IsShownChestPopup() const;
    void SetIsShownChestPopup(bool value);
    bool IsShownWheelPopup() const;
    void SetIsShownWheelPopup(bool value);
    bool IsShownSkinClaimPopup() const;
    void SetIsShownSkinClaimPopup(bool value);
    bool IsShownPiggyBankPopup() const;
    void SetIsShownPiggyBankPopup(bool value);

    // The best score of a rolling 24-hour window from the last write: 0 once the window
    // has passed (at exactly 24 hours the value still counts).
    int DailyBestScore() const;
    // Stores the value and starts a new window now.
    void SetDailyBestScore(int value);

    // The override when one is set, else the endless config's level list.
    std::vector<LevelSettings> LevelListSettings() const;
    // Shared by every instance; an empty list goes back to the config's list.
    static void SetLevelSettings(std::vector<LevelSettings> levels);

    // The preference key of a property: "Kesto.DataService.<name>".
    std::string PrefKey(std::string_view name) const;

    platform::Sink<> OnDataUpdated() { return dataUpdated.GetSink(); }
    platform::Sink<bool> OnHapticStatusChanged() { return hapticStatusChanged.GetSink(); }

    // Not stored; they live as long as the service instance.
    int CurrentScore = 0;
    bool IsSecondChanceUsed = false;
    bool IsLevelChanged = false;

  private:
    platform::Signal<> dataUpdated;
    platform::Signal<bool> hapticStatusChanged;
    bool GetFlag(std::string_view name, bool fallback) const;
    void SetFlag(std::string_view name, bool value);
    int GetNumber(std::string_view name, int fallback = 0) const;
    void SetNumber(std::string_view name, int value);
    PlayerData& Record();  // loaded first when needed
    template <class F>
    void Change(F&& change);

    std::shared_ptr<PlayerData> _playerData;
};

}  // namespace game
