// The key-value preferences of the world: int, float and string values held in memory,
// loaded on first use from prefs.json in the persistent data folder and written back
// durably at the end of a frame in which something changed, and at pause and quit.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/world_service.h"
#include "platform/storage/file_system.h"

namespace platform {

class World;

class PreferencesStore final : public WorldService {
  public:
    static constexpr const char* kFileName = "prefs.json";

    explicit PreferencesStore(World& world);
    ~PreferencesStore() override;

    // A key stored with another type reads as the default. A value in the file that does
    // not read is skipped, and the file is renamed aside (never deleted) before the next
    // write replaces it.
    int GetInt(std::string_view key, int defaultValue = 0);
    float GetFloat(std::string_view key, float defaultValue = 0.0f);
    std::string GetString(std::string_view key, std::string_view defaultValue = {});
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes now if anything changed. A failed write is logged and the values stay in
    // memory, to be written at the next change, Save, pause or quit.
    bool Save();

    bool IsDirty() const { return dirty_; }
    // Empty when the world has no persistent data folder: values then live in memory only.
    std::string FilePath() const;
    // Replaces the file layer (tests inject failures); call before the first use.
    void SetFileSystem(std::shared_ptr<IFileSystem> fileSystem);

    void OnFlush() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnWorldShutdown() override;

  private:
    using Value = std::variant<int, float, std::string>;

    void EnsureLoaded();
    void Load();
    void Change();
    template <class T>
    void Set(std::string_view key, T value);
    std::string Serialize() const;

    World& world_;
    std::shared_ptr<IFileSystem> fileSystem_;
    std::map<std::string, Value, std::less<>> values_;
    bool loaded_ = false;
    bool dirty_ = false;
    bool failedSinceChange_ = false;  // holds back per-frame retries until the next change
    bool warnedNoFolder_ = false;
    // A copy read with values that did not read, set aside before the next write.
    std::string damagedCopy_;
};

}  // namespace platform
