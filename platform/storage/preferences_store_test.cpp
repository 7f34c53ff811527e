/*
 * Tests the preferences through the static Preferences calls, on a test world whose data folder
 * holds real files. They cover round trips across a restart, when writes happen, reads with
 * another type, damaged files and failed writes. Many tests change or damage the file first and
 * only then read a value, because the store loads on first access and would not see a later edit.
 * Restarting the world is how they get from memory back to the file.
 */
#include "platform/storage/preferences_store.h"

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/storage/preferences.h"
#include "platform/testing/fault_injecting_file_system.h"
#include "platform/testing/test_world.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

using testing::ReadFileText;
using testing::WriteFileText;

// Names, without the folder, of the files that were renamed aside.
std::vector<std::string> CorruptCopies(const std::string& folder) {
    std::vector<std::string> found;
    for (auto& e : fs::directory_iterator(folder)) {
        std::string name = e.path().filename().string();
        if (name.find(".corrupt-") != std::string::npos)
            found.push_back(name);
    }
    // Directory iteration has no set order, so sorting keeps the result the same from run to run.
    std::sort(found.begin(), found.end());
    return found;
}

// Gives each test the path of the file on disk, direct access to the store behind the static
// calls, and a way to make its file operations fail.
class PreferencesTest : public platform::testing::WorldTest {
  protected:
    std::string PrefsPath() const { return tw.dataPath() + "/prefs.json"; }
    PreferencesStore& Store() { return world().Service<PreferencesStore>(); }
    // The store and the test share the returned object, so the test can count calls and add or
    // clear faults while the store is using it.
    std::shared_ptr<FaultInjectingFileSystem> InjectFaults() {
        auto faulty = std::make_shared<FaultInjectingFileSystem>();
        Store().SetFileSystem(faulty);
        return faulty;
    }
};

// Covers the values that are hard to carry in JSON: quotes, a line break and non-ASCII letters in
// a string, NaN, and negative infinity.
TEST_F(PreferencesTest, ValuesSurviveARestartOfTheWorld) {
    Preferences::SetInt("Kesto.DataService.Coins", 1250);
    Preferences::SetFloat("Kesto.Audio.Volume", 0.35f);
    Preferences::SetString("Kesto.Player.Name", "Zoë \"Z\"\n");
    Preferences::SetFloat("nan", std::nanf(""));
    Preferences::SetFloat("inf", -HUGE_VALF);
    Preferences::SetInt("gone", 1);
    // Ends a frame, so the flush writes the file with "gone" in it and with 1250 coins.
    Step();
    ASSERT_TRUE(fs::exists(PrefsPath()));
    Preferences::DeleteKey("gone");
    Preferences::SetInt("Kesto.DataService.Coins", -7);  // written only by the quit

    // No frame ended after the two changes above, so they reach the file only if the world saves
    // on its way out.
    tw.Restart();
    EXPECT_EQ(Preferences::GetInt("Kesto.DataService.Coins"), -7);
    EXPECT_EQ(Preferences::GetFloat("Kesto.Audio.Volume"), 0.35f);
    EXPECT_EQ(Preferences::GetString("Kesto.Player.Name"), "Zoë \"Z\"\n");
    EXPECT_TRUE(std::isnan(Preferences::GetFloat("nan")));
    EXPECT_EQ(Preferences::GetFloat("inf"), -HUGE_VALF);
    EXPECT_FALSE(Preferences::HasKey("gone"));
    // A NaN or infinity that did not read back would be logged as a skipped preference naming the
    // file.
    EXPECT_FALSE(tw.LogContains("prefs.json", LogLevel::Warning));

    // The cleared map is written on the restart as well, so the old keys do not come back and the
    // default 3 is returned.
    Preferences::DeleteAll();
    tw.Restart();
    EXPECT_FALSE(Preferences::HasKey("Kesto.Audio.Volume"));
    EXPECT_EQ(Preferences::GetInt("Kesto.DataService.Coins", 3), 3);
}

