/*
 * Checks crash-safe file storage against a real temporary folder. A store over the plain POSIX
 * layer sets up known contents and reads them back, while a second store, over a layer that fails
 * or stops at a chosen operation, makes the write under test. Both work on the same path, so what
 * the faulty write left behind is judged through the healthy one. Later tests place files by hand
 * to drive the fallbacks of reading: backup, set-aside copies and defaults.
 */
#include "platform/storage/durable_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/storage/posix_file_system.h"
#include "platform/testing/fault_injecting_file_system.h"
#include "platform/testing/test_world.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

using testing::ReadFileText;
using testing::WriteFileText;

// Sorted because directory iteration has no defined order, so a test can compare the names with a
// fixed list. Subfolders are listed but not entered.
std::vector<std::string> Entries(const std::string& folder) {
    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Checking both ends rejects a record cut short, such as "{ne", as well as garbage. The empty test
// comes first because front() and back() are undefined on an empty view.
bool StartsWithBrace(std::string_view bytes, std::string& reason) {
    if (!bytes.empty() && bytes.front() == '{' && bytes.back() == '}')
        return true;
    reason = "not a record";
    return false;
}

// Members are built in the order written, and two pairs depend on it: file needs dir, and writer
// keeps a reference to faulty. Moving either user ahead of what it uses would read an object not
// yet built.
class DurableFileTest : public platform::testing::WorldTest {
  protected:
    platform::testing::TempDir dir;
    std::string file = dir.File("save.dat");
    FaultInjectingFileSystem faulty;
    DurableFile clean;
    DurableFile writer{faulty};
};

TEST_F(DurableFileTest, WriteReplacesTheFileAndKeepsThePreviousCopyAsBackup) {
    ASSERT_TRUE(clean.Write(file, "{one}"));
    EXPECT_EQ(ReadFileText(file), "{one}");
    // A first write has no previous copy to keep, so no backup may appear.
    EXPECT_FALSE(fs::exists(file + ".bak"));

    ASSERT_TRUE(clean.Write(file, "{two}"));
    EXPECT_EQ(ReadFileText(file), "{two}");
    EXPECT_EQ(ReadFileText(file + ".bak"), "{one}");
    // Comparing the whole listing also proves that no temporary file stayed behind.
    EXPECT_EQ(Entries(dir.path()), (std::vector<std::string>{"save.dat", "save.dat.bak"}));

    DurableReadResult r = clean.Read(file, StartsWithBrace);
    EXPECT_TRUE(r.FromFile());
    EXPECT_EQ(r.bytes, "{two}");
}

TEST_F(DurableFileTest, WriteCreatesMissingFolders) {
    std::string nested = dir.File("a/b/save.dat");
    ASSERT_TRUE(clean.Write(nested, "{x}"));
    EXPECT_EQ(ReadFileText(nested), "{x}");
}

TEST_F(DurableFileTest, BackupIsCopiedWhereHardLinksAreUnsupported) {
    ASSERT_TRUE(clean.Write(file, "{one}"));
    // With links refused, the backup must come about another way, and the refusal must not fail
    // the write itself.
    faulty.Fail(FileOp::Link, EPERM);
    ASSERT_TRUE(writer.Write(file, "{two}"));
    EXPECT_EQ(ReadFileText(file + ".bak"), "{one}");
    EXPECT_EQ(ReadFileText(file), "{two}");
}

// One way for a write to fail: inject arms the fault, and code is the errno that the result must
// carry back unchanged.
struct WriteFailure {
    const char* name;
    std::function<void(FaultInjectingFileSystem&, const std::string& folder)> inject;
    int code;
    // A failure after the backup was refreshed leaves the current copy there too.
    const char* backupAfter = "{old}";
};

class DurableWriteFailureTest : public DurableFileTest,
                                public ::testing::WithParamInterface<WriteFailure> {};

TEST_P(DurableWriteFailureTest, FailedWriteKeepsOldFileAndBackupAndReportsTheError) {
    // Two writes give the file and its backup different contents, "{current}" and "{old}", so a
    // failed write that disturbs either of them shows.
    ASSERT_TRUE(clean.Write(file, "{old}"));
    ASSERT_TRUE(clean.Write(file, "{current}"));
    GetParam().inject(faulty, dir.path());

    // 4096 bytes cannot fit in the 100 that the disk-full case leaves free, and they resemble
    // neither earlier content.
    DurableWriteResult r = writer.Write(file, std::string(4096, 'n'));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.code, GetParam().code);
    EXPECT_NE(r.error.find("save.dat"), std::string::npos) << r.error;
    EXPECT_EQ(ReadFileText(file), "{current}");
    EXPECT_EQ(ReadFileText(file + ".bak"), GetParam().backupAfter);
    for (const std::string& name : Entries(dir.path()))
        EXPECT_EQ(name.find(".tmp"), std::string::npos) << name << " left behind";
}

