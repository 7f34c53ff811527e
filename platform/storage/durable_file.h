// Crash-safe whole-file storage. A write goes to a temporary file of its own in the same folder,
// is synced, keeps the previous copy as NAME.bak and replaces the file by rename, so a
// reader sees the old or the new bytes whatever moment the writer dies at. A read that
// finds the file unreadable or invalid sets it aside as NAME.corrupt-<time> (never
// deleting it) and falls back to the backup, else to the caller's defaults.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/file_system.h"

namespace platform {

class IWallClock;

struct DurableWriteResult {
    bool ok = false;
    int code = 0;       // the errno of the failed step
    std::string error;  // what failed, naming the file; empty when ok

    explicit operator bool() const { return ok; }
};

enum class DurableSource {
    File,      // the file itself
    Backup,    // NAME.bak: the file was missing, unreadable or invalid
    Defaults,  // no usable copy: bytes is empty and the caller uses its defaults
};

struct DurableReadResult {
    DurableSource source = DurableSource::Defaults;
    std::string bytes;
    std::string problem;                // why the file itself was not used
    std::vector<std::string> setAside;  // where unusable copies were moved to

    bool FromFile() const { return source == DurableSource::File; }
    bool UsedDefaults() const { return source == DurableSource::Defaults; }
};

struct DurableFileOptions {
    std::size_t maxReadBytes = 64u * 1024u * 1024u;  // larger files count as unreadable
    IWallClock* clock = nullptr;  // stamps set-aside names; default the world's, else the system's
};

class DurableFile {
  public:
    // True when the bytes are usable; otherwise reason says why (it goes in the log).
    using Validator = std::function<bool(std::string_view bytes, std::string& reason)>;

    explicit DurableFile(IFileSystem& fileSystem, DurableFileOptions options = {});
    DurableFile();  // over the POSIX layer

    // On failure the old file and its backup are as they were, and error says why.
    DurableWriteResult Write(const std::string& path, std::string_view bytes);

    // Missing file and backup is the first run: defaults, no warning. Every other
    // fallback logs a warning naming the file.
    DurableReadResult Read(const std::string& path, const Validator& validate = {});

    // Renames an unusable copy aside as NAME.corrupt-<time>; returns the new name, empty
    // (with a warning) if it could not move. Read does this itself; a caller uses it to
    // try again for a copy that Read could not move, before writing over that name.
    std::string SetAside(const std::string& path);

    static std::string BackupPath(const std::string& path) { return path + ".bak"; }
    // A temporary name beside the path that no other writer uses at the same time:
    // NAME.tmp-<process id>-<count of this process's temporary names>.
    static std::string TempPath(const std::string& path);
    // Removes, under the folder and its subfolders, the temporary files that writers of
    // processes no longer running left behind (killed before their rename). Returns how
    // many went.
    static int RemoveLeftoverTemps(const std::string& folder);

  private:
    void UpdateBackup(const std::string& path);
    bool ReadValid(const std::string& path, const Validator& validate, std::string& bytes,
                   std::string& problem, bool& missing);

    IFileSystem& fs_;
    DurableFileOptions options_;
};

}  // namespace platform
