/*
 * Checks the data service against a test world with its own clock, log and data folder. The
 * fixture builds the service and counts its data signals; parameterised suites then run one body
 * over tables of counters, statistics, daily-best times and preferences. Persistence is tested by
 * restarting the world and calling Start again, which builds a new service that has to read the
 * values back. Preference keys are spelled out here and the save file is parsed directly, so a
 * change of the stored form fails even when reads and writes still agree.
 */
#include "game/foundation/player/data_service.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "game/foundation/save/save_serializer.h"
#include "game/foundation/save/save_service.h"
#include "game/testing/fake_level_list_record.h"
#include "platform/core/objects.h"
#include "platform/storage/preferences.h"
#include "platform/testing/test_world.h"
#include "sdk/haptics/haptics.h"

namespace game {
namespace {

using platform::Preferences;

// Part of the log line by which the tests count writes of the save file; it must match what the
// save code logs, or the counts read 0.
constexpr const char* kWrote = "Writing save data to disk...";

// Shared fixture. Start leaves the new service in data and does not reset updates, so a test that
// counts signals after a restart or a change has to clear the counter itself.
class DataServiceTest : public platform::testing::WorldTest {
  protected:
    // Builds the service; the subscription is in place before it starts, as the
    // achievement service's would be.
    DataService* Start(std::shared_ptr<testing::FakeLevelListRecord> levelList = nullptr) {
        // Between the two construction calls the service exists but has not started, which leaves
        // room to inject its dependencies and connect the counter. Connected later, the counter
        // would miss the signal raised while the record loads.
        world().BeginConstruction();
        data = platform::GameObject::Create("Services")->AddComponent<DataService>();
        // Without a level list the service gets no config at all, so tests that call Start() see
        // the fallbacks that apply when none is found.
        data->InjectDependencies(levelList ? testing::WithRecords({levelList})
                                           : ServiceDependencies{});
        data->OnDataUpdated().Connect([this] { ++updates; }).BindTo(*data);
        world().EndConstruction();
        return data;
    }
    DataService* data = nullptr;
    int updates = 0;
};

// Loading a default record raises the signal once but stores nothing, so the key and the file stay
// absent until the first save.
TEST_F(DataServiceTest, AFirstStartHasTheDefaultRecordAndNoFile) {
    Start();
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(data->GetEndlessDataPlayEndlessCount(), 0);
    EXPECT_FALSE(SaveService::HasSave());
    EXPECT_FALSE(SaveService::Has(DataService::PLAYER_DATA_SAVE_KEY))
        << "stored only at the first save";
}

// Each case changes its counter twice, so the second change starts from a non-zero value
// and assigning (the same value again) and adding (twice the value) are told apart.
struct CounterCase {
    const char* name;
    std::function<void(DataService&)> change;
    std::function<int(const DataService&)> read;
    int expected;  // after the two changes
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failures;
// without it a struct holding std::function would be shown as raw bytes.
void PrintTo(const CounterCase& c, std::ostream* os) {
    *os << c.name;
}

class CounterTest : public DataServiceTest, public ::testing::WithParamInterface<CounterCase> {};

// The first change moves the counter off zero, then the log and the signal count are cleared so
// that only the second is measured. Writing must happen exactly once even for a change that alters
// no counter, such as the Emoji case.
TEST_P(CounterTest, EachChangeWritesOnceRaisesOnceAndPersists) {
    const CounterCase& c = GetParam();
    Start();
    c.change(*data);
    tw.ClearLog();
    updates = 0;
    c.change(*data);
    EXPECT_EQ(tw.LogCount(kWrote), 1);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(c.read(*data), c.expected);

    // The restart is followed by a new service, so data now points to a different object and the
    // value has to come from the saved record.
    tw.Restart();
    Start();
    EXPECT_EQ(c.read(*data), c.expected);
}

// Expands to two initialisers, the name and the lambda, which fill the first two fields of
// CounterCase; the reader and the expected value follow.
#define KESTO_STEP(Name) #Name, [](DataService & d) { d.Name(); }
#define KESTO_SET(Name, V) #Name "(" #V ")", [](DataService & d) { d.Name(V); }
#define KESTO_READ(Name) [](const DataService& d) { return d.Name(); }

// Expected values follow from two equal changes: a step of one gives 2, adding 25 gives 50,
// assigning 7 leaves 7. Adding 2000000000 twice would make 4000000000, above the largest int, so
// the counter stops at 2147483647. Emoji has no counter and reads 0.
INSTANTIATE_TEST_SUITE_P(
    Counters, CounterTest,
    ::testing::Values(
        CounterCase{KESTO_STEP(SetIAPDataWatchAdsCount), KESTO_READ(GetIAPDataWatchAdsCount), 2},
        CounterCase{KESTO_STEP(SetIAPDataSpendSkipItTicketCount),
                    KESTO_READ(GetIAPDataSpendSkipItTicketCount), 2},
        CounterCase{KESTO_STEP(SetMetaDataSpinWheelCount), KESTO_READ(GetMetaDataSpinWheelCount),
                    2},
        CounterCase{KESTO_STEP(SetMetaDataOpenChestCount), KESTO_READ(GetMetaDataOpenChestCount),
                    2},
        CounterCase{KESTO_STEP(SetMetaDataSpinSlotCount), KESTO_READ(GetMetaDataSpinSlotCount), 2},
        CounterCase{KESTO_STEP(SetMetaDataGetShieldCount), KESTO_READ(GetMetaDataGetShieldCount),
                    2},
        CounterCase{"SetSkinDataXSkinCount(Gems, 4)",
                    [](DataService& d) { d.SetSkinDataXSkinCount(UnlockType::Gems, 4); },
                    [](const DataService& d) { return d.GetSkinDataXSkinCount(UnlockType::Gems); },
                    4},
        CounterCase{
            "SetSkinDataXSkinCount(Rockets, 2)",
            [](DataService& d) { d.SetSkinDataXSkinCount(UnlockType::Rockets, 2); },
            [](const DataService& d) { return d.GetSkinDataXSkinCount(UnlockType::Rockets); }, 2},
        CounterCase{"SetSkinDataXSkinCount(Emoji, 3) has no counter",
                    [](DataService& d) { d.SetSkinDataXSkinCount(UnlockType::Emoji, 3); },
                    [](const DataService& d) { return d.GetSkinDataXSkinCount(UnlockType::Emoji); },
                    0},
        CounterCase{KESTO_SET(SetSagaDataLevelCount, 7), KESTO_READ(GetSagaDataLevelCount), 7},
        CounterCase{KESTO_SET(SetSagaDataCollectKestoCount, 25),
                    KESTO_READ(GetSagaDataCollectKestoCount), 50},
        CounterCase{KESTO_SET(SetSagaDataCollectKeyCount, 2),
                    KESTO_READ(GetSagaDataCollectKeyCount), 4},
        CounterCase{KESTO_SET(SetSagaDataCollectKeyCount, 2000000000),
                    KESTO_READ(GetSagaDataCollectKeyCount), 2147483647},  // stops at the top
        CounterCase{KESTO_SET(SetSagaDataCompletedHardLevelCount, 1),
                    KESTO_READ(GetSagaDataCompletedHardLevelCount), 2},
        CounterCase{KESTO_SET(SetEndlessDataTotalScoreCount, 930),
                    KESTO_READ(GetEndlessDataTotalScoreCount), 930},
        CounterCase{KESTO_STEP(SetEndlessDataDailyBestCount),
                    KESTO_READ(GetEndlessDataDailyBestCount), 2},
        CounterCase{KESTO_STEP(SetEndlessDataAllTimeBestCount),
                    KESTO_READ(GetEndlessDataAllTimeBestCount), 2},
        CounterCase{KESTO_STEP(SetEndlessDataEnterFeverModeCount),
                    KESTO_READ(GetEndlessDataEnterFeverModeCount), 2},
        CounterCase{KESTO_STEP(SetEndlessDataPlayEndlessCount),
                    KESTO_READ(GetEndlessDataPlayEndlessCount), 2},
        CounterCase{KESTO_SET(SetEndlessDataPlayEndlessCount, 9999999),
                    KESTO_READ(GetEndlessDataPlayEndlessCount), 9999999},
        CounterCase{KESTO_STEP(SetTileDataIceBreakCount), KESTO_READ(GetTileDataIceBreakCount), 2},
        CounterCase{KESTO_STEP(SetTileDataWoodBreakCount), KESTO_READ(GetTileDataWoodBreakCount),
                    2},
        CounterCase{KESTO_STEP(SetTileDataMetalBreakCount), KESTO_READ(GetTileDataMetalBreakCount),
                    2},
        CounterCase{KESTO_STEP(SetTileDataDefaultBreakCount),
                    KESTO_READ(GetTileDataDefaultBreakCount), 2},
        CounterCase{KESTO_STEP(SetTileDataIronBreakCount), KESTO_READ(GetTileDataIronBreakCount),
                    2},
        CounterCase{KESTO_STEP(SetTileDataMoveableBreakCount),
                    KESTO_READ(GetTileDataMoveableBreakCount), 2},
        CounterCase{KESTO_STEP(SetTileDataCollectLetterCount),
                    KESTO_READ(GetTileDataCollectLetterCount), 2},
        CounterCase{KESTO_STEP(SetTileDataCollectWordCount),
                    KESTO_READ(GetTileDataCollectWordCount), 2}),
    [](const ::testing::TestParamInfo<CounterCase>& info) {
        // GoogleTest allows only letters, digits and underscores in these names, and some case
        // names hold brackets and spaces, so the index is used; the readable name still comes from
        // PrintTo.
        return "Case" + std::to_string(info.index);
    });

#undef KESTO_STEP
#undef KESTO_SET
#undef KESTO_READ

// Each named change applied twice from a non-zero start: an adder moves its stat by twice
// its step, an assigner leaves just its value; no other stat moves.
enum class Kind { Add, Set };

// One named setter and getter with the statistic they must act on. The field by is the step for an
// adder and the final value for an assigner.
struct StatCase {
    const char* name;
    Stat stat;
    Kind kind;
    int by;
    std::function<void(DataService&)> change;
    std::function<int(const DataService&)> read;
};

void PrintTo(const StatCase& c, std::ostream* os) {
    *os << c.name;
}

class StatTest : public DataServiceTest, public ::testing::WithParamInterface<StatCase> {};

// Starting at 5, an adder of 1 must end at 7 and an adder of 25 at 55, while assigning 42 must
// leave 42. An assigner mistaken for an adder would give 5 + 84 = 89.
TEST_P(StatTest, TwoChangesFromANonZeroStartTellAddingFromAssigning) {
    constexpr int kStart = 5;
    const StatCase& c = GetParam();
    Start();
    data->Set(c.stat, kStart);
    c.change(*data);
    c.change(*data);
    const int expected = c.kind == Kind::Add ? kStart + 2 * c.by : c.by;
    EXPECT_EQ(c.read(*data), expected);
    // Reading by statistic as well catches a named setter and getter that agree with each other
    // but both use the wrong one.
    EXPECT_EQ(data->Get(c.stat), expected) << "the named change moves its own stat";
    // Relies on the statistics being numbered from 0 without gaps, with Count last. Everything but
    // the tested one must still be 0, since nothing else was touched after the start.
    for (int i = 0; i < static_cast<int>(Stat::Count); ++i) {
        if (static_cast<Stat>(i) != c.stat) {
            EXPECT_EQ(data->Get(static_cast<Stat>(i)), 0)
                << StatFieldOf(static_cast<Stat>(i)).field;
        }
    }
}

// Builds both method names from one suffix: TileDataIceBreakCount becomes SetTileDataIceBreakCount
// and GetTileDataIceBreakCount. A setter whose name does not match its getter can't use it.
#define KESTO_ADD_ONE(Suffix, S)                                                       \
    StatCase {                                                                         \
        "Set" #Suffix, Stat::S, Kind::Add, 1, [](DataService& d) { d.Set##Suffix(); }, \
            [](const DataService& d) { return d.Get##Suffix(); }                       \
    }
#define KESTO_WITH(Suffix, S, K, By)                             \
    StatCase {                                                   \
        "Set" #Suffix "(" #By ")", Stat::S, Kind::K, By,         \
            [](DataService& d) { d.Set##Suffix(By); },           \
            [](const DataService& d) { return d.Get##Suffix(); } \
    }
#define KESTO_SKIN(Type, S)                                                                \
    StatCase {                                                                             \
        "SetSkinDataXSkinCount(" #Type ", 3)", Stat::S, Kind::Set, 3,                      \
            [](DataService& d) { d.SetSkinDataXSkinCount(UnlockType::Type, 3); },          \
            [](const DataService& d) { return d.GetSkinDataXSkinCount(UnlockType::Type); } \
    }

// The skin entries fix which statistic each unlock type feeds, for example Gems to BasicSkin and
// Key to EpicSkin. PlayEndless is listed twice, since its setter without an argument adds one and
// the one with an argument assigns.
INSTANTIATE_TEST_SUITE_P(
    Stats, StatTest,
    ::testing::Values(KESTO_ADD_ONE(IAPDataWatchAdsCount, WatchAds),
                      KESTO_ADD_ONE(IAPDataSpendSkipItTicketCount, SpendSkipItTicket),
                      KESTO_ADD_ONE(MetaDataSpinWheelCount, SpinWheel),
                      KESTO_ADD_ONE(MetaDataOpenChestCount, OpenChest),
                      KESTO_ADD_ONE(MetaDataSpinSlotCount, SpinSlot),
                      KESTO_ADD_ONE(MetaDataGetShieldCount, GetShield), KESTO_SKIN(Gems, BasicSkin),
                      KESTO_SKIN(Score, RareSkin), KESTO_SKIN(Key, EpicSkin),
                      KESTO_SKIN(Planets, PlanetSkin), KESTO_SKIN(Rockets, RocketSkin),
                      KESTO_WITH(SagaDataLevelCount, SagaLevel, Set, 7),
                      KESTO_WITH(SagaDataCollectKestoCount, CollectKesto, Add, 25),
                      KESTO_WITH(SagaDataCollectKeyCount, CollectKey, Add, 2),
                      KESTO_WITH(SagaDataCompletedHardLevelCount, HardLevelPlayed, Add, 3),
                      KESTO_WITH(EndlessDataTotalScoreCount, TotalScore, Set, 930),
                      KESTO_ADD_ONE(EndlessDataDailyBestCount, DailyBest),
                      KESTO_ADD_ONE(EndlessDataAllTimeBestCount, AllTimeBest),
                      KESTO_ADD_ONE(EndlessDataEnterFeverModeCount, FeverModeEnter),
                      KESTO_ADD_ONE(EndlessDataPlayEndlessCount, PlayEndless),
                      KESTO_WITH(EndlessDataPlayEndlessCount, PlayEndless, Set, 42),
                      KESTO_ADD_ONE(TileDataIceBreakCount, IceTileBreak),
                      KESTO_ADD_ONE(TileDataWoodBreakCount, WoodTileBreak),
                      KESTO_ADD_ONE(TileDataMetalBreakCount, MetalTileBreak),
                      KESTO_ADD_ONE(TileDataDefaultBreakCount, DefaultTileBreak),
                      KESTO_ADD_ONE(TileDataIronBreakCount, IronTileBreak),
                      KESTO_ADD_ONE(TileDataMoveableBreakCount, MoveableTileBreak),
                      KESTO_ADD_ONE(TileDataCollectLetterCount, CollectLetter),
                      KESTO_ADD_ONE(TileDataCollectWordCount, CollectWord)),
    [](const ::testing::TestParamInfo<StatCase>& info) {
        return "Case" + std::to_string(info.index);
    });

#undef KESTO_ADD_ONE
#undef KESTO_WITH
#undef KESTO_SKIN

TEST_F(DataServiceTest, EveryStatIsSavedUnderItsGroupAndFieldName) {
    Start();
    // A different value per statistic, 100, 101 and so on, makes two swapped fields show up as a
    // wrong number.
    for (int i = 0; i < static_cast<int>(Stat::Count); ++i)
        data->Set(static_cast<Stat>(i), 100 + i);
    // Parses the file itself instead of asking SaveService, so the names on disk are checked and
    // not just a round trip.
    std::ifstream file(tw.dataPath() + "/Save.dat");
    const nlohmann::json save = nlohmann::json::parse(file);
    const nlohmann::json* record = nullptr;
    // The save is a list of entries with the key in $k and the value in $v. The pointer record
    // leads into save, which must therefore outlive it.
    for (const nlohmann::json& entry : save.at("$rcontent"))
        if (entry.at("$k") == DataService::PLAYER_DATA_SAVE_KEY)
            record = &entry.at("$v");
    ASSERT_TRUE(record);
    for (int i = 0; i < static_cast<int>(Stat::Count); ++i) {
        StatField name = StatFieldOf(static_cast<Stat>(i));
        EXPECT_EQ(record->at(std::string(name.group)).at(std::string(name.field)), 100 + i)
            << name.group << "." << name.field;
    }
}

// The stored record covers two ways a group can be missing: tileData is null, and others such as
// metaData are left out. Both have to be filled while the watch-ads count of 3 survives.
TEST_F(DataServiceTest, AStoredRecordMissingAGroupGetsAFreshOneAndIsSaved) {
    const std::string path = tw.dataPath() + "/Save.dat";
    const std::string original =
        R"({"$id":0,"$type":"0|KestoGames.SaveSystem.SaveData","$rlength":1,"$rcontent":[
        {"$k":"Kesto.DataService.PlayerData","$v":{"$id":1,"$type":"1|KestoGames.DataSystem.PlayerData",
         "iapData":{"$id":2,"watchAdsCount":3},"tileData":null}}]})";
    // The file must exist before Start, which loads it; the temporary stream is closed at the end
    // of this statement, so the text is complete by then.
    std::ofstream(path) << original;
    Start();
    EXPECT_EQ(data->GetIAPDataWatchAdsCount(), 3) << "the rest of the record is kept";
    // Saving the completed record inside the load raises no signal of its own; going through
    // SetPlayerData there would give 2.
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(tw.LogContains("The player data in " + path + " lacked some of its groups",
                               platform::LogLevel::Warning));
    EXPECT_EQ(tw.LogCount(kWrote), 1);
    std::ifstream backup(path + ".bak");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(backup), {}), original)
        << "the file as it was is kept as the backup";

