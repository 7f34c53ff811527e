/*
 * Keeps the player's state in two places. Counter changes go through Change, which loads the
 * record if needed, alters it in memory, then stores it, writes the save file and emits
 * dataUpdated. Flags and numbers go straight to Preferences under a key built from the property
 * name, with no copy held here. Initialize applies the haptics flag, lets the observers subscribe,
 * then loads the record, so they also hear the first dataUpdated. A level-list override is held
 * per world and wins over the configured source.
 */
#include "game/foundation/player/data_service.h"

#include <fmt/format.h>

#include "game/foundation/player/i_player_data_observer.h"
#include "game/foundation/save/preference_text.h"
#include "game/foundation/save/save_service.h"
#include "game/foundation/services/world_static.h"
#include "platform/core/date_time.h"
#include "platform/core/log.h"
#include "platform/core/objects.h"
#include "platform/storage/preferences.h"
#include "sdk/haptics/haptics.h"

namespace game {
namespace {

using platform::Preferences;

// The level-list override, shared by every data service of the world.
struct LevelListOverride {
    // Empty stands for no override; LevelListSettings then asks the config.
    std::vector<LevelSettings> levels;
};

const platform::Color kDefaultGreenScreen(0.0f, 1.0f, 0.0f, 1.0f);

}  // namespace

void DataService::Initialize() {
    sdk::Haptics::SetHapticsEnabled(IsHapticEnabled());
    // The observers of the counters (the achievements) start here, so that they
    // subscribe to OnDataUpdated before the record is loaded.
    for (IPlayerDataObserver* observer : platform::FindObjectsOfType<IPlayerDataObserver>())
        observer->StartObserving();
    GetPlayerData();
}

// Replaces the record in memory with the stored or a default one, so _playerData is not null
// afterwards and Record can dereference it. The signal comes last, when listeners can already read
// the new values.
void DataService::GetPlayerData() {
    std::shared_ptr<PlayerData> stored =
        SaveService::Get<std::shared_ptr<PlayerData>>(PLAYER_DATA_SAVE_KEY, nullptr);
    if (!stored) {
        _playerData = PlayerData::Default();  // stored only at the first save
    } else {
        _playerData = std::move(stored);
        // FillMissing reports whether it had to add a group; only then is the file written during
        // a load.
        if (_playerData->FillMissing()) {
            platform::Log::Warningf(
                "The player data in {} lacked some of its groups; they start empty and are saved",
                SaveService::SaveFullPath());
            SaveService::Set(PLAYER_DATA_SAVE_KEY, _playerData);
            SaveService::Write();
        }
    }
    dataUpdated.Emit();
}

void DataService::SetPlayerData() {
    // Change has loaded the record by now, so this applies only to a direct call made before any
    // load.
    if (!_playerData)
        _playerData = PlayerData::Default();
    SaveService::Set(PLAYER_DATA_SAVE_KEY, _playerData);
    SaveService::Write();
    dataUpdated.Emit();
}

PlayerData& DataService::Record() {
    if (!_playerData)
        GetPlayerData();
    return *_playerData;
}

// Alters the record in place and saves it once, so several edits made in one callable cost a
// single file write.
template <class F>
void DataService::Change(F&& change) {
    change(Record());
    SetPlayerData();
}

// --- counters ---

void DataService::Add(Stat stat, int by) {
    Change([=](PlayerData& d) { d.Add(stat, by); });
}

void DataService::Set(Stat stat, int value) {
    Change([=](PlayerData& d) { d.Set(stat, value); });
}

void DataService::SetSkinDataXSkinCount(UnlockType unlockType, int count) {
    Change([=](PlayerData& d) { d.SetSkinDataXSkinCount(unlockType, count); });
}

// --- preferences ---

std::string DataService::PrefKey(std::string_view name) const {
    return fmt::format("{}.{}", SaveKeyPrefix(), name);
}

bool DataService::GetFlag(std::string_view name, bool fallback) const {
    // Any stored number other than 1 reads as false, even when the fallback is true.
    return Preferences::GetInt(PrefKey(name), fallback ? 1 : 0) == 1;
}
void DataService::SetFlag(std::string_view name, bool value) {
    Preferences::SetInt(PrefKey(name), value ? 1 : 0);
}
int DataService::GetNumber(std::string_view name, int fallback) const {
    return Preferences::GetInt(PrefKey(name), fallback);
}
void DataService::SetNumber(std::string_view name, int value) {
    Preferences::SetInt(PrefKey(name), value);
}

// #Name turns the property name into the preference key, so renaming a property here also changes
// its key, and a value saved under the old name is no longer found.
#define KESTO_FLAG(Name, Default)             \
    bool DataService::Name() const {          \
        return GetFlag(#Name, Default);       \
    }                                         \
    void DataService::Set##Name(bool value) { \
        SetFlag(#Name, value);                \
    }
#define KESTO_NUMBER(Name)                   \
    int DataService::Name() const {          \
        return GetNumber(#Name);             \
    }                                        \
    void DataService::Set##Name(int value) { \
        SetNumber(#Name, value);             \
    }

KESTO_FLAG(IsNewUser, true)
KESTO_FLAG(IsGodMode, false)
KESTO_FLAG(IsScoreTextBigger, false)
KESTO_NUMBER(TotalScore)
KESTO_NUMBER(AttemptCount)
KESTO_NUMBER(BestScore)
KESTO_NUMBER(LastClaimedScore)
KESTO_FLAG(IsGreenScreen, false)
KESTO_FLAG(IsEasyRush, false)
KESTO_FLAG(WillShowTapParticle, true)
KESTO_FLAG(WillHideUI, false)
KESTO_FLAG(WillHideScore, false)
KESTO_FLAG(WillOverrideThemeColor, false)
KESTO_NUMBER(OverriddenThemeIndex)
KESTO_NUMBER(DailyBestValue)
KESTO_FLAG(WillOverrideSpeed, false)
KESTO_NUMBER(OverriddenSpeed)
KESTO_NUMBER(CollectWordIndex)
KESTO_NUMBER(CollectLetterIndex)
KESTO_NUMBER(LastAnimatedSagaRoadIndex)
KESTO_NUMBER(DailyRewardDayCount)
KESTO_FLAG(IsShownChestPopup, false)
KESTO_FLAG(IsShownWheelPopup, false)
KESTO_FLAG(IsShownSkinClaimPopup, false)
KESTO_FLAG(IsShownPiggyBankPopup, false)
#undef KESTO_FLAG
#undef KESTO_NUMBER

bool DataService::IsHapticEnabled() const {
    return GetFlag("IsHapticEnabled", true);
}

void DataService::SetIsHapticEnabled(bool value) {
    SetFlag("IsHapticEnabled", value);
    sdk::Haptics::SetHapticsEnabled(value);
    // Emitted after the flag and the switch are set, so a listener that reads either sees the new
    // value.
    hapticStatusChanged.Emit(value);
    if (!value)
        sdk::Haptics::Stop();
}

bool DataService::IsClassicEndlessEnabled() const {
    // The config only supplies the default: without a source it is false, and a stored flag wins
    // in both cases.
    std::shared_ptr<ILevelListSource> source = Config<ILevelListSource>();
    bool fallback = source && source->IsClassicEndlessDefault();
    return GetFlag("IsClassicEndlessEnabled", fallback);
}
void DataService::SetIsClassicEndlessEnabled(bool value) {
    SetFlag("IsClassicEndlessEnabled", value);
}

platform::Color DataService::GreenScreenColor() const {
    return PreferenceText::GetColor(PrefKey("GreenScreenColor"), kDefaultGreenScreen);
}
void DataService::SetGreenScreenColor(const platform::Color& value) {
    Preferences::SetString(PrefKey("GreenScreenColor"), PreferenceText::FromColor(value));
}

std::int64_t DataService::DailyBestTimeStamp() const {
    return PreferenceText::GetInt64(PrefKey("DailyBestTimeStamp"), 0);
}
void DataService::SetDailyBestTimeStamp(std::int64_t value) {
    // Stored as text because GetNumber and SetNumber carry only an int, while the stamp has 64
    // bits.
    Preferences::SetString(PrefKey("DailyBestTimeStamp"), PreferenceText::FromInt64(value));
}

int DataService::DailyBestScore() const {
    // With a stamp of 1000 the window ends at 87400; the test is strict, so the value counts at
    // that instant and reads 0 after it. A stamp never written is 0, whose window ended a day
    // after the Unix epoch.
    platform::DateTime windowEnd = platform::DateTime::FromUnixSeconds(DailyBestTimeStamp())
                                       .AddSeconds(kDailyBestWindowSeconds);
    if (windowEnd < platform::DateTime::UtcNow())
        return 0;
    return DailyBestValue();
}

void DataService::SetDailyBestScore(int value) {
    SetDailyBestValue(value);
    SetDailyBestTimeStamp(platform::DateTime::UtcNow().UnixSeconds());
}

// --- level list ---

std::vector<LevelSettings> DataService::LevelListSettings() const {
    const std::vector<LevelSettings>& levels = WorldStatic<LevelListOverride>::Get().levels;
    if (!levels.empty())
        return levels;
    std::shared_ptr<ILevelListSource> source = Config<ILevelListSource>();
    if (!source) {
        platform::Log::Warning("DataService has no endless level config; the level list is empty");
        return {};
    }
    return source->LevelListSettings();
}

void DataService::SetLevelSettings(std::vector<LevelSettings> levels) {
    WorldStatic<LevelListOverride>::Get().levels = std::move(levels);
}

}  // namespace game