INSTANTIATE_TEST_SUITE_P(
    Failures, DurableWriteFailureTest,
    ::testing::Values(WriteFailure{"DiskFullMidWrite",
                                   [](FaultInjectingFileSystem& f, const std::string&) {
                                       f.SetFreeSpace(100);
                                   },
                                   ENOSPC},
                      WriteFailure{"ReadOnlyFolder",
                                   [](FaultInjectingFileSystem& f, const std::string& d) {
                                       f.MakeFolderReadOnly(d, EACCES);
                                   },
                                   EACCES},
                      WriteFailure{"ReadOnlyMount",
                                   [](FaultInjectingFileSystem& f, const std::string& d) {
                                       // Same fault as the case before with another errno, which
                                       // shows that the code is passed on and not fixed to one
                                       // value.
                                       f.MakeFolderReadOnly(d, EROFS);
                                   },
                                   EROFS},
                      WriteFailure{"SyncFails",
                                   [](FaultInjectingFileSystem& f, const std::string&) {
                                       f.Fail(FileOp::Sync, EIO);
                                   },
                                   EIO},
                      WriteFailure{"DelayedErrorAtClose",
                                   [](FaultInjectingFileSystem& f, const std::string&) {
                                       // A file system may hold back a write error until close, so
                                       // a failing close has to count as a failed write.
                                       f.Fail(FileOp::Close, EDQUOT);
                                   },
                                   EDQUOT},
                      WriteFailure{"RenameFails",
                                   [](FaultInjectingFileSystem& f, const std::string&) {
                                       // The fault names the temporary file, whose rename comes
                                       // after the backup was refreshed. File and backup therefore
                                       // both hold "{current}" here, unlike in the other cases.
                                       f.Fail(FileOp::Rename, EIO, "save.dat.tmp");
                                   },
                                   EIO, "{current}"}),
    [](const auto& info) { return std::string(info.param.name); });

// Root writes into a folder whatever its mode, so there the folder is made read-only
// through the file layer instead; elsewhere the real permission is what fails.
TEST_F(DurableFileTest, RealReadOnlyFolderKeepsTheOldFile) {
    ASSERT_TRUE(clean.Write(file, "{current}"));
    DurableFile* target = &clean;
    if (::geteuid() == 0) {
        faulty.MakeFolderReadOnly(dir.path(), EACCES);
        target = &writer;
    } else {
        // Mode 0555 takes away the right to create entries, so the temporary file cannot be made,
        // while save.dat stays readable for the check below.
        ASSERT_EQ(::chmod(dir.path().c_str(), 0555), 0);
    }
    DurableWriteResult r = target->Write(file, "{new}");
    ::chmod(dir.path().c_str(), 0755);
    // The mode is restored before the checks, since entries cannot be removed from a folder
    // without write permission.
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.code, EACCES);
    EXPECT_EQ(ReadFileText(file), "{current}");
}