// Uses the fault layer without any fault, only to count files opened for writing; a save opens
// one.
TEST_F(PreferencesTest, WritesOnlyAtTheEndOfAFrameWithChangesAndAtPause) {
    auto faulty = InjectFaults();
    auto writes = [&] { return faulty->Calls(FileOp::OpenForWrite); };
    Preferences::SetInt("a", 1);
    Preferences::SetInt("b", 2);
    EXPECT_EQ(writes(), 0);
    // Three frames but one write: the first flush covers both keys and clears the dirty flag, so
    // the other two find nothing to do.
    Step(3);
    EXPECT_EQ(writes(), 1);

    Preferences::SetInt("a", 1);  // same value: nothing changed
    Step();
    world().SendApplicationPause(true);
    EXPECT_EQ(writes(), 1);

    Preferences::SetInt("a", 5);
    // No Step comes before this, so the second write is made by the pause itself.
    world().SendApplicationPause(true);
    EXPECT_EQ(writes(), 2);
    EXPECT_FALSE(Store().IsDirty());
}

// One value stored under the key "k", the default passed to each getter, and what each getter must
// then return. The defaults differ from the stored values, so a default cannot be mistaken for a
// converted value.
struct TypeCase {
    const char* name;
    std::function<void()> store;
    int intDefault;
    float floatDefault;
    const char* stringDefault;
    int expectInt;
    float expectFloat;
    const char* expectString;
};

class PreferencesTypeTest : public PreferencesTest,
                            public ::testing::WithParamInterface<TypeCase> {};

TEST_P(PreferencesTypeTest, KeyStoredWithAnotherTypeReadsAsTheDefault) {
    const TypeCase& c = GetParam();
    c.store();
    // The first pass ends with a restart, so the second one checks that the type also survives the
    // file.
    for (int pass = 0; pass < 2; ++pass) {  // in memory, then read back from the file
        SCOPED_TRACE(pass);
        EXPECT_TRUE(Preferences::HasKey("k"));
        EXPECT_EQ(Preferences::GetInt("k", c.intDefault), c.expectInt);
        EXPECT_EQ(Preferences::GetFloat("k", c.floatDefault), c.expectFloat);
        EXPECT_EQ(Preferences::GetString("k", c.stringDefault), c.expectString);
        tw.Restart();
    }
}

// In IntegralFloat, 2.0f must stay a float and give GetInt its default 9, although the number is
// whole. In NumericString, "4" must not be parsed into an int or a float.
INSTANTIATE_TEST_SUITE_P(
    Types, PreferencesTypeTest,
    ::testing::Values(TypeCase{"Int", [] { Preferences::SetInt("k", 4); }, 9, 9.5f, "d", 4, 9.5f,
                               "d"},
                      TypeCase{"IntegralFloat", [] { Preferences::SetFloat("k", 2.0f); }, 9, 9.5f,
                               "d", 9, 2.0f, "d"},
                      TypeCase{"NumericString", [] { Preferences::SetString("k", "4"); }, 9, 9.5f,
                               "d", 9, 9.5f, "4"},
                      TypeCase{"Retyped",
                               [] {
                                   Preferences::SetInt("k", 4);
                                   // Replaces the int before anything is written; afterwards the
                                   // key must answer as a string only, with no int left from the
                                   // first call.
                                   Preferences::SetString("k", "s");
                               },
                               9, 9.5f, "d", 9, 9.5f, "s"}),
    [](const auto& info) { return std::string(info.param.name); });

// The function receives the text of a good file and returns the text that takes its place; most
// cases ignore the input.
struct DamageCase {
    const char* name;
    std::function<std::string(const std::string& good)> damage;
};

class PreferencesDamageTest : public PreferencesTest,
                              public ::testing::WithParamInterface<std::tuple<DamageCase, bool>> {};

// Each kind of damage runs with and without a backup. The whole file is refused here, unlike a
// file with single bad values, where the good ones are kept.
TEST_P(PreferencesDamageTest, DamagedFileGivesBackupOrDefaultsAndIsSetAside) {
    const auto& [damage, withBackup] = GetParam();
    Preferences::SetInt("coins", 10);
    Preferences::Save();
    Preferences::SetInt("coins", 20);
    Preferences::SetString("name", "kesto");
    // The second save is what creates the backup: the file from the first save, with 10 coins,
    // becomes prefs.json.bak.
    Preferences::Save();  // prefs.json holds 20, prefs.json.bak holds 10
    const std::string good = ReadFileText(PrefsPath());
    // The new world has not read its preferences yet, so the damage done below is in place before
    // the load.
    tw.Restart();

    if (!withBackup)
        fs::remove(PrefsPath() + ".bak");
    const std::string damaged = damage.damage(good);
    WriteFileText(PrefsPath(), damaged);

    // This first access triggers the load. The backup gives 10 and not 20, as it is one save
    // behind; without it the default -1 comes back.
    EXPECT_EQ(Preferences::GetInt("coins", -1), withBackup ? 10 : -1);
    // The name was added only in the second save, so neither the backup nor the defaults have it.
    EXPECT_FALSE(Preferences::HasKey("name"));
    std::vector<std::string> aside = CorruptCopies(tw.dataPath());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(aside[0], "prefs.json.corrupt-20260101T000000Z");
    // The damaged text must be kept byte for byte, so that it can still be looked at or repaired
    // by hand.
    EXPECT_EQ(ReadFileText(tw.dataPath() + "/" + aside[0]), damaged);
    EXPECT_TRUE(tw.LogContains("prefs.json is unusable", LogLevel::Warning));
    EXPECT_TRUE(
        tw.LogContains(withBackup ? "using the backup" : "using the defaults", LogLevel::Warning));

    // The store goes on: the next change writes a good file again.
    Preferences::SetInt("coins", 30);
    Step();
    tw.Restart();
    EXPECT_EQ(Preferences::GetInt("coins"), 30);
}

