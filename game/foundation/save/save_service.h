// The save store: one dictionary of values in memory, mirrored into "Save.dat" in the
// persistent data folder. Read on the first access that needs it, written only when a
// writer asks (never at pause or quit). Writes are durable (temporary file, sync,
// rename, previous copy kept as a backup); an unreadable file is set aside, never
// overwritten, and the backup or an empty store is used. The store belongs to the
// current world, so a new world starts as a new run of the application would.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/foundation/save/save_data.h"
#include "platform/core/log.h"
#include "platform/storage/file_system.h"

namespace game {

class SaveService {
  public:
    static constexpr const char* SaveFileName = "Save";
    static constexpr const char* SaveExtension = ".dat";

    // The persistent data folder joined with "Save.dat"; empty when the world has no
    // data folder (the store then lives in memory only).
    static std::string SaveFullPath();

    // The stored value, or defaultValue for an empty key, a missing entry or an entry of
    // another type (the last is a caller error and logs a warning).
    template <class T>
    static T Get(std::string_view key, T defaultValue = T{}) {
        static_assert(kIsSaveType<T>, "not one of the save file's types");
        if (key.empty())
            return defaultValue;
        const SaveValue* value = Data().Find(key);
        if (!value)
            return defaultValue;
        if (const T* typed = std::get_if<T>(value))
            return *typed;
        WarnWrongType(key, *value, SaveTypeName(SaveValue(std::in_place_type<T>)));
        return defaultValue;
    }

    // Stores or replaces the entry in memory only; an empty key or a null record is
    // refused with a message.
    template <class T>
    static void Set(std::string_view key, T value) {
        static_assert(kIsSaveType<T>, "not one of the save file's types");
        SaveData& data = Data();
        if (key.empty()) {
            platform::Log::Info("Key is null or empty");
            return;
        }
        if constexpr (kIsSaveRecord<T>) {
            if (value == nullptr) {
                platform::Log::Info("Value is null");
                return;
            }
        }
        data.Set(key, SaveValue(std::move(value)));
    }

    static bool Has(std::string_view key);
    static void Delete(std::string_view key);

    // Replaces the dictionary with the file's content (the backup's, or nothing, when the
    // file is unusable).
    static void Read();
    // Writes the whole dictionary; false (with a warning) when it could not be written,
    // the values staying in memory for the next try.
    static bool Write();
    static bool HasSave();
    // Empties the dictionary and deletes the file and its backup.
    static void DeleteSave(bool loggingEnabled = true);

    // Test support: the file layer (faults can be injected), and back to "not read yet".
    static void SetFileSystem(std::shared_ptr<platform::IFileSystem> fileSystem);
    static void Reset();
    static bool IsLoaded();

  private:
    static SaveData& Data();  // read first when absent
    // Moves aside the unusable copies a read left in place; false when one still cannot
    // move.
    static bool SetAsideStuckCopies();
    static void WarnWrongType(std::string_view key, const SaveValue& stored, const char* asked);
};

}  // namespace game
