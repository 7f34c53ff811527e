/*
 * Replaces files so that a crash leaves the old or the new contents, and reads them back with a
 * fallback. Write fills a temporary file beside the target, syncs and closes it, lets UpdateBackup
 * keep the current file, then renames the new one into place and syncs the folder. Read tries the
 * file, then the backup, then reports defaults, and SetAside moves unusable copies out of the way
 * under another name. RemoveLeftoverTemps clears temporaries whose writer process no longer
 * exists, relying on the name format of TempPath.
 */
#include "platform/storage/durable_file.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <filesystem>

#include <fmt/format.h>

#include "platform/core/clock.h"
#include "platform/core/date_time.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/storage/posix_file_system.h"

namespace platform {
namespace {

// "saves/a.json" gives "saves", a bare "a.json" gives "." and "/a.json" gives "/", so the result
// names a folder in each case.
std::string FolderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

DurableWriteResult Failure(FileStatus status, std::string what) {
    DurableWriteResult r;
    r.ok = false;
    r.code = status.error;
    r.error = fmt::format("{}: {}", what, status.Message());
    return r;
}

constexpr std::string_view kTempMark = ".tmp-";

// The process id in a temporary name made by TempPath, or 0 for any other name.
long TempOwner(std::string_view name) {
    // For "a.json.tmp-412-7" the part after the mark is "412-7", so the owner is 412. The last
    // mark counts, because the file's own name may contain the same text.
    const std::size_t mark = name.rfind(kTempMark);
    if (mark == std::string_view::npos)
        return 0;
    std::string_view rest = name.substr(mark + kTempMark.size());
    const std::size_t dash = rest.find('-');
    if (dash == std::string_view::npos || dash == 0 || dash + 1 == rest.size())
        return 0;
    long pid = 0;
    auto [end, ec] = std::from_chars(rest.data(), rest.data() + dash, pid);
    if (ec != std::errc() || end != rest.data() + dash || pid <= 0)
        return 0;
    for (char c : rest.substr(dash + 1))
        if (c < '0' || c > '9')
            return 0;
    return pid;
}

}  // namespace

std::string DurableFile::TempPath(const std::string& path) {
    static std::atomic<unsigned long> count{0};
    // The process id separates programs and the counter separates calls within one, threads
    // included. The suffix goes on the full path, which keeps the temporary in the target's
    // folder, as an atomic rename needs.
    return fmt::format("{}{}{}-{}", path, kTempMark, static_cast<long>(::getpid()), ++count);
}

int DurableFile::RemoveLeftoverTemps(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    int removed = 0;
    // The error_code overloads report instead of throwing: a folder that cannot be opened, or an
    // error on the way, ends the loop with the count so far.
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec))
            continue;
        // Signal 0 sends nothing and only asks whether the process exists. Just ESRCH proves it
        // gone; after another error, such as EPERM, it may be alive, and the file stays.
        const long owner = TempOwner(it->path().filename().string());
        // A running owner may be writing it; the lock of the data folder keeps other
        // programs out, but the name says nothing of which folder its owner holds.
        if (owner == 0 || owner == static_cast<long>(::getpid()) ||
            ::kill(static_cast<pid_t>(owner), 0) == 0 || errno != ESRCH)
            continue;
        std::error_code removeError;
        if (fs::remove(it->path(), removeError)) {
            ++removed;
            Log::Infof("Removed {}, left behind by a writer that did not finish",
                       it->path().string());
        }
    }
    return removed;
}

DurableFile::DurableFile(IFileSystem& fileSystem, DurableFileOptions options)
    : fs_(fileSystem), options_(options) {}
DurableFile::DurableFile() : DurableFile(PosixFileSystem::Shared()) {}

DurableWriteResult DurableFile::Write(const std::string& path, std::string_view bytes) {
    const std::string temp = TempPath(path);
    const std::string folder = FolderOf(path);

    FileHandle handle = -1;
    FileStatus st = fs_.OpenForWrite(temp, handle);
    // The folder is created only after an open has failed for lack of it, so the usual write pays
    // no extra call.
    if (st.error == ENOENT) {
        FileStatus made = fs_.MakeDirectories(folder);
        if (!made)
            return Failure(made, fmt::format("could not create the folder {}", folder));
        st = fs_.OpenForWrite(temp, handle);
    }
    if (!st)
        return Failure(st, fmt::format("could not create {}", temp));

    FileStatus step = fs_.Write(handle, bytes);
    std::string what = fmt::format("could not write {}", temp);
    // The bytes must reach the disk before the rename; otherwise a power cut could leave the final
    // name on an incomplete file.
    if (step) {
        step = fs_.Sync(handle);
        what = fmt::format("could not sync {}", temp);
    }
    // Closed even after a failed step, so the handle does not leak; the first error is the one
    // reported.
    FileStatus closed = fs_.Close(handle);
    if (step && !closed) {
        step = closed;  // a delayed write error can surface only here
        what = fmt::format("could not close {}", temp);
    }
    if (!step) {
        (void)fs_.Remove(temp);
        return Failure(step, what);
    }

    // Done once the new bytes are complete and while path still names the old file, so a failed
    // write leaves the backup alone.
    UpdateBackup(path);

    st = fs_.Rename(temp, path);
    if (!st) {
        (void)fs_.Remove(temp);
        return Failure(st, fmt::format("could not replace {}", path));
    }
    st = fs_.SyncDirectory(folder);
    if (!st) {
        // The new bytes are in place but may not survive a power cut: say so, and the
        // caller's retry costs only one more write.
        return Failure(st, fmt::format("wrote {} but could not sync its folder", path));
    }
    return DurableWriteResult{true, 0, {}};
}