// Six kinds of damage times two gives twelve tests. NotAnObject and SectionWrongType are valid
// JSON and are refused by the shape checks in Load. Garbage passes its length of 10, as the string
// would otherwise end at its first zero byte.
INSTANTIATE_TEST_SUITE_P(
    Damage, PreferencesDamageTest,
    ::testing::
        Combine(
            ::testing::Values(
                DamageCase{"CutShort",
                           [](const std::string& g) { return g.substr(0, g.size() / 2); }},
                DamageCase{"Emptied", [](const std::string&) { return std::string(); }},
                DamageCase{
                    "Garbage",
                    [](const std::string&) { return std::string("\x89PNG\r\n\x1a\n\0\0", 10); }},
                DamageCase{"NotAnObject",
                           [](const std::string&) { return std::string("[1,2,3]"); }},
                DamageCase{"SectionWrongType",
                           [](const std::string&) { return std::string(R"({"ints":[1]})"); }},
                DamageCase{
                    "TooDeep",
                    [](const std::string&) {
                        // Well-formed JSON with balanced brackets, 200 arrays deep inside the
                        // outer object.
                        return std::string(R"({"ints":)") + std::string(200, '[') +
                               std::string(200, ']') + "}";
                    }}),
            ::testing::Bool()),
    [](const auto& info) {
        // Joins both parameters into names such as CutShortWithBackup; test names must be unique
        // and made of letters, digits or underscores.
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) ? "WithBackup" : "NoBackup");
    });

// One good and at least one bad entry per section: 5000000000 is above the largest 32-bit int,
// 2147483647, and the others have the wrong JSON type. The unknown section "future" does not make
// the file unusable.
TEST_F(PreferencesTest, WrongTypedEntriesAreSkippedAndTheRestKept) {
    WriteFileText(PrefsPath(),
                  R"({"ints":{"ok":3,"big":5000000000,"text":"x"},"floats":{"f":1.5,"b":true},)"
                  R"("strings":{"s":"y","n":4},"future":{"x":1}})");
    EXPECT_EQ(Preferences::GetInt("ok"), 3);
    EXPECT_EQ(Preferences::GetFloat("f"), 1.5f);
    EXPECT_EQ(Preferences::GetString("s"), "y");
    EXPECT_FALSE(Preferences::HasKey("big"));
    EXPECT_FALSE(Preferences::HasKey("text"));
    EXPECT_FALSE(Preferences::HasKey("b"));
    EXPECT_FALSE(Preferences::HasKey("n"));
    EXPECT_TRUE(tw.LogContains("skipped preference \"big\"", LogLevel::Warning));
    EXPECT_TRUE(CorruptCopies(tw.dataPath()).empty()) << "nothing moves before a write";
}

// A session count stored as text: the rest is kept, and the original outlives any number
// of later writes, renamed aside, never deleted.
TEST_F(PreferencesTest, AWrongTypedValueKeepsTheOriginalSetAsideThroughLaterWrites) {
    const std::string original = R"({"ints":{"Session":"41","Level":7},"floats":{},"strings":{}})";
    WriteFileText(PrefsPath(), original);
    EXPECT_EQ(Preferences::GetInt("Level"), 7);
    EXPECT_FALSE(Preferences::HasKey("Session"));
    // Only the first run finds the bad value: its save moves the original aside and writes a good
    // file. Runs 2 and 3 load good files, so no further copy may appear.
    for (int run = 1; run <= 3; ++run) {
        Preferences::SetInt("Session", run);
        ASSERT_TRUE(Store().Save());
        tw.Restart();
        EXPECT_EQ(Preferences::GetInt("Session"), run);
    }
    const std::vector<std::string> copies = CorruptCopies(tw.dataPath());
    // More than one copy would mean that good files are set aside too; none would mean that the
    // original was overwritten.
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ReadFileText(tw.dataPath() + "/" + copies[0]), original);
    EXPECT_EQ(Preferences::GetInt("Level"), 7);
}

