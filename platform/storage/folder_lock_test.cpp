/*
 * Checks that a folder admits one hold at a time, is free once that hold ends, and that an
 * impossible lock file is reported as a different refusal.
 */
#include "platform/storage/folder_lock.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/testing/test_world.h"

namespace platform {
namespace {

TEST(FolderLockTest, OneHoldAtATimeAndTheFolderIsFreeAgainWhenItEnds) {
    testing::TempDir dir;
    FolderLock::Refusal refusal{};
    std::string error;
    std::optional<FolderLock> first = FolderLock::Acquire(dir.path(), refusal, error);
    ASSERT_TRUE(first) << error;

    // The lock belongs to the opened file, not the process, so a second open conflicts even here.
    EXPECT_FALSE(FolderLock::Acquire(dir.path(), refusal, error));
    EXPECT_EQ(refusal, FolderLock::Refusal::Held);
    EXPECT_NE(error.find(dir.path()), std::string::npos) << error;

    first.reset();
    EXPECT_TRUE(FolderLock::Acquire(dir.path(), refusal, error)) << error;
}

TEST(FolderLockTest, AFolderWhereNoLockFileCanBeMadeIsAFailureNotAHold) {
    testing::TempDir dir;
    FolderLock::Refusal refusal{};
    std::string error;
    // The folder was not created, and Acquire makes no folders.
    EXPECT_FALSE(FolderLock::Acquire(dir.File("missing"), refusal, error));
    EXPECT_EQ(refusal, FolderLock::Refusal::Failure);
    EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
}

}  // namespace
}  // namespace platform
