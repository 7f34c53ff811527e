/*
 * Keeps typed preferences in one in-memory map and moves them to and from a JSON file. The first
 * get, set, delete or key query loads the file through DurableFile, whose validator refuses a
 * badly shaped copy as a whole, while single bad values are only skipped. Changes mark the map
 * dirty, and Save writes the whole map at once. The frame flush, pause, quit and shutdown hooks
 * all lead to Save, but only the flush holds off after a failure until something changes again.
 */
#include "platform/storage/preferences_store.h"

#include <cmath>
#include <cstring>

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/json/json.h"
#include "platform/json/json_field.h"
#include "platform/storage/durable_file.h"
#include "platform/storage/posix_file_system.h"

namespace platform {
namespace {

// JSON has no NaN or infinity; they are kept as these strings in the floats section.
nlohmann::json FloatToJson(float v) {
    if (std::isnan(v))
        return "NaN";
    if (std::isinf(v))
        return v > 0 ? "Infinity" : "-Infinity";
    // Widening to double is exact: 0.35f goes out as about 0.34999999404 and narrows back to the
    // same float.
    return static_cast<double>(v);
}

// Undoes FloatToJson. A string other than its three spellings gives false, so the caller skips the
// entry instead of storing a made-up number.
bool FloatFromJson(const nlohmann::json& j, float& out) {
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (s == "NaN")
            out = std::nanf("");
        else if (s == "Infinity")
            out = HUGE_VALF;
        else if (s == "-Infinity")
            out = -HUGE_VALF;
        else
            return false;
        return true;
    }
    return JsonField::As(j, out);
}

bool SameValue(const std::variant<int, float, std::string>& a,
               const std::variant<int, float, std::string>& b) {
    // Values of different types count as different, so storing 4.0f over the int 4 is a change.
    // Past this check both hold the same type, and std::get<float>(b) cannot throw.
    if (a.index() != b.index())
        return false;
    if (auto* fa = std::get_if<float>(&a)) {
        float fb = std::get<float>(b);
        // Bitwise, so NaN equals NaN and -0 differs from 0.
        return std::memcmp(fa, &fb, sizeof fb) == 0;
    }
    return a == b;
}

}  // namespace

// The shared file layer is not owned here, so the pointer gets a deleter that does nothing; the
// default one would delete an object that was not made for this store.
PreferencesStore::PreferencesStore(World& world)
    : world_(world),
      fileSystem_(std::shared_ptr<IFileSystem>(&PosixFileSystem::Shared(), [](IFileSystem*) {})) {}

PreferencesStore::~PreferencesStore() = default;

// Both "/data" and "/data/" give "/data/prefs.json". An empty folder gives an empty path, which
// Load and Save take as having no file.
std::string PreferencesStore::FilePath() const {
    const std::string& folder = world_.App().persistentDataPath;
    if (folder.empty())
        return {};
    if (folder.back() == '/')
        return folder + kFileName;
    return folder + "/" + kFileName;
}

// Must not be null: Load and Save dereference it each time they build a DurableFile.
void PreferencesStore::SetFileSystem(std::shared_ptr<IFileSystem> fileSystem) {
    fileSystem_ = std::move(fileSystem);
}

void PreferencesStore::EnsureLoaded() {
    if (loaded_)
        return;
    // Set before loading, so a load that finds nothing is not tried again on each access, and a
    // later load cannot overwrite values set since.
    loaded_ = true;
    Load();
}

