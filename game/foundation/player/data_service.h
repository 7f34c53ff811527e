// The player's persistent state: the statistics record PlayerData in the save file
// (every counter change saves it and writes the file at once) and the flags, numbers
// and texts kept one key each in the preferences under "Kesto.DataService.<name>".
// Also carries the run's score, second-chance and level-changed values, not stored.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/player/i_level_list_source.h"
#include "game/foundation/player/level_settings.h"
#include "game/foundation/player/player_data.h"
#include "game/foundation/services/base_service.h"
#include "platform/core/event.h"
#include "platform/core/math.h"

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
    void SetIAPDataWatchAdsCount();
    void SetIAPDataSpendSkipItTicketCount();
    void SetMetaDataSpinWheelCount();
    void SetMetaDataOpenChestCount();
    void SetMetaDataSpinSlotCount();
    void SetMetaDataGetShieldCount();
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

    // Counter reads; 0 while no record is loaded.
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

    platform::Event<> OnDataUpdated;
    platform::Event<bool> OnHapticStatusChanged;

    // Not stored; they live as long as the service instance.
    int CurrentScore = 0;
    bool IsSecondChanceUsed = false;
    bool IsLevelChanged = false;

  private:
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
