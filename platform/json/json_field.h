// Typed reads of JSON fields that never throw: a field is read as the asked type or
// reported as missing or wrong-typed, and the caller's value stays as it was.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

enum class JsonFieldStatus { Ok, Missing, WrongType };

class JsonField {
  public:
    // Value-level conversions. Integers accept integral floats (3.0) within range; floats
    // accept any finite number; nothing converts between strings, numbers and booleans.
    static bool As(const nlohmann::json& value, bool& out);
    static bool As(const nlohmann::json& value, int& out);
    static bool As(const nlohmann::json& value, std::int64_t& out);
    static bool As(const nlohmann::json& value, float& out);
    static bool As(const nlohmann::json& value, double& out);
    static bool As(const nlohmann::json& value, std::string& out);

    // The member, or null when object is not an object or has no such key.
    static const nlohmann::json* Find(const nlohmann::json& object, std::string_view key);
    static const nlohmann::json* FindObject(const nlohmann::json& object, std::string_view key);
    static const nlohmann::json* FindArray(const nlohmann::json& object, std::string_view key);

    template <class T>
    static JsonFieldStatus Read(const nlohmann::json& object, std::string_view key, T& out) {
        const nlohmann::json* member = Find(object, key);
        if (!member)
            return JsonFieldStatus::Missing;
        return As(*member, out) ? JsonFieldStatus::Ok : JsonFieldStatus::WrongType;
    }

    // True when read; otherwise error (if given) says what was wrong, naming the key.
    template <class T>
    static bool Get(const nlohmann::json& object, std::string_view key, T& out,
                    std::string* error = nullptr) {
        JsonFieldStatus status = Read(object, key, out);
        if (status == JsonFieldStatus::Ok)
            return true;
        if (error)
            *error = Describe(object, key, status, ExpectedName(out));
        return false;
    }

    template <class T>
    static T GetOr(const nlohmann::json& object, std::string_view key, T fallback) {
        T value = fallback;
        return Read(object, key, value) == JsonFieldStatus::Ok ? value : fallback;
    }

    // "string", "integer", "object"... as a person reads them in an error.
    static const char* TypeName(const nlohmann::json& value);
    static std::string Describe(const nlohmann::json& object, std::string_view key,
                                JsonFieldStatus status, const char* expected);

  private:
    static const char* ExpectedName(const bool&) { return "a boolean"; }
    static const char* ExpectedName(const int&) { return "an integer"; }
    static const char* ExpectedName(const std::int64_t&) { return "an integer"; }
    static const char* ExpectedName(const float&) { return "a number"; }
    static const char* ExpectedName(const double&) { return "a number"; }
    static const char* ExpectedName(const std::string&) { return "a string"; }
};

}  // namespace platform
