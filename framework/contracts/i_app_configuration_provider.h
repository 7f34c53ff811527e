// The remote app configuration as its readers see it: its status, its top-level sections
// read into typed records, and the notice raised at the end of every fetch (from the
// server or from the cached copy).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "framework/config/app_config_status.h"
#include "framework/config/json_record.h"
#include "platform/core/i_disposable.h"
#include "platform/core/log.h"
#include "platform/core/signal.h"
#include "platform/json/json_field.h"

namespace framework {

class IAppConfigurationProvider : public platform::IDisposable {
  public:
    virtual AppConfigStatus CurrentAppConfigStatus() const = 0;
    // The top-level value of that name in the loaded configuration; null when nothing is
    // loaded or the name is absent. Valid until the configuration next changes.
    virtual const nlohmann::json* FindSection(std::string_view configName) const = 0;
    // Changes with every configuration loaded (fetch or cache), not with its content.
    virtual int GetConfigsHashcode() const = 0;

    // Raised with every configuration set (fetched or read from the cache).
    virtual platform::Sink<> OnConfigSet() = 0;

    // A new record read from the section: coded defaults for the keys it lacks. Nothing
    // when no configuration is loaded, the section is absent, or a value in it has the
    // wrong type (logged as a warning naming the section).
    template <class T>
    std::optional<T> GetConfig(std::string_view configName) const {
        const nlohmann::json* section = FindSection(configName);
        if (!section)
            return std::nullopt;
        std::string error;
        std::optional<T> record = JsonRecord::FromJson<T>(*section, &error);
        if (!record)
            LogUnreadable(configName, error);
        return record;
    }

    // Writes the section's keys over the members of overrideTo, all or nothing; false when
    // there is no section or it cannot be read as T.
    template <class T>
    bool GetConfig(std::string_view configName, T& overrideTo) const {
        const nlohmann::json* section = FindSection(configName);
        if (!section)
            return false;
        std::string error;
        if (JsonRecord::ReadInto(*section, overrideTo, &error))
            return true;
        LogUnreadable(configName, error);
        return false;
    }

    // A plain top-level value (bool, number or text) of that name.
    template <class T>
    bool TryGetValue(std::string_view key, T& result) const {
        const nlohmann::json* value = FindSection(key);
        T read{};
        if (value && platform::JsonField::As(*value, read)) {
            result = std::move(read);
            return true;
        }
        result = T{};
        return false;
    }

  private:
    static void LogUnreadable(std::string_view configName, const std::string& error) {
        platform::Log::Warningf("Remote config section \"{}\" is unreadable and was ignored: {}",
                                configName, error);
    }
};

}  // namespace framework
