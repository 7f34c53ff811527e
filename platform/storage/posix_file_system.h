// The file layer over POSIX calls, as the running game uses it.
#pragma once

#include "platform/storage/file_system.h"

namespace platform {

class PosixFileSystem final : public IFileSystem {
  public:
    // The one shared instance; it holds no state.
    static PosixFileSystem& Shared();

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
};

}  // namespace platform