void DurableFile::UpdateBackup(const std::string& path) {
    if (!fs_.Exists(path))
        return;  // nothing to keep yet
    const std::string backup = BackupPath(path);
    // A link cannot be made over an existing name, so it gets a fresh one and the rename then
    // replaces the backup.
    const std::string staging = TempPath(backup);

    // A second name for the old file is instant and atomic; copy where links are
    // unsupported. Either way the backup is replaced by one rename, so a crash leaves
    // the old backup or the new one.
    FileStatus st = fs_.Link(path, staging);
    if (!st) {
        std::string old;
        st = fs_.ReadAll(path, old, options_.maxReadBytes);
        FileHandle handle = -1;
        if (st)
            st = fs_.OpenForWrite(staging, handle);
        if (st) {
            st = fs_.Write(handle, old);
            if (st)
                st = fs_.Sync(handle);
            FileStatus closed = fs_.Close(handle);
            if (st)
                st = closed;
        }
    }
    if (st)
        st = fs_.Rename(staging, backup);
    if (!st) {
        (void)fs_.Remove(staging);
        // The older backup stays; the write itself goes on.
        Log::Warningf("could not keep a backup of {} as {}: {}", path, backup, st.Message());
    }
}

std::string DurableFile::SetAside(const std::string& path) {
    IWallClock* clock = options_.clock;
    // Lives until the function returns, so the pointer to it stays valid; used when neither the
    // options nor a world give a clock.
    SystemWallClock system;
    if (!clock) {
        World* world = World::TryCurrent();
        clock = world ? &world->WallClock() : static_cast<IWallClock*>(&system);
    }
    DateTime t{clock->UtcNowMilliseconds(), 0};
    std::string stamp = fmt::format("{:04}{:02}{:02}T{:02}{:02}{:02}Z", t.Year(), t.Month(),
                                    t.Day(), t.Hour(), t.Minute(), t.Second());
    std::string target = fmt::format("{}.corrupt-{}", path, stamp);
    // Never rename over an earlier copy set aside in the same second.
    for (int n = 2; fs_.Exists(target) && n < 1000; ++n)
        target = fmt::format("{}.corrupt-{}-{}", path, stamp, n);
    FileStatus st = fs_.Rename(path, target);
    if (!st) {
        Log::Warningf("could not set {} aside as {}: {}", path, target, st.Message());
        return {};
    }
    return target;
}

// On failure bytes is emptied and problem says why; missing is set only when the file does not
// exist, in which case Read has nothing to set aside. Without a validator any readable content is
// accepted.
bool DurableFile::ReadValid(const std::string& path, const Validator& validate, std::string& bytes,
                            std::string& problem, bool& missing) {
    missing = false;
    FileStatus st = fs_.ReadAll(path, bytes, options_.maxReadBytes);
    if (!st) {
        missing = st.error == ENOENT;
        problem = st.error == EFBIG ? fmt::format("larger than {} bytes", options_.maxReadBytes)
                                    : st.Message();
        bytes.clear();
        return false;
    }
    std::string reason;
    if (validate && !validate(bytes, reason)) {
        problem = reason.empty() ? "its contents are not valid" : reason;
        bytes.clear();
        return false;
    }
    return true;
}

DurableReadResult DurableFile::Read(const std::string& path, const Validator& validate) {
    DurableReadResult result;
    bool missing = false;
    if (ReadValid(path, validate, result.bytes, result.problem, missing)) {
        result.source = DurableSource::File;
        return result;
    }
    if (missing) {
        result.problem = "missing";
    } else {
        // Once the bad file is moved away, the next Write finds nothing at path to back up and so
        // leaves the existing backup alone.
        std::string aside = SetAside(path);
        if (!aside.empty()) {
            result.setAside.push_back(aside);
            Log::Warningf("{} is unusable ({}); set aside as {}", path, result.problem, aside);
        } else {
            Log::Warningf("{} is unusable ({})", path, result.problem);
        }
    }

    const std::string backup = BackupPath(path);
    std::string backupProblem;
    bool backupMissing = false;
    if (ReadValid(backup, validate, result.bytes, backupProblem, backupMissing)) {
        result.source = DurableSource::Backup;
        Log::Warningf("{} is {}; using the backup {}", path, missing ? "missing" : "unusable",
                      backup);
        return result;
    }
    if (!backupMissing) {
        std::string aside = SetAside(backup);
        if (!aside.empty())
            result.setAside.push_back(aside);
        Log::Warningf("the backup {} is unusable too ({}){}", backup, backupProblem,
                      aside.empty() ? "" : fmt::format("; set aside as {}", aside));
    }
    result.source = DurableSource::Defaults;
    result.bytes.clear();
    // Neither copy existing is what a first start looks like, so it passes without a warning.
    if (!(missing && backupMissing))
        Log::Warningf("{}: no usable copy; using the defaults", path);
    return result;
}

}  // namespace platform
