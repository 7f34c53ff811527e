/*
 * Checks the save store against real files in the test world's data folder. The usual path is Set,
 * Write, a restart of the world and then Get: the store belongs to the world, so a value that
 * survives must have come from disk. File helpers in the fixture look at and plant bytes without
 * going through the store, and a fault-injecting file layer makes single operations fail. The
 * parameterized suite at the end sends a list of damaged files through one recovery scenario, with
 * and without a backup.
 */
#include "game/foundation/save/save_service.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/foundation/save/save_serializer.h"
#include "platform/testing/fault_injecting_file_system.h"
#include "platform/testing/test_world.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Builds the bytes of a valid file without touching the store, so a test can plant them as the
// file or the backup and tell by the marker which one was read.
std::string MarkerFile(int marker) {
    SaveData data;
    data.Set("Marker", marker);
    return SaveSerializer::Serialize(data);
}

class SaveTest : public platform::testing::WorldTest {
  protected:
    std::string Path() const { return tw.dataPath() + "/Save.dat"; }
    // Binary mode keeps the bytes as given on every platform. The temporary stream closes at the
    // end of the statement, so the content is on file before the next call reads it.
    static void WriteBytes(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // A missing file gives an empty string, just as an empty file does, so existence has to be
    // checked separately.
    static std::string ReadBytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // Finds the copies moved aside by the ".corrupt-" in their file name. Directory order is
    // unspecified, so callers assert that there is exactly one before using the first.
    std::vector<std::string> SetAside() const {
        std::vector<std::string> out;
        for (auto& e : fs::directory_iterator(tw.dataPath()))
            if (e.path().filename().string().find(".corrupt-") != std::string::npos)
                out.push_back(e.path().string());
        return out;
    }
    // Removes the content but keeps the folder itself, which the next files are written into.
    void ClearFolder() {
        for (auto& e : fs::directory_iterator(tw.dataPath()))
            fs::remove_all(e.path());
    }
    // Changes a counter in several of the data groups, so that losing one of those groups in a
    // round trip shows up as a difference. The level count of 12 is also looked up by value in the
    // JSON test.
    static std::shared_ptr<PlayerData> SomePlayerData() {
        auto p = PlayerData::Default();
        p->SetIAPDataWatchAdsCount();
        p->SetSagaDataLevelCount(12);
        p->SetEndlessDataTotalScoreCount(3400);
        p->SetTileDataCollectWordCount();
        p->SetSkinDataXSkinCount(UnlockType::Rockets, 2);
        return p;
    }
};

// A missing file is the normal first start, not a damaged one: the defaults come back, no warning
// is logged, and reading alone creates nothing in the folder.
TEST_F(SaveTest, AFreshInstallGivesDefaultsAndWritesNoFile) {
    EXPECT_EQ(SaveService::Get<int>("Marker", 42), 42);
    EXPECT_FALSE(SaveService::Has("Marker"));
    EXPECT_FALSE(SaveService::HasSave());
    EXPECT_TRUE(fs::is_empty(tw.dataPath()));
    EXPECT_FALSE(tw.LogContains("", platform::LogLevel::Warning));
}

// Set changes memory only, and neither the pause nor the quit may flush it; the -1 after the
// restart shows that the 5 never reached the disk.
TEST_F(SaveTest, SetWithoutWriteIsLostAcrossARestartEvenAfterPauseAndQuit) {
    SaveService::Set("Marker", 5);
    world().SendApplicationPause(true);
    tw.Restart();  // sends quit first
    EXPECT_EQ(SaveService::Get<int>("Marker", -1), -1);
    EXPECT_FALSE(SaveService::HasSave());
}

TEST_F(SaveTest, WriteRoundTripsEveryValueWithItsType) {
    auto player = SomePlayerData();
    auto timers = std::make_shared<TimerObjectDictionary>();
    auto daily = std::make_shared<TimerObject>("Meta.0.DailyReward", 1'000'000, 86400);
    daily->savedRemainingTime = 500;
    // A non-zero value here makes the 0 read back below meaningful: it can only come from the
    // field being skipped, not from an equal value being stored.
    daily->remainingTime = 77;  // not stored
    (*timers)["Meta.0.DailyReward"] = daily;
    (*timers)["Meta.0.FortuneWheel"] = std::make_shared<TimerObject>("Meta.0.FortuneWheel", 5, 60);

    SaveService::Set("Marker", 5);
    SaveService::Set("Kesto.DataService.PlayerData", player);
    SaveService::Set("TimerServiceQor", timers);
    // The quotes need escaping in JSON, and the last two bytes are one UTF-8 character that has to
    // survive unchanged.
    SaveService::Set("Name", std::string("Ada \"the\" \xC3\xA9"));
    SaveService::Set("Flag", true);
    // 2^40 does not fit in 32 bits, so a value narrowed to int on the way would come back
    // different.
    SaveService::Set("Big", std::int64_t{1} << 40);
    // 0.1 has no exact binary form; the exact comparison below holds only if enough digits are
    // written.
    SaveService::Set("Ratio", 0.1);
    // JSON has no number form for NaN, so this value needs a representation of its own in the
    // file. It never equals itself, hence the isnan check below.
    SaveService::Set("Odd", std::nanf(""));
    ASSERT_TRUE(SaveService::Write());
    tw.Restart();

    EXPECT_EQ(SaveService::Get<int>("Marker"), 5);
    auto readPlayer = SaveService::Get<std::shared_ptr<PlayerData>>("Kesto.DataService.PlayerData");
    ASSERT_TRUE(readPlayer);
    EXPECT_TRUE(readPlayer->SameCounters(*player));
    auto readTimers = SaveService::Get<std::shared_ptr<TimerObjectDictionary>>("TimerServiceQor");
    ASSERT_TRUE(readTimers);
    ASSERT_EQ(readTimers->size(), 2u);
    const TimerObject& t = *readTimers->at("Meta.0.DailyReward");
    EXPECT_EQ(t.StartTime(), 1'000'000);
    EXPECT_EQ(t.ID(), "Meta.0.DailyReward");
    EXPECT_EQ(t.Duration(), 86400);
    EXPECT_EQ(t.SavedRemainingTime(), 500);
    EXPECT_EQ(t.RemainingTime(), 0);
    EXPECT_EQ(SaveService::Get<std::string>("Name"), "Ada \"the\" \xC3\xA9");
    EXPECT_TRUE(SaveService::Get<bool>("Flag"));
    EXPECT_EQ(SaveService::Get<std::int64_t>("Big"), std::int64_t{1} << 40);
    EXPECT_EQ(SaveService::Get<double>("Ratio"), 0.1);
    EXPECT_TRUE(std::isnan(SaveService::Get<float>("Odd")));

    // The key exists but holds an int, so Get returns the fallback and warns instead of converting
    // the 5 to text.
    EXPECT_EQ(SaveService::Get<std::string>("Marker", "fallback"), "fallback");
    EXPECT_TRUE(
        tw.LogContains("holds a System.Int32, not a System.String", platform::LogLevel::Warning));
}

// Null timers are left out of the file: three slots go in and one comes back. The missing warning
// shows that the file was not taken for a damaged one.
TEST_F(SaveTest, ATimerDictionaryWithAnEmptySlotReadsBackWithItsOtherTimers) {
    auto timers = std::make_shared<TimerObjectDictionary>();
    (*timers)["Meta.0.Chest"] = nullptr;
    (*timers)["Meta.0.DailyReward"] = std::make_shared<TimerObject>("Meta.0.DailyReward", 7, 60);
    (*timers)["Meta.0.Wheel"] = nullptr;
    SaveService::Set("TimerServiceQor", timers);
    ASSERT_TRUE(SaveService::Write());
    tw.Restart();

    auto read = SaveService::Get<std::shared_ptr<TimerObjectDictionary>>("TimerServiceQor");
    ASSERT_TRUE(read) << "the file must read back whole";
    ASSERT_EQ(read->size(), 1u);
    EXPECT_EQ(read->at("Meta.0.DailyReward")->Duration(), 60);
    EXPECT_FALSE(tw.LogContains("", platform::LogLevel::Warning));
}

TEST_F(SaveTest, RecordsAreHeldByReferenceSoAnyLaterWriteCarriesTheirChanges) {
    auto player = PlayerData::Default();
    SaveService::Set("Kesto.DataService.PlayerData", player);
    ASSERT_TRUE(SaveService::Write());
    // Changes the record after it was stored, with no second Set. The dictionary shares the
    // pointer, so the write made for the other key below has to carry this change too.
    player->SetTileDataIceBreakCount();
    SaveService::Set("Kesto.Conditions.Daily.TotalTryCountInGame", 3);  // stored without a write
    ASSERT_TRUE(SaveService::Write());
    tw.Restart();
    EXPECT_EQ(SaveService::Get<std::shared_ptr<PlayerData>>("Kesto.DataService.PlayerData")
                  ->GetTileDataIceBreakCount(),
              1);
    EXPECT_EQ(SaveService::Get<int>("Kesto.Conditions.Daily.TotalTryCountInGame"), 3);
}

TEST_F(SaveTest, TheFileIsTheSerializersJsonFormInDeclarationOrder) {
    SaveData data;
    data.Set("A", 1);
    data.Set("B", 2);
    data.Set("P", SomePlayerData());
    // The ordered JSON type keeps keys as they stand in the text, where the default type would
    // sort them; the key list comparisons below depend on that.
    auto root = nlohmann::ordered_json::parse(SaveSerializer::Serialize(data));

    std::vector<std::string> keys;
    for (auto& [k, v] : root.items())
        keys.push_back(k);
    EXPECT_EQ(keys,
              (std::vector<std::string>{"$id", "$type", "comparer", "$rlength", "$rcontent"}));
    EXPECT_EQ(root["$id"], 0);
    EXPECT_EQ(root["$type"], "0|KestoGames.SaveSystem.SaveData");
    EXPECT_EQ(root["$rlength"], 3);
    const auto& entries = root["$rcontent"];
    EXPECT_EQ(entries[0]["$k"], "A");
    EXPECT_EQ(entries[0]["$v"]["$type"], "2|System.Int32") << "a type's first use names it";
    EXPECT_EQ(entries[1]["$v"]["$type"], 2) << "and later uses give its number";
    EXPECT_EQ(entries[1]["$v"]["$value"], 2);

    const auto& player = entries[2]["$v"];
    keys.clear();
    for (auto& [k, v] : player.items())
        keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"$id", "$type", "iapData", "metaData", "skinData",
                                              "sagaData", "endlessData", "tileData"}));
    EXPECT_FALSE(player["iapData"].contains("$type")) << "a field's place fixes its type";
    keys.clear();
    for (auto& [k, v] : player["iapData"].items())
        keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"$id", "watchAdsCount", "spendSkipItTicketCount"}));
    EXPECT_EQ(player["sagaData"]["levelCount"], 12);
}

