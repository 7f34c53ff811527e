// Tables that remote-config records carry as JSON text inside a string field: parsed
// through the bounded parse at each read, never throwing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/config/json_record.h"
#include "platform/core/log.h"
#include "platform/json/json.h"

namespace game {

class JsonTextField {
  public:
    // The value read from text. Absent, empty or JSON null text gives fallback (with a
    // warning when warnWhenAbsent); text that does not parse or has a wrong-typed value
    // gives fallback with a warning naming the field.
    template <class T>
    static T Parse(const std::optional<std::string>& text, std::string_view field, T fallback,
                   bool warnWhenAbsent) {
        if (!text || text->empty()) {
            if (warnWhenAbsent)
                platform::Log::Warningf("{} is not set; using an empty table", field);
            return fallback;
        }
        platform::JsonParseResult parsed = platform::Json::Parse(*text);
        if (!parsed) {
            platform::Log::Warningf("{} is not valid JSON ({}); using an empty table", field,
                                    parsed.error);
            return fallback;
        }
        if (parsed.value.is_null()) {
            if (warnWhenAbsent)
                platform::Log::Warningf("{} is null; using an empty table", field);
            return fallback;
        }
        T value{};
        std::string error;
        if (!framework::JsonCodec<T>::Read(parsed.value, value, field, error)) {
            platform::Log::Warningf("{} is unreadable ({}); using an empty table", field, error);
            return fallback;
        }
        return value;
    }

    template <class T>
    static std::string Write(const T& value) {
        return platform::Json::Dump(framework::JsonCodec<T>::Write(value));
    }
};

}  // namespace game