    // Asks the store rather than the service, to prove that the filled groups were saved as well
    // as held in memory.
    auto stored = SaveService::Get<std::shared_ptr<PlayerData>>(DataService::PLAYER_DATA_SAVE_KEY);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->tileData && stored->metaData && stored->endlessData);
    data->SetTileDataCollectWordCount();
    EXPECT_EQ(data->GetTileDataCollectWordCount(), 1);
}

struct DailyBestCase {
    const char* name;
    std::int64_t millisecondsLater;
    int expected;
};

class DailyBestTest : public DataServiceTest,
                      public ::testing::WithParamInterface<DailyBestCase> {};

// The clock is set to a whole second, so the stored stamp loses nothing and the window ends
// exactly 86400 seconds later.
TEST_P(DailyBestTest, TheWindowIs24HoursFromTheLastWrite) {
    Start();
    tw.SetUtc(1'767'225'600'000);
    data->SetDailyBestScore(80);
    EXPECT_EQ(data->DailyBestTimeStamp(), 1'767'225'600);
    EXPECT_EQ(Preferences::GetString("Kesto.DataService.DailyBestTimeStamp"), "1767225600");
    tw.SetUtc(1'767'225'600'000 + GetParam().millisecondsLater);
    EXPECT_EQ(data->DailyBestScore(), GetParam().expected);
    EXPECT_EQ(data->DailyBestValue(), 80) << "the stored value is never cleared";
}

// 86,400,000 ms is exactly 24 hours: the window end equals the current time, is not before it, and
// the score still counts. One millisecond more is already too late.
INSTANTIATE_TEST_SUITE_P(Window, DailyBestTest,
                         ::testing::Values(DailyBestCase{"Now", 0, 80},
                                           DailyBestCase{"At24h", 86'400'000, 80},
                                           DailyBestCase{"At24hAndASecond", 86'401'000, 0},
                                           DailyBestCase{"At24hAndAMillisecond", 86'400'001, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataServiceTest, ANewDailyBestRestartsTheWindowAndANeverWrittenOneReadsZero) {
    Start();
    EXPECT_EQ(data->DailyBestTimeStamp(), 0);
    EXPECT_EQ(data->DailyBestScore(), 0);
    tw.SetUtc(1'000'000'000'000);
    data->SetDailyBestScore(10);
    tw.SetUtc(1'000'000'000'000 + 86401'000);
    ASSERT_EQ(data->DailyBestScore(), 0);
    // Written 86401 seconds after the first score, this opens a window that ends at 172801; the
    // read below at 172800 falls one second inside it, although the first window is long over.
    data->SetDailyBestScore(12);
    tw.SetUtc(1'000'000'000'000 + 2 * 86400'000);
    EXPECT_EQ(data->DailyBestScore(), 12);
}

// Every integer-stored preference: its exact key, its default, and the value it stores.
struct PrefCase {
    const char* key;  // after "Kesto.DataService."
    int byDefault;
    std::function<int(const DataService&)> read;
    std::function<void(DataService&)> writeOther;  // writes the value that is not the default
    int stored;
    bool isFlag;
};

void PrintTo(const PrefCase& c, std::ostream* os) {
    *os << c.key;
}

// Makes a case for a flag, with booleans turned into 0 and 1 so that flags and numbers share one
// type. writeOther writes the opposite of the default: writing the default itself would not show
// whether a later read came from the store.
PrefCase Flag(const char* key, bool byDefault, bool (DataService::*get)() const,
              void (DataService::*set)(bool)) {
    return {key,
            byDefault ? 1 : 0,
            [get](const DataService& d) { return (d.*get)() ? 1 : 0; },
            [set, byDefault](DataService& d) { (d.*set)(!byDefault); },
            byDefault ? 0 : 1,
            true};
}

PrefCase Number(const char* key, int (DataService::*get)() const, void (DataService::*set)(int)) {
    return {key,
            0,
            [get](const DataService& d) { return (d.*get)(); },
            [set](DataService& d) { (d.*set)(37); },
            37,
            false};
}

// A preference added with one of the macros needs a row here to have its key checked.
// IsClassicEndlessEnabled is listed as false because these tests start without a level list;
// otherwise its default comes from the config. The green-screen colour and the daily-best stamp
// are stored as text and so are tested elsewhere.
const PrefCase kPrefCases[] = {
    Flag("IsHapticEnabled", true, &DataService::IsHapticEnabled, &DataService::SetIsHapticEnabled),
    Flag("IsNewUser", true, &DataService::IsNewUser, &DataService::SetIsNewUser),
    Flag("IsGodMode", false, &DataService::IsGodMode, &DataService::SetIsGodMode),
    Flag("IsClassicEndlessEnabled", false, &DataService::IsClassicEndlessEnabled,
         &DataService::SetIsClassicEndlessEnabled),
    Flag("IsScoreTextBigger", false, &DataService::IsScoreTextBigger,
         &DataService::SetIsScoreTextBigger),
    Number("TotalScore", &DataService::TotalScore, &DataService::SetTotalScore),
    Number("AttemptCount", &DataService::AttemptCount, &DataService::SetAttemptCount),
    Number("BestScore", &DataService::BestScore, &DataService::SetBestScore),
    Number("LastClaimedScore", &DataService::LastClaimedScore, &DataService::SetLastClaimedScore),
    Flag("IsGreenScreen", false, &DataService::IsGreenScreen, &DataService::SetIsGreenScreen),
    Flag("IsEasyRush", false, &DataService::IsEasyRush, &DataService::SetIsEasyRush),
    Flag("WillShowTapParticle", true, &DataService::WillShowTapParticle,
         &DataService::SetWillShowTapParticle),
    Flag("WillHideUI", false, &DataService::WillHideUI, &DataService::SetWillHideUI),
    Flag("WillHideScore", false, &DataService::WillHideScore, &DataService::SetWillHideScore),
    Flag("WillOverrideThemeColor", false, &DataService::WillOverrideThemeColor,
         &DataService::SetWillOverrideThemeColor),
    Number("OverriddenThemeIndex", &DataService::OverriddenThemeIndex,
           &DataService::SetOverriddenThemeIndex),
    Number("DailyBestValue", &DataService::DailyBestValue, &DataService::SetDailyBestValue),
    Flag("WillOverrideSpeed", false, &DataService::WillOverrideSpeed,
         &DataService::SetWillOverrideSpeed),
    Number("OverriddenSpeed", &DataService::OverriddenSpeed, &DataService::SetOverriddenSpeed),
    Number("CollectWordIndex", &DataService::CollectWordIndex, &DataService::SetCollectWordIndex),
    Number("CollectLetterIndex", &DataService::CollectLetterIndex,
           &DataService::SetCollectLetterIndex),
    Number("LastAnimatedSagaRoadIndex", &DataService::LastAnimatedSagaRoadIndex,
           &DataService::SetLastAnimatedSagaRoadIndex),
    Number("DailyRewardDayCount", &DataService::DailyRewardDayCount,
           &DataService::SetDailyRewardDayCount),
    Flag("IsShownChestPopup", false, &DataService::IsShownChestPopup,
         &DataService::SetIsShownChestPopup),
    Flag("IsShownWheelPopup", false, &DataService::IsShownWheelPopup,
         &DataService::SetIsShownWheelPopup),
    Flag("IsShownSkinClaimPopup", false, &DataService::IsShownSkinClaimPopup,
         &DataService::SetIsShownSkinClaimPopup),
    Flag("IsShownPiggyBankPopup", false, &DataService::IsShownPiggyBankPopup,
         &DataService::SetIsShownPiggyBankPopup),
};

class PrefTest : public DataServiceTest, public ::testing::WithParamInterface<PrefCase> {};

TEST_P(PrefTest, HasItsKeyDefaultAndStoredForm) {
    const PrefCase& c = GetParam();
    // Spelled out here rather than taken from PrefKey, so a changed prefix fails the test.
    const std::string key = std::string("Kesto.DataService.") + c.key;
    Start();
    EXPECT_EQ(c.read(*data), c.byDefault);
    EXPECT_FALSE(Preferences::HasKey(key)) << "a read writes nothing";

    c.writeOther(*data);
    // -100 is stored by no case, so a key that was never written can't pass for a stored 0.
    EXPECT_EQ(Preferences::GetInt(key, -100), c.stored);
    EXPECT_EQ(c.read(*data), c.stored);
    tw.Restart();
    Start();
    EXPECT_EQ(c.read(*data), c.stored);

    if (c.isFlag) {
        // Also covers flags that default to true: the key exists, so the fallback no longer
        // applies and 2 reads as false.
        Preferences::SetInt(key, 2);
        EXPECT_EQ(c.read(*data), 0) << "only a stored 1 reads as true";
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, PrefTest, ::testing::ValuesIn(kPrefCases),
                         [](const ::testing::TestParamInfo<PrefCase>& info) {
                             return std::string(info.param.key);
                         });

TEST_F(DataServiceTest, PreferencesUseTheirExactKeysAndStoredForms) {
    Start();
    data->SetTotalScore(120);
    data->SetIsGodMode(true);
    data->SetWillShowTapParticle(false);
    // 0.5 of 255 is 127.5, stored as 128 or hex 80; the colour read back is therefore 128/255 and
    // not 0.5.
    data->SetGreenScreenColor(platform::Color(1.0f, 0.5f, 0.0f));
    data->SetIsShownPiggyBankPopup(true);
    EXPECT_EQ(Preferences::GetInt("Kesto.DataService.TotalScore"), 120);
    EXPECT_EQ(Preferences::GetInt("Kesto.DataService.IsGodMode"), 1);
    EXPECT_EQ(Preferences::GetInt("Kesto.DataService.WillShowTapParticle", 7), 0);
    EXPECT_EQ(Preferences::GetString("Kesto.DataService.GreenScreenColor"), "ff8000");
    EXPECT_EQ(Preferences::GetInt("Kesto.DataService.IsShownPiggyBankPopup"), 1);

    tw.Restart();
    Start();
    EXPECT_EQ(data->TotalScore(), 120);
    EXPECT_TRUE(data->IsGodMode());
    EXPECT_FALSE(data->WillShowTapParticle());
    EXPECT_EQ(data->GreenScreenColor(), platform::Color(1.0f, 128 / 255.0f, 0.0f));
}

TEST_F(DataServiceTest, NeverWrittenKeysGiveDefaultsAndUnreadableOnesFallBack) {
    Start();
    EXPECT_TRUE(data->IsHapticEnabled());
    EXPECT_TRUE(data->IsNewUser());
    EXPECT_TRUE(data->WillShowTapParticle());
    EXPECT_FALSE(data->IsGreenScreen());
    EXPECT_EQ(data->GreenScreenColor(), platform::Color(0, 1, 0));

    Preferences::SetInt("Kesto.DataService.IsGodMode", 2);
    Preferences::SetString("Kesto.DataService.GreenScreenColor", "not a colour");
    // Text with trailing letters is rejected whole: the result is the fallback 0 and not 12.
    Preferences::SetString("Kesto.DataService.DailyBestTimeStamp", "12abc");
    EXPECT_FALSE(data->IsGodMode()) << "a stored 2 is not 1";
    EXPECT_EQ(data->GreenScreenColor(), platform::Color(0, 1, 0));
    EXPECT_EQ(data->DailyBestTimeStamp(), 0);
    EXPECT_TRUE(tw.LogContains("Kesto.DataService.GreenScreenColor", platform::LogLevel::Warning));
}

TEST_F(DataServiceTest, TheHapticsFlagDrivesTheSwitchAndStopsAPlayingPattern) {
    // Stored before the service starts, because Initialize reads the flag once and sets the switch
    // from it.
    Preferences::SetInt("Kesto.DataService.IsHapticEnabled", 0);
    Start();
    EXPECT_FALSE(sdk::Haptics::IsHapticsEnabled()) << "set from the flag at start";

    std::vector<bool> seen;
    platform::Connection c =
        data->OnHapticStatusChanged().Connect([&](bool on) { seen.push_back(on); });
    data->SetIsHapticEnabled(true);
    EXPECT_TRUE(sdk::Haptics::IsHapticsEnabled());
    // Clears what came before, so the request found below comes from switching off.
    sdk::Haptics::ClearRequests();
    data->SetIsHapticEnabled(false);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_FALSE(data->IsHapticEnabled());
    ASSERT_FALSE(sdk::Haptics::Requests().empty());
    EXPECT_EQ(sdk::Haptics::Requests().back().kind, sdk::HapticRequest::Kind::Stop);
}

TEST_F(DataServiceTest, ClassicEndlessAndTheLevelListFollowTheConfigUnlessOverridden) {
    auto levelList = std::make_shared<testing::FakeLevelListRecord>();
    levelList->classicEndlessDefault = true;
    levelList->levels = {LevelSettings{.levelTarget = 30},
                         LevelSettings{.isHard = true, .levelTarget = 1}};
    Start(levelList);
    EXPECT_TRUE(data->IsClassicEndlessEnabled());
    data->SetIsClassicEndlessEnabled(false);
    EXPECT_FALSE(data->IsClassicEndlessEnabled());

    ASSERT_EQ(data->LevelListSettings().size(), 2u);
    EXPECT_EQ(data->LevelListSettings()[0].levelTarget, 30);
    // One default level against the config's two makes the sizes tell which list is in use; the
    // empty list below removes the override.
    DataService::SetLevelSettings({LevelSettings{}});
    EXPECT_EQ(data->LevelListSettings().size(), 1u);
    DataService::SetLevelSettings({});
    EXPECT_EQ(data->LevelListSettings().size(), 2u);
}

}  // namespace
}  // namespace game