TEST_F(SaveTest, WriteErrorsAreWarningsAndLeaveTheOldFileAndTheValuesForTheNextTry) {
    SaveService::Set("Marker", 1);
    ASSERT_TRUE(SaveService::Write());
    const std::string before = ReadBytes(Path());

    auto faults = std::make_shared<platform::FaultInjectingFileSystem>();
    SaveService::SetFileSystem(faults);
    // Eight bytes are fewer than any serialized store needs, so the write fails for lack of space
    // and the old file must stay byte for byte the same.
    faults->SetFreeSpace(8);
    SaveService::Set("Marker", 2);
    EXPECT_FALSE(SaveService::Write());
    EXPECT_TRUE(tw.LogContains("Writing error: ", platform::LogLevel::Warning));
    EXPECT_EQ(ReadBytes(Path()), before);
    EXPECT_EQ(SaveService::Get<int>("Marker"), 2);

    faults->Clear();
    faults->SetFreeSpace(std::nullopt);
    // No new Set comes before this write, so the 2 it saves must have stayed in memory through the
    // failed try.
    EXPECT_TRUE(SaveService::Write());
    tw.Restart();
    EXPECT_EQ(SaveService::Get<int>("Marker"), 2);
}

TEST_F(SaveTest, AWriteBeforeAnyReadKeepsWhatTheFileHeld) {
    SaveService::Set("Marker", 7);
    ASSERT_TRUE(SaveService::Write());
    tw.Restart();
    // Nothing has been read in this world yet, so Write must load the file first. Writing an
    // unread, empty dictionary would wipe out the 7.
    ASSERT_TRUE(SaveService::Write());
    tw.Restart();
    EXPECT_EQ(SaveService::Get<int>("Marker"), 7);
}