// The writer dies after each possible number of file calls: whatever the moment, a
// reader finds the old or the new contents, and the next write succeeds.
TEST_F(DurableFileTest, CrashAtAnyPointLeavesOldOrNewContents) {
    // The counted write must find both a file and a backup, as the writes in the loop do;
    // otherwise it could take a different number of calls.
    ASSERT_TRUE(clean.Write(file, "{v0}"));
    ASSERT_TRUE(clean.Write(file, "{v1}"));
    FaultInjectingFileSystem counter;
    ASSERT_TRUE(DurableFile(counter).Write(file, "{v1}"));
    const int calls = counter.Calls();
    // Guards against a count so low that the loop would prove next to nothing.
    ASSERT_GT(calls, 5);

    // Both ends matter: at 0 the writer dies before its first file call, and at calls it has been
    // allowed as many as a whole write took.
    for (int n = 0; n <= calls; ++n) {
        SCOPED_TRACE(n);
        // Resets the contents for every round and also has to succeed beside whatever the previous
        // dead writer left.
        ASSERT_TRUE(clean.Write(file, "{old}"));
        FaultInjectingFileSystem dying;
        dying.CrashAfter(n);
        DurableWriteResult r = DurableFile(dying).Write(file, "{new}");
        DurableReadResult read = clean.Read(file, StartsWithBrace);
        // Bytes alone would not be enough: "{old}" could also come from the backup, which would
        // mean that the file itself had been missing or invalid for a moment.
        EXPECT_TRUE(read.FromFile());
        if (r.ok) {
            EXPECT_EQ(read.bytes, "{new}");
        } else {
            // A failed result does not tell which contents are there: death before the rename
            // leaves "{old}", death between the rename and the end of the write leaves "{new}".
            EXPECT_TRUE(read.bytes == "{old}" || read.bytes == "{new}") << read.bytes;
        }
        ASSERT_TRUE(clean.Write(file, "{after}"));
        EXPECT_EQ(clean.Read(file, StartsWithBrace).bytes, "{after}");
    }
}

TEST_F(DurableFileTest, AFolderThatCannotBeSyncedAfterTheRenameIsAFailedWrite) {
    ASSERT_TRUE(clean.Write(file, "{current}"));
    faulty.Fail(FileOp::SyncDirectory, EIO);
    DurableWriteResult r = writer.Write(file, "{new}");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.code, EIO);
    EXPECT_NE(r.error.find("could not sync its folder"), std::string::npos) << r.error;
    // The rename has already happened when the folder sync fails, so a caller must not take a
    // failed write as proof that the old contents are still there.
    EXPECT_EQ(ReadFileText(file), "{new}") << "the bytes are in place all the same";
}

TEST_F(DurableFileTest, TemporaryNamesAreUniquePerWriteAndLeftoversOfDeadWritersGo) {
    // Two calls for one path differ by the running count at the end of the name.
    EXPECT_NE(DurableFile::TempPath(file), DurableFile::TempPath(file));
    const std::string mine = DurableFile::TempPath(file);
    // Process 1 lives for as long as the system; a pid above the kernel's largest is
    // never running.
    const std::string living = file + ".tmp-1-3";
    const std::string dead = file + ".tmp-2147483647-1";
    fs::create_directories(dir.File("analytics"));
    const std::string nestedDead = dir.File("analytics/events.jsonl.tmp-2147483646-9");
    // What follows ".tmp-" is not a process id and a count, so this counts as somebody's own file
    // and must stay.
    const std::string notATemp = file + ".tmp-notes";
    for (const std::string& p : {mine, living, dead, nestedDead, notATemp})
        WriteFileText(p, "{half}");
    // The two are dead and nestedDead, the latter proving that subfolders are searched. The name
    // in mine carries the id of this running process, so it stays.
    EXPECT_EQ(DurableFile::RemoveLeftoverTemps(dir.path()), 2);
    EXPECT_TRUE(fs::exists(mine));
    EXPECT_TRUE(fs::exists(living));
    EXPECT_TRUE(fs::exists(notATemp));
    EXPECT_FALSE(fs::exists(dead));
    EXPECT_FALSE(fs::exists(nestedDead));
}