// A fault to set on the file layer, and the system's error text that the log must then contain.
struct WriteFailureCase {
    const char* name;
    std::function<void(FaultInjectingFileSystem&, const std::string& folder)> inject;
    const char* reason;
};

class PreferencesWriteFailureTest : public PreferencesTest,
                                    public ::testing::WithParamInterface<WriteFailureCase> {};

// Follows one failure from start to end: the old file stays, the new value stays in memory, idle
// frames do not retry, and the next change writes it all.
TEST_P(PreferencesWriteFailureTest, FailedWriteKeepsOldFileAndInMemoryValuesThenRetries) {
    Preferences::SetInt("coins", 1);
    Step();
    const std::string before = ReadFileText(PrefsPath());
    // Injected only after the first Step, so that a good file with 1 coin is already on disk when
    // the fault starts.
    auto faulty = InjectFaults();
    GetParam().inject(*faulty, tw.dataPath());

    Preferences::SetInt("coins", 2);
    Step();
    EXPECT_TRUE(tw.LogContains("preferences were not saved", LogLevel::Error));
    EXPECT_TRUE(tw.LogContains(GetParam().reason, LogLevel::Error));
    EXPECT_EQ(ReadFileText(PrefsPath()), before);
    EXPECT_EQ(Preferences::GetInt("coins"), 2);
    EXPECT_TRUE(Store().IsDirty());
    // A direct Save tries again even though the frame flush is holding back, and fails because the
    // fault is still set.
    EXPECT_FALSE(Preferences::Save());

    // No retry every frame while nothing changes; the next change retries.
    faulty->Clear();
    // Counted after the fault is cleared: a write would now succeed, so an unchanged count shows
    // that none was tried.
    const int writes = faulty->Calls(FileOp::OpenForWrite);
    Step(5);
    EXPECT_EQ(faulty->Calls(FileOp::OpenForWrite), writes);
    // Changing another key is enough. The whole map is written, so the 2 coins that failed earlier
    // go out with it.
    Preferences::SetInt("other", 1);
    Step();
    EXPECT_FALSE(Store().IsDirty());
    tw.Restart();
    EXPECT_EQ(Preferences::GetInt("coins"), 2);
}

// The expected reasons are the Linux error texts for ENOSPC and EACCES.
INSTANTIATE_TEST_SUITE_P(
    Failures, PreferencesWriteFailureTest,
    ::testing::Values(WriteFailureCase{"DiskFull",
                                       [](FaultInjectingFileSystem& f, const std::string&) {
                                           f.SetFreeSpace(8);
                                       },
                                       "No space left on device"},
                      WriteFailureCase{"ReadOnlyFolder",
                                       [](FaultInjectingFileSystem& f, const std::string& d) {
                                           f.MakeFolderReadOnly(d, EACCES);
                                       },
                                       "Permission denied"}),
    [](const auto& info) { return std::string(info.param.name); });

// A plain TEST, because the fixture's world comes with a data folder and this case needs one
// without.
TEST(PreferencesWithoutDataFolderTest, KeepsValuesInMemoryAndSaysSo) {
    Log::SetConsoleEnabled(false);
    Log::StartCapture();
    {
        World world;  // no persistent data folder
        Preferences::SetInt("a", 1);
        EXPECT_EQ(Preferences::GetInt("a"), 1);
        // This Save logs the warning and marks the failure, so the flush in the Step below does
        // not try again.
        EXPECT_FALSE(Preferences::Save());
        world.Step(0.016f);
    }
    // Counted after the inner scope has destroyed the world, so a save attempted during teardown
    // is included and must not repeat the warning.
    int warnings = 0;
    for (auto& e : Log::Captured())
        if (e.message.find("kept in memory only") != std::string::npos)
            ++warnings;
    EXPECT_EQ(warnings, 1);
    // The capture and the console setting belong to the log as a whole and would carry over into
    // the tests that follow.
    Log::Reset();
}

}  // namespace
}  // namespace platform