void PreferencesStore::Load() {
    const std::string path = FilePath();
    if (path.empty())
        return;

    nlohmann::json document;
    DurableFile file(*fileSystem_);
    // The validator judges one copy of the file. Returning false with a reason refuses that copy,
    // which lets the read turn to the backup or, failing that, to the defaults.
    DurableReadResult read = file.Read(path, [&document](std::string_view bytes,
                                                         std::string& reason) {
        nlohmann::json parsed;
        if (!Json::TryParse(bytes, parsed, reason))
            return false;
        if (!parsed.is_object()) {
            reason = fmt::format("the top level is {}, not an object", JsonField::TypeName(parsed));
            return false;
        }
        // A section that is absent is accepted and leaves its type without values; one that is
        // present but not an object refuses the whole copy.
        for (const char* section : {"ints", "floats", "strings"}) {
            const nlohmann::json* s = JsonField::Find(parsed, section);
            if (s && !s->is_object()) {
                reason =
                    fmt::format("\"{}\" is {}, not an object", section, JsonField::TypeName(*s));
                return false;
            }
        }
        // Handed over only after every check, so a refused copy leaves nothing behind in document.
        document = std::move(parsed);
        return true;
    });
    if (read.UsedDefaults())
        return;

    bool damaged = false;
    auto skip = [&path, &damaged](const std::string& key, const char* section) {
        damaged = true;
        Log::Warningf("{}: skipped preference \"{}\": not a valid {} value", path, key, section);
    };
    // The sections are read in the order ints, floats, strings into one map, so a key with valid
    // values in two of them keeps the later one. Serialize cannot produce such a file, as the map
    // holds a key once.
    if (auto* ints = JsonField::FindObject(document, "ints")) {
        for (auto& [key, v] : ints->items()) {
            int value = 0;
            if (JsonField::As(v, value))
                values_[key] = value;
            else
                skip(key, "int");
        }
    }
    if (auto* floats = JsonField::FindObject(document, "floats")) {
        for (auto& [key, v] : floats->items()) {
            float value = 0;
            if (FloatFromJson(v, value))
                values_[key] = value;
            else
                skip(key, "float");
        }
    }
    if (auto* strings = JsonField::FindObject(document, "strings")) {
        for (auto& [key, v] : strings->items()) {
            std::string value;
            if (JsonField::As(v, value))
                values_[key] = std::move(value);
            else
                skip(key, "string");
        }
    }
    // Only the path is noted here and dirty_ stays false, so a run that just reads preferences
    // does not cause a write.
    if (damaged) {
        // The copy read is kept whole: the next write would otherwise replace it without
        // the values that did not read, and the write after that its backup too.
        damagedCopy_ = read.FromFile() ? path : DurableFile::BackupPath(path);
        Log::Warningf(
            "{} holds values that do not read; it is set aside before it is next "
            "written",
            damagedCopy_);
    }
}

// No conversion between types: with 2.0f stored under the key, GetInt(key, 9) gives 9, the same as
// for a missing key.
int PreferencesStore::GetInt(std::string_view key, int defaultValue) {
    EnsureLoaded();
    auto it = values_.find(key);
    if (it == values_.end())
        return defaultValue;
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : defaultValue;
}

float PreferencesStore::GetFloat(std::string_view key, float defaultValue) {
    EnsureLoaded();
    auto it = values_.find(key);
    if (it == values_.end())
        return defaultValue;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : defaultValue;
}

std::string PreferencesStore::GetString(std::string_view key, std::string_view defaultValue) {
    EnsureLoaded();
    auto it = values_.find(key);
    if (it == values_.end())
        return std::string(defaultValue);
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(defaultValue);
}

// The common path of the three setters. The file is loaded first, as a load after the insert would
// replace the new value with the stored one.
template <class T>
void PreferencesStore::Set(std::string_view key, T value) {
    EnsureLoaded();
    Value next(std::move(value));
    auto it = values_.find(key);
    if (it != values_.end()) {
        // Storing an equal value leaves the dirty flag alone, so a game may set the same value
        // every frame without causing writes.
        if (SameValue(it->second, next))
            return;
        it->second = std::move(next);
    } else {
        values_.emplace(std::string(key), std::move(next));
    }
    Change();
}

void PreferencesStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}
void PreferencesStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void PreferencesStore::SetString(std::string_view key, std::string_view value) {
    // The variant has no string_view alternative, and the caller's characters may not outlive the
    // call, so the store takes its own copy.
    Set(key, std::string(value));
}