TEST_F(DurableFileTest, FirstRunWithNoFileGivesDefaultsSilently) {
    DurableReadResult r = clean.Read(file, StartsWithBrace);
    EXPECT_TRUE(r.UsedDefaults());
    EXPECT_TRUE(r.bytes.empty());
    // Having neither file nor backup is normal on a first run and must not alarm anyone reading
    // the log.
    EXPECT_FALSE(tw.LogContains("save.dat", LogLevel::Warning));
}

TEST_F(DurableFileTest, MissingFileFallsBackToBackupWithAWarning) {
    WriteFileText(file + ".bak", "{backup}");
    DurableReadResult r = clean.Read(file, StartsWithBrace);
    EXPECT_EQ(r.source, DurableSource::Backup);
    EXPECT_EQ(r.bytes, "{backup}");
    // A missing file leaves nothing to move, and the good backup stays where it is.
    EXPECT_TRUE(r.setAside.empty());
    EXPECT_TRUE(tw.LogContains("save.dat is missing; using the backup", LogLevel::Warning));
}

TEST_F(DurableFileTest, UnusableFileAndBackupAreBothSetAsideNeverDeleted) {
    WriteFileText(file, "garbage");
    WriteFileText(file + ".bak", "more garbage");
    DurableReadResult r = clean.Read(file, StartsWithBrace);
    EXPECT_TRUE(r.UsedDefaults());
    // The problem is the validator's reason for the file itself, carried through unchanged.
    EXPECT_EQ(r.problem, "not a record");
    ASSERT_EQ(r.setAside.size(), 2u);
    // The file is set aside before the backup, which fixes the order of the list. The stamp is the
    // test clock's time in UTC.
    EXPECT_EQ(r.setAside[0], file + ".corrupt-20260101T000000Z");
    EXPECT_EQ(ReadFileText(r.setAside[0]), "garbage");
    EXPECT_EQ(ReadFileText(r.setAside[1]), "more garbage");
    EXPECT_FALSE(fs::exists(file));
    EXPECT_TRUE(tw.LogContains("using the defaults", LogLevel::Warning));

    // A second bad copy in the same second gets its own name.
    WriteFileText(file, "again");
    DurableReadResult again = clean.Read(file, StartsWithBrace);
    // One entry this time, because the earlier read already moved the bad backup away.
    ASSERT_EQ(again.setAside.size(), 1u);
    EXPECT_EQ(again.setAside[0], file + ".corrupt-20260101T000000Z-2");
    // A rename onto a taken name would silently replace the older copy, so its contents are
    // checked again.
    EXPECT_EQ(ReadFileText(r.setAside[0]), "garbage");
}

TEST_F(DurableFileTest, UnreadableOrOversizedFileIsSetAside) {
    // No validator is passed to this read, so the failed read alone must cause the fallback. A
    // folder can be renamed like a file, which also frees the name for the second half.
    fs::create_directory(file);  // reads fail with EISDIR
    DurableReadResult r = clean.Read(file);
    EXPECT_TRUE(r.UsedDefaults());
    ASSERT_EQ(r.setAside.size(), 1u);
    EXPECT_TRUE(fs::is_directory(r.setAside[0]));

    // The limit is inclusive: "{too long}" has 10 bytes and is refused, while "{ok}" has exactly 4
    // and is accepted from the backup.
    DurableFile small(PosixFileSystem::Shared(), DurableFileOptions{.maxReadBytes = 4});
    WriteFileText(file, "{too long}");
    WriteFileText(file + ".bak", "{ok}");
    DurableReadResult big = small.Read(file);
    EXPECT_EQ(big.source, DurableSource::Backup);
    EXPECT_EQ(big.bytes, "{ok}");
    EXPECT_NE(big.problem.find("larger than 4 bytes"), std::string::npos) << big.problem;
}

}  // namespace
}  // namespace platform
