// The file operations durable storage needs, behind an interface so that tests can make
// any step fail (a full disk, a read-only folder, a crash part-way through).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// An errno value: 0 is success.
struct FileStatus {
    int error = 0;

    bool ok() const { return error == 0; }
    explicit operator bool() const { return ok(); }
    std::string Message() const;
    static FileStatus Ok() { return {}; }
};

using FileHandle = int;

class IFileSystem {
  public:
    virtual ~IFileSystem() = default;

    // Creates or truncates the file for writing (mode 0644).
    virtual FileStatus OpenForWrite(const std::string& path, FileHandle& handle) = 0;
    // Writes every byte or fails.
    virtual FileStatus Write(FileHandle handle, std::string_view bytes) = 0;
    virtual FileStatus Sync(FileHandle handle) = 0;
    virtual FileStatus Close(FileHandle handle) = 0;

    // The whole file; EFBIG when it is larger than maxBytes.
    virtual FileStatus ReadAll(const std::string& path, std::string& out, std::size_t maxBytes) = 0;
    virtual bool Exists(const std::string& path) = 0;
    virtual FileStatus Rename(const std::string& from, const std::string& to) = 0;
    // A second name for the same file (a hard link); fails where links are unsupported.
    virtual FileStatus Link(const std::string& existing, const std::string& newName) = 0;
    virtual FileStatus Remove(const std::string& path) = 0;
    // The folder and its missing parents; an existing folder is success.
    virtual FileStatus MakeDirectories(const std::string& path) = 0;
    // Makes renames and creations in the folder durable.
    virtual FileStatus SyncDirectory(const std::string& path) = 0;
};

}  // namespace platform
