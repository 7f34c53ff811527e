/*
 * Stands between the storage code and a real file layer and decides call by call whether to pass
 * on or fail. Each operation first asks Check(), which counts the call and returns an errno value
 * or 0; on 0 the call goes to the inner layer. Handles carry no path, so successful opens are
 * remembered and later calls on a handle can still be matched by file name. The free-space limit
 * is applied separately, in Write().
 */
#include "platform/testing/fault_injecting_file_system.h"

#include <cerrno>
#include <filesystem>

#include "platform/storage/posix_file_system.h"

namespace platform {
namespace {

// Works on the text alone, without touching the disk or resolving links: "/a/b/../c/" becomes
// "/a/c". The size test keeps the root "/" from being emptied.
std::string NormalFolder(const std::string& path) {
    std::string s = std::filesystem::path(path).lexically_normal().string();
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    return s;
}

std::string ParentOf(const std::string& path) {
    return NormalFolder(std::filesystem::path(path).lexically_normal().parent_path().string());
}

// Operations that add, replace or remove folder entries. Writing to a handle that is already open
// is not among them, so it goes on working after the folder turns read-only, as on POSIX with
// folder permissions.
bool ChangesFolder(FileOp op) {
    switch (op) {
        case FileOp::OpenForWrite:
        case FileOp::Rename:
        case FileOp::Link:
        case FileOp::Remove:
        case FileOp::MakeDirectories:
            return true;
        default:
            return false;
    }
}

}  // namespace

// Keeps a reference, so the inner layer must outlive this object.
FaultInjectingFileSystem::FaultInjectingFileSystem(IFileSystem& inner) : inner_(inner) {}
FaultInjectingFileSystem::FaultInjectingFileSystem()
    : FaultInjectingFileSystem(PosixFileSystem::Shared()) {}

void FaultInjectingFileSystem::Fail(FileOp op, int error, std::string pathContains, int after,
                                    int times) {
    rules_.push_back({op, error, std::move(pathContains), after, times});
}

// Stored in normal form, because Check() compares folders as plain strings.
void FaultInjectingFileSystem::MakeFolderReadOnly(std::string folder, int error) {
    readOnly_.push_back({NormalFolder(folder), error});
}

// Removes the faults but keeps the call counters and the paths of open handles, so files opened
// earlier can still be matched and closed.
void FaultInjectingFileSystem::Clear() {
    rules_.clear();
    readOnly_.clear();
    freeSpace_.reset();
    crashAfter_ = -1;
    crashed_ = false;
}

// The order sets the priority: crash, then read-only folders, then rules. Calls that fail are
// counted as well. The second path is for operations that name two files.
int FaultInjectingFileSystem::Check(FileOp op, const std::string& path, const std::string& path2) {
    ++calls_;
    // Indexed by the enum's value, so kFileOpCount must grow along with FileOp.
    ++perOp_[static_cast<std::size_t>(op)];
    if (crashed_)
        return EIO;
    // Negative means no crash is planned. With CrashAfter(2) two calls get past this point, taking
    // the counter to 0, and the third sets crashed_ and fails.
    if (crashAfter_ >= 0) {
        if (crashAfter_ == 0) {
            crashed_ = true;
            return EIO;
        }
        --crashAfter_;
    }
    if (ChangesFolder(op)) {
        for (auto& ro : readOnly_) {
            if (ParentOf(path) == ro.folder)
                return ro.error;
            if (!path2.empty() && ParentOf(path2) == ro.folder)
                return ro.error;
            // Creating "/ro/a/b" has "/ro/a" as its parent, yet may need a new entry in "/ro", so
            // anything below the folder fails. The added slash keeps "/rox" from counting as
            // inside "/ro".
            if (op == FileOp::MakeDirectories && NormalFolder(path) != ro.folder &&
                NormalFolder(path).rfind(ro.folder + "/", 0) == 0)
                return ro.error;
        }
    }
    // Rules are tried in the order they were added, and the first one that is due decides. Later
    // rules don't count down for that call.
    for (auto& rule : rules_) {
        if (rule.op != op || rule.times == 0)
            continue;
        bool matches = rule.pathContains.empty() ||
                       path.find(rule.pathContains) != std::string::npos ||
                       (!path2.empty() && path2.find(rule.pathContains) != std::string::npos);
        if (!matches)
            continue;
        // Just matching calls use this up, and a rule still waiting lets the next rules have their
        // say. With after = 1 and times = 2, the first match passes, the next two fail and the
        // rest pass.
        if (rule.after > 0) {
            --rule.after;
            continue;
        }
        // A negative count is left alone and so never runs out.
        if (rule.times > 0)
            --rule.times;
        return rule.error;
    }
    return 0;
}

// Gives an empty string for a handle not opened through this object; then just rules without a
// path text can match.
std::string FaultInjectingFileSystem::PathOf(FileHandle handle) const {
    for (auto& [h, p] : open_)
        if (h == handle)
            return p;
    return {};
}

FileStatus FaultInjectingFileSystem::OpenForWrite(const std::string& path, FileHandle& handle) {
    if (int e = Check(FileOp::OpenForWrite, path))
        return {e};
    FileStatus s = inner_.OpenForWrite(path, handle);
    if (s)
        open_.emplace_back(handle, path);
    return s;
}

FileStatus FaultInjectingFileSystem::Write(FileHandle handle, std::string_view bytes) {
    if (int e = Check(FileOp::Write, PathOf(handle)))
        return {e};
    // With 10 bytes free, a 16-byte write stores the first 10, leaves 0 free and reports ENOSPC. A
    // write that fits exactly succeeds. Removing files gives no space back.
    if (freeSpace_ && bytes.size() > *freeSpace_) {
        std::size_t fits = *freeSpace_;
        if (fits > 0)
            (void)inner_.Write(handle, bytes.substr(0, fits));
        freeSpace_ = 0;
        return {ENOSPC};
    }
    FileStatus s = inner_.Write(handle, bytes);
    if (s && freeSpace_)
        *freeSpace_ -= bytes.size();
    return s;
}

FileStatus FaultInjectingFileSystem::Sync(FileHandle handle) {
    if (int e = Check(FileOp::Sync, PathOf(handle)))
        return {e};
    return inner_.Sync(handle);
}

FileStatus FaultInjectingFileSystem::Close(FileHandle handle) {
    // Has to come before the entry is erased, since PathOf() looks it up there. An injected error
    // wins over the inner layer's result.
    int e = Check(FileOp::Close, PathOf(handle));
    for (auto it = open_.begin(); it != open_.end(); ++it) {
        if (it->first == handle) {
            open_.erase(it);
            break;
        }
    }
    FileStatus s = inner_.Close(handle);  // always released, whatever the verdict
    return e ? FileStatus{e} : s;
}

FileStatus FaultInjectingFileSystem::ReadAll(const std::string& path, std::string& out,
                                             std::size_t maxBytes) {
    if (int e = Check(FileOp::ReadAll, path))
        return {e};
    return inner_.ReadAll(path, out, maxBytes);
}

bool FaultInjectingFileSystem::Exists(const std::string& path) {
    // There is no status to return, so an injected fault looks like a missing file.
    if (Check(FileOp::Exists, path))
        return false;
    return inner_.Exists(path);
}

FileStatus FaultInjectingFileSystem::Rename(const std::string& from, const std::string& to) {
    // Both paths are handed over, so a rule or read-only folder can match the source or the
    // target.
    if (int e = Check(FileOp::Rename, from, to))
        return {e};
    return inner_.Rename(from, to);
}

FileStatus FaultInjectingFileSystem::Link(const std::string& existing, const std::string& newName) {
    if (int e = Check(FileOp::Link, newName, existing))
        return {e};
    return inner_.Link(existing, newName);
}

FileStatus FaultInjectingFileSystem::Remove(const std::string& path) {
    if (int e = Check(FileOp::Remove, path))
        return {e};
    return inner_.Remove(path);
}

FileStatus FaultInjectingFileSystem::MakeDirectories(const std::string& path) {
    if (int e = Check(FileOp::MakeDirectories, path))
        return {e};
    return inner_.MakeDirectories(path);
}

FileStatus FaultInjectingFileSystem::SyncDirectory(const std::string& path) {
    // Not a folder change for Check(), so this still passes in a read-only folder unless a rule or
    // crash stops it.
    if (int e = Check(FileOp::SyncDirectory, path))
        return {e};
    return inner_.SyncDirectory(path);
}

}  // namespace platform