bool PreferencesStore::HasKey(std::string_view key) {
    EnsureLoaded();
    return values_.find(key) != values_.end();
}

// Deleting a missing key is not a change and causes no write.
void PreferencesStore::DeleteKey(std::string_view key) {
    EnsureLoaded();
    auto it = values_.find(key);
    if (it == values_.end())
        return;
    values_.erase(it);
    Change();
}

void PreferencesStore::DeleteAll() {
    EnsureLoaded();
    values_.clear();
    // Written even when already empty, so that a file on disk is emptied too.
    Change();
}

// Clearing the failure flag gives the next frame flush one new attempt after an earlier write
// failed.
void PreferencesStore::Change() {
    dirty_ = true;
    failedSinceChange_ = false;
}

// Splits the map by value type, so the section and not the look of the number tells the type on
// reading: 2.0f goes to floats and comes back as a float.
std::string PreferencesStore::Serialize() const {
    // Started as empty objects because a default json value is null; a type without values is then
    // written as {}.
    nlohmann::json ints = nlohmann::json::object();
    nlohmann::json floats = nlohmann::json::object();
    nlohmann::json strings = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        if (auto* i = std::get_if<int>(&value))
            ints[key] = *i;
        else if (auto* f = std::get_if<float>(&value))
            floats[key] = FloatToJson(*f);
        else
            strings[key] = std::get<std::string>(value);
    }
    nlohmann::json document = {
        {"ints", std::move(ints)}, {"floats", std::move(floats)}, {"strings", std::move(strings)}};
    return Json::Dump(document, 1);
}

// Returns true when nothing is pending or the write succeeded. On failure dirty_ stays set, so a
// later call tries again with the values then in memory.
bool PreferencesStore::Save() {
    if (!dirty_)
        return true;
    const std::string path = FilePath();
    if (path.empty()) {
        if (!warnedNoFolder_) {
            warnedNoFolder_ = true;
            Log::Warning("no persistent data folder: preferences are kept in memory only");
        }
        failedSinceChange_ = true;
        return false;
    }
    DurableFile file(*fileSystem_);
    if (!damagedCopy_.empty()) {
        std::string aside = file.SetAside(damagedCopy_);
        // No new name while the copy still exists means the move failed, and writing now could
        // destroy the only full copy. If the copy is gone, there is nothing left to keep and the
        // save goes on.
        if (aside.empty() && fileSystem_->Exists(damagedCopy_)) {
            failedSinceChange_ = true;
            Log::Errorf(
                "preferences were not saved: the damaged {} could not be set aside; they "
                "are kept in memory",
                damagedCopy_);
            return false;
        }
        if (!aside.empty())
            Log::Warningf("the damaged {} is set aside as {}", damagedCopy_, aside);
        // Forgotten once it is moved, even if the write below fails: the retry must not set aside
        // a file a second time.
        damagedCopy_.clear();
    }
    DurableWriteResult written = file.Write(path, Serialize());
    if (!written) {
        failedSinceChange_ = true;
        Log::Errorf("preferences were not saved ({}); they are kept in memory", written.error);
        return false;
    }
    dirty_ = false;
    failedSinceChange_ = false;
    return true;
}

// Runs without regard to pause or quit, so a full disk would mean an attempt and an error line per
// frame if failures were not held back here.
void PreferencesStore::OnFlush() {
    if (dirty_ && !failedSinceChange_)
        Save();
}

void PreferencesStore::OnApplicationPause(bool paused) {
    // Only entering the pause saves, and it does so even after a failed flush. Resuming does
    // nothing.
    if (paused)
        Save();
}

void PreferencesStore::OnApplicationQuit() {
    Save();
}

// A world torn down without a quit (a test, a crash handler) still keeps its changes.
void PreferencesStore::OnWorldShutdown() {
    // After a quit that saved, dirty_ is false and this does nothing.
    Save();
}

}  // namespace platform
