/*
 * Keeps one save dictionary per world in memory and moves it to and from a file. The first access
 * through Data triggers Read, which leaves a dictionary in place even when nothing usable is on
 * disk; later accesses share that copy until Reset. Changes reach the disk only through Write.
 * Read also notes unusable copies that are still in place, and Write refuses to go on until these
 * are set aside or gone.
 */
#include "game/foundation/save/save_service.h"

#include <cerrno>
#include <vector>

#include <fmt/format.h>

#include "game/foundation/save/save_serializer.h"
#include "game/foundation/services/world_static.h"
#include "platform/core/application.h"
#include "platform/storage/durable_file.h"
#include "platform/storage/posix_file_system.h"

namespace game {
namespace {

struct SaveState {
    // No value means not read yet, which differs from a dictionary that was read and is empty.
    std::optional<SaveData> data;
    // Null selects the shared POSIX file system.
    std::shared_ptr<platform::IFileSystem> fileSystem;
    bool warnedNoFolder = false;
    // Unusable copies the read could not move aside: a write must not replace them.
    std::vector<std::string> stuck;
};

SaveState& State() {
    return WorldStatic<SaveState>::Get();
}

platform::IFileSystem& Files() {
    SaveState& s = State();
    if (s.fileSystem)
        return *s.fileSystem;
    return platform::PosixFileSystem::Shared();
}

platform::DurableFile Durable() {
    platform::DurableFileOptions options;
    // The same bound the parser applies, so a file too big to parse is not loaded either.
    options.maxReadBytes = SaveSerializer::Limits().maxBytes;
    return platform::DurableFile(Files(), options);
}

// False (with one warning per world) when there is no data folder to keep the file in.
bool HaveFolder(const std::string& path) {
    if (!path.empty())
        return true;
    SaveState& s = State();
    if (!s.warnedNoFolder) {
        s.warnedNoFolder = true;
        platform::Log::Warning("There is no persistent data folder: the save data stays in memory");
    }
    return false;
}

}  // namespace

std::string SaveService::SaveFullPath() {
    const std::string& folder = platform::Application::persistentDataPath();
    if (folder.empty())
        return {};
    std::string name = std::string(SaveFileName) + SaveExtension;
    // Avoids a doubled slash: "/data" and "/data/" lead to the same path.
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

// The reference points into the world's state, so it must not be kept across Reset.
SaveData& SaveService::Data() {
    SaveState& s = State();
    if (!s.data)
        Read();
    return *s.data;
}

bool SaveService::IsLoaded() {
    return State().data.has_value();
}

bool SaveService::Has(std::string_view key) {
    // Called before the key is checked, so even an empty key loads the data.
    SaveData& data = Data();
    return !key.empty() && data.Contains(key);
}

void SaveService::Delete(std::string_view key) {
    SaveData& data = Data();
    if (!key.empty())
        data.Erase(key);
}

void SaveService::WarnWrongType(std::string_view key, const SaveValue& stored, const char* asked) {
    platform::Log::Warningf("Save entry \"{}\" holds a {}, not a {}; using the default", key,
                            SaveTypeName(stored), asked);
}

void SaveService::Read() {
    SaveState& s = State();
    // Comes before the early returns because Data dereferences the value right after this call.
    // Calling Read again drops changes that were not written.
    s.data.emplace();
    s.stuck.clear();
    const std::string path = SaveFullPath();
    if (!HaveFolder(path))
        return;
    platform::IFileSystem& files = Files();
    // A fresh install: nothing to read and nothing to report.
    if (!files.Exists(path) && !files.Exists(platform::DurableFile::BackupPath(path)))
        return;

    platform::Log::Info("Reading save data from disk...");
    std::optional<SaveData> read;
    // The callback's result tells the reader whether these bytes are usable, so a file that loads
    // but does not parse counts as unusable too.
    platform::DurableReadResult result =
        Durable().Read(path, [&read](std::string_view bytes, std::string& reason) {
            std::optional<SaveData> parsed = SaveSerializer::Deserialize(bytes, reason);
            if (!parsed)
                return false;
            read = std::move(parsed);
            return true;
        });
    if (!result.FromFile())
        platform::Log::Warningf(
            "Reading error: {}: {}{}", path, result.problem,
            result.UsedDefaults() ? "; starting with empty save data" : "; using the backup");
    if (!result.UsedDefaults() && read)
        s.data = std::move(*read);

    // A copy that is still in place after an unusable read could not be moved aside; the
    // next write would replace it (the file by rename, the backup by the new backup).
    const std::string backup = platform::DurableFile::BackupPath(path);
    if (!result.FromFile() && files.Exists(path))
        s.stuck.push_back(path);
    // The backup is added only when the defaults were used; otherwise it was the copy that got
    // read.
    if (result.UsedDefaults() && files.Exists(backup))
        s.stuck.push_back(backup);
}

bool SaveService::SetAsideStuckCopies() {
    SaveState& s = State();
    while (!s.stuck.empty()) {
        const std::string& copy = s.stuck.back();
        // A copy that no longer exists is simply dropped from the list. An empty result from
        // SetAside means failure; the entry then stays, so the next Write tries again.
        if (Files().Exists(copy) && Durable().SetAside(copy).empty()) {
            platform::Log::Warningf(
                "Writing error: the unreadable {} could not be set aside, so it is not written "
                "over; the save data stays in memory",
                copy);
            return false;
        }
        s.stuck.pop_back();
    }
    return true;
}

bool SaveService::Write() {
    SaveData& data = Data();  // never write a store that was not read: it would replace the file
    const std::string path = SaveFullPath();
    if (!HaveFolder(path))
        return false;
    // Must come before the write, which would replace the unreadable copies.
    if (!SetAsideStuckCopies())
        return false;
    std::string bytes = SaveSerializer::Serialize(data);
    platform::DurableWriteResult result = Durable().Write(path, bytes);
    if (!result) {
        platform::Log::Warning("Writing error: " + result.error);
        return false;
    }
    platform::Log::Info("Writing save data to disk...");
    return true;
}

// Looks only for the main file on disk; the backup and unsaved data in memory do not count.
bool SaveService::HasSave() {
    const std::string path = SaveFullPath();
    return !path.empty() && Files().Exists(path);
}

void SaveService::DeleteSave(bool loggingEnabled) {
    SaveState& s = State();
    // Data that was never read is not loaded just to be cleared.
    if (s.data)
        s.data->Clear();
    const std::string path = SaveFullPath();
    platform::IFileSystem& files = Files();
    // The backup goes first: left behind, it would bring the deleted data back at the
    // next read.
    if (!path.empty()) {
        const std::string backup = platform::DurableFile::BackupPath(path);
        if (files.Exists(backup)) {
            platform::FileStatus st = files.Remove(backup);
            if (!st)
                platform::Log::Warningf("Deleting error: {} - {}", backup, st.Message());
        }
    }
    if (path.empty() || !files.Exists(path)) {
        platform::Log::Info("There is no save data to delete!");
        return;
    }
    platform::FileStatus st = files.Remove(path);
    if (!st)
        platform::Log::Warningf("Deleting error: {} - {}", path, st.Message());
    // Success is judged by the file being gone. The flag silences only this message, not the
    // warnings.
    if (!files.Exists(path) && loggingEnabled)
        platform::Log::Info("Save deleted successfully: " + path);
}

// Data already in memory stays as it is; the new file system serves later reads and writes.
void SaveService::SetFileSystem(std::shared_ptr<platform::IFileSystem> fileSystem) {
    State().fileSystem = std::move(fileSystem);
}

// Also forgets unsaved changes, the chosen file system and the stuck copies; the next access reads
// from disk again.
void SaveService::Reset() {
    WorldStatic<SaveState>::Reset();
}

}  // namespace game