TEST_F(SaveTest, DeleteSaveRemovesTheFileAndItsBackupSoNothingComesBack) {
    SaveService::Set("Marker", 1);
    ASSERT_TRUE(SaveService::Write());
    ASSERT_TRUE(SaveService::Write());  // the second write keeps a backup
    ASSERT_TRUE(fs::exists(Path() + ".bak"));

    SaveService::DeleteSave();
    EXPECT_FALSE(SaveService::HasSave());
    // A backup left behind would bring the marker back, because a read falls back to it when the
    // main file cannot be used.
    EXPECT_FALSE(fs::exists(Path() + ".bak"));
    EXPECT_TRUE(tw.LogContains("Save deleted successfully: " + Path()));
    EXPECT_FALSE(SaveService::Has("Marker"));

    SaveService::DeleteSave();
    EXPECT_TRUE(tw.LogContains("There is no save data to delete!"));
    tw.Restart();
    EXPECT_EQ(SaveService::Get<int>("Marker", -1), -1);
}

TEST_F(SaveTest, EmptyKeysAndNullRecordsAreRefused) {
    // Drops earlier messages, so that the check for an empty log covers only the two reads that
    // follow.
    tw.ClearLog();
    EXPECT_FALSE(SaveService::Has(""));
    EXPECT_EQ(SaveService::Get<int>("", 9), 9);
    EXPECT_TRUE(platform::Log::Captured().empty()) << "reads with an empty key say nothing";

    SaveService::Set("", 1);
    EXPECT_TRUE(tw.LogContains("Key is null or empty"));
    // The null pointer is given its record type, because Set accepts only the exact types of the
    // save file; a bare nullptr would not compile.
    SaveService::Set("P", std::shared_ptr<PlayerData>());
    EXPECT_TRUE(tw.LogContains("Value is null"));
    EXPECT_FALSE(SaveService::Has("P"));

    SaveService::Set("K", 1);
    SaveService::Delete("K");
    EXPECT_FALSE(SaveService::Has("K"));
}

