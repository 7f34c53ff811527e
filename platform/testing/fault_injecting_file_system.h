// A file layer that passes calls to another one but fails the ones it is told to: a full
// disk, a read-only folder, a failing sync, or a "crash" after a given number of calls.
// Tests use it where the real failure cannot be produced (root ignores folder modes).
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/storage/file_system.h"

namespace platform {

enum class FileOp {
    OpenForWrite,
    Write,
    Sync,
    Close,
    ReadAll,
    Exists,
    Rename,
    Link,
    Remove,
    MakeDirectories,
    SyncDirectory,
};
inline constexpr std::size_t kFileOpCount = 11;

class FaultInjectingFileSystem final : public IFileSystem {
  public:
    explicit FaultInjectingFileSystem(IFileSystem& inner);
    FaultInjectingFileSystem();  // over the POSIX layer

    // Matching calls fail with error and have no effect. An empty pathContains matches
    // every call; the first `after` matching calls still succeed; times < 0 is forever.
    void Fail(FileOp op, int error, std::string pathContains = {}, int after = 0, int times = -1);
    // Creating, replacing, renaming, linking or removing entries in the folder fails, as
    // in a folder without write permission (EACCES) or on a read-only mount (EROFS).
    void MakeFolderReadOnly(std::string folder, int error = EACCES);
    // What still fits on the disk; a longer write keeps what fits and fails with ENOSPC.
    void SetFreeSpace(std::optional<std::size_t> bytes) { freeSpace_ = bytes; }
    // After that many more calls, every call fails with EIO and does nothing, as when
    // the process dies there. Handles are still released so tests leak nothing.
    void CrashAfter(int calls) { crashAfter_ = calls; }
    bool Crashed() const { return crashed_; }
    void Clear();

    int Calls() const { return calls_; }
    int Calls(FileOp op) const { return perOp_[static_cast<std::size_t>(op)]; }

    FileStatus OpenForWrite(const std::string& path, FileHandle& handle) override;
    FileStatus Write(FileHandle handle, std::string_view bytes) override;
    FileStatus Sync(FileHandle handle) override;
    FileStatus Close(FileHandle handle) override;
    FileStatus ReadAll(const std::string& path, std::string& out, std::size_t maxBytes) override;
    bool Exists(const std::string& path) override;
    FileStatus Rename(const std::string& from, const std::string& to) override;
    FileStatus Link(const std::string& existing, const std::string& newName) override;
    FileStatus Remove(const std::string& path) override;
    FileStatus MakeDirectories(const std::string& path) override;
    FileStatus SyncDirectory(const std::string& path) override;

  private:
    struct Rule {
        FileOp op;
        int error;
        std::string pathContains;
        int after;
        int times;
    };
    struct ReadOnlyFolder {
        std::string folder;
        int error;
    };
    // The error a call must fail with (0: go ahead); counts the call.
    int Check(FileOp op, const std::string& path, const std::string& path2 = {});
    std::string PathOf(FileHandle handle) const;

    IFileSystem& inner_;
    std::vector<Rule> rules_;
    std::vector<ReadOnlyFolder> readOnly_;
    std::vector<std::pair<FileHandle, std::string>> open_;
    std::optional<std::size_t> freeSpace_;
    int crashAfter_ = -1;
    bool crashed_ = false;
    int calls_ = 0;
    std::array<int, kFileOpCount> perOp_{};
};

}  // namespace platform