TEST_F(SaveTest, AnUnreadableFileThatCannotBeMovedAsideIsNeverWrittenOver) {
    // The text stops in the middle of a string, so it cannot be parsed as JSON.
    const std::string bad = "{\"$id\":0,\"$type\":\"0|KestoGames.SaveSy";
    WriteBytes(Path(), bad);
    WriteBytes(Path() + ".bak", MarkerFile(7));
    auto faults = std::make_shared<platform::FaultInjectingFileSystem>();
    // The read's move and the first write's new try both fail.
    faults->Fail(platform::FileOp::Rename, EBUSY, ".corrupt-", 0, 2);
    // Installed before the first Get, because that call triggers the read whose move has to fail.
    SaveService::SetFileSystem(faults);

    EXPECT_EQ(SaveService::Get<int>("Marker", -1), 7) << "the backup is read";
    SaveService::Set("After", 1);
    EXPECT_FALSE(SaveService::Write());
    EXPECT_TRUE(tw.LogContains("could not be set aside, so it is not written over",
                               platform::LogLevel::Warning));
    EXPECT_EQ(ReadBytes(Path()), bad);
    // A normal write keeps the previous file as the backup, which here would put the broken bytes
    // over the only good copy.
    EXPECT_EQ(ReadBytes(Path() + ".bak"), MarkerFile(7)) << "nor is the good backup replaced by it";

    // Both injected failures are used up by now, so this write first moves the bad file aside and
    // then saves.
    ASSERT_TRUE(SaveService::Write()) << "once it can move, the write goes on";
    std::vector<std::string> aside = SetAside();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside[0]), bad);
    tw.Restart();
    // Set was not called again after the refused write, so this value was kept in memory until the
    // write that succeeded.
    EXPECT_EQ(SaveService::Get<int>("After"), 1);
    EXPECT_EQ(SaveService::Get<int>("Marker"), 7);
}

// --- damaged files ---

struct Damage {
    // Becomes part of the test's name, so it must be unique in the list and made of letters,
    // digits or underscores.
    const char* name;
    std::string bytes;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failures
// instead of a dump of the object's bytes.
void PrintTo(const Damage& d, std::ostream* os) {
    *os << d.name;
}

// The brackets balance, as in "[[]]" for a depth of 2, so the text is valid JSON syntax whatever
// its depth.
std::string Nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// Opens a store that announces one entry and leaves the entry list open; each user appends one
// entry and the closing "]}".
const std::string kHead =
    R"({"$id":0,"$type":"0|KestoGames.SaveSystem.SaveData","$rlength":1,"$rcontent":[)";

// The cases run from bytes that are not JSON to well-formed JSON that breaks one rule of the
// format. CountMismatch, for example, announces 3 entries and holds none, and UndefinedTypeNumber
// refers to a type 7 that nothing before it introduced.
std::vector<Damage> Damages() {
    // 99 is neither the backup's 7 nor the default -1, so a value salvaged from the truncated half
    // would be noticed.
    std::string good = MarkerFile(99);
    return {
        {"Empty", ""},
        {"Truncated", good.substr(0, good.size() / 2)},
        {"Garbage", "\x01\x02 this is not JSON {"},
        {"NotADictionary", "[1, 2, 3]"},
        {"RootOfAnotherType",
         R"({"$id":0,"$type":"0|KestoGames.DataSystem.PlayerData","$rlength":0,"$rcontent":[]})"},
        {"UnknownType",
         kHead + R"({"$k":"Marker","$v":{"$type":"1|System.Diagnostics.Process","$value":1}}]})"},
        {"UndefinedTypeNumber", kHead + R"({"$k":"Marker","$v":{"$type":7,"$value":1}}]})"},
        {"WrongValueType",
         kHead + R"({"$k":"Marker","$v":{"$type":"1|System.Int32","$value":"many"}}]})"},
        {"WrongCounterType",
         kHead + R"({"$k":"P","$v":{"$id":1,"$type":"1|KestoGames.DataSystem.PlayerData",)"
                 R"("iapData":{"$id":2,"watchAdsCount":"lots"}}}]})"},
        {"MismatchedFieldType",
         kHead + R"({"$k":"P","$v":{"$id":1,"$type":"1|KestoGames.DataSystem.PlayerData",)"
                 R"("iapData":{"$id":2,"$type":"2|KestoGames.TimerSystem.TimerObject"}}}]})"},
        {"ValueWithoutType", kHead + R"({"$k":"Marker","$v":5}]})"},
        {"CountMismatch",
         R"({"$id":0,"$type":"0|KestoGames.SaveSystem.SaveData","$rlength":3,"$rcontent":[]})"},
        {"DeeplyNested", Nested(5000)},
        {"DeeplyNestedInsideAnEntry",
         kHead + R"({"$k":"Marker","$v":{"$type":"1|System.Int32","$value":)" + Nested(40) +
             "}}]}"},
    };
}

// SaveTest already is a GoogleTest fixture, so only the parameter interface is added; a second
// fixture base would make the test class ambiguous.
class DamagedSaveTest : public SaveTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedSaveTest, GivesTheBackupOrAnEmptyStoreAndKeepsTheBadFileAside) {
    const Damage& damage = GetParam();
    for (bool withBackup : {false, true}) {
        SCOPED_TRACE(withBackup ? "with a backup" : "without a backup");
        // Both passes run in one test, so the files of the first pass must go before the second
        // plants its own.
        ClearFolder();
        WriteBytes(Path(), damage.bytes);
        if (withBackup)
            WriteBytes(Path() + ".bak", MarkerFile(7));
        // Restarting after the files are planted leaves the store unread, so the Get below is what
        // meets the damaged file.
        tw.Restart();
        tw.ClearLog();

        EXPECT_EQ(SaveService::Get<int>("Marker", -1), withBackup ? 7 : -1);
        std::vector<std::string> aside = SetAside();
        // Stops the test here when the count is off, because the next line uses the first element.
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadBytes(aside[0]), damage.bytes) << "the bad file is kept as it was";
        EXPECT_TRUE(tw.LogContains("Reading error: " + Path(), platform::LogLevel::Warning));

        // Recovery must leave a store that can be written: what was recovered and the new entry go
        // into a fresh file, which the next restart reads without setting anything else aside.
        SaveService::Set("After", 1);
        ASSERT_TRUE(SaveService::Write());
        tw.Restart();
        EXPECT_EQ(SaveService::Get<int>("After"), 1);
        EXPECT_EQ(SaveService::Get<int>("Marker", -1), withBackup ? 7 : -1);
        EXPECT_EQ(SetAside().size(), 1u) << "the set-aside copy is never overwritten";
    }
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedSaveTest, ::testing::ValuesIn(Damages()),
                         [](const ::testing::TestParamInfo<Damage>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace game
