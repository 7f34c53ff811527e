// Typed records to and from JSON through a table of fields: each record lists its
// (JSON key, member) pairs once and gets a strict reader and a writer from the table.
//
//   struct Tuning : IConfigurable {
//       bool enabled = true;      // the coded default is the member's initialiser
//       float delay = 5.0f;
//       static const JsonFields<Tuning>& Fields() {
//           static const JsonFields<Tuning> fields{{"enabled", &Tuning::enabled},
//                                                  {"delayInSeconds", &Tuning::delay}};
//           return fields;
//       }
//   };
//
// Reading rules: keys are case-sensitive; keys the table does not know are ignored; a key
// that is missing keeps the record's coded default; enumerations are numbers; a value of
// the wrong type anywhere makes the whole read fail, leaving the target untouched, and the
// error names the field's path.
//
// Sections: value codecs (JsonCodec), the field table (JsonFields), the entry points
// (JsonRecord).
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/json/json.h"
#include "platform/json/json_field.h"

namespace framework {

template <class R>
class JsonFields;

namespace detail {

// The table type a record declares through a static Fields().
template <class R>
concept HasJsonFields = requires {
    R::Fields();
};

std::string JoinPath(std::string_view parent, std::string_view child);
std::string WrongType(std::string_view path, const nlohmann::json& value, const char* expected);
// The shortest text that reads back as the same float, so 0.1f is written as 0.1.
double FloatForJson(float value);

}  // namespace detail

// --- value codecs -------------------------------------------------------------------------

// Reads and writes one JSON value of type V. Read returns false with error set (naming
// path) when the value is not a V; it may leave out partly written on failure, so callers
// read into a scratch copy.
template <class V, class Enable = void>
struct JsonCodec;

template <class V>
struct JsonCodec<V, std::enable_if_t<std::is_same_v<V, bool> || std::is_same_v<V, int> ||
                                     std::is_same_v<V, std::int64_t> || std::is_same_v<V, double> ||
                                     std::is_same_v<V, std::string>>> {
    static bool Read(const nlohmann::json& value, V& out, std::string_view path,
                     std::string& error) {
        if (platform::JsonField::As(value, out))
            return true;
        error = detail::WrongType(path, value, Expected());
        return false;
    }
    static nlohmann::json Write(const V& value) { return nlohmann::json(value); }
    static const char* Expected() {
        if constexpr (std::is_same_v<V, bool>)
            return "a boolean";
        else if constexpr (std::is_same_v<V, std::string>)
            return "a string";
        else if constexpr (std::is_same_v<V, double>)
            return "a number";
        else
            return "an integer in range";
    }
};

template <>
struct JsonCodec<float> {
    static bool Read(const nlohmann::json& value, float& out, std::string_view path,
                     std::string& error) {
        if (platform::JsonField::As(value, out))
            return true;
        error = detail::WrongType(path, value, "a number in range");
        return false;
    }
    static nlohmann::json Write(float value) { return nlohmann::json(detail::FloatForJson(value)); }
};

// Enumerations travel as their numbers; a number outside the underlying type is refused.
template <class E>
struct JsonCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    using U = std::underlying_type_t<E>;
    static bool Read(const nlohmann::json& value, E& out, std::string_view path,
                     std::string& error) {
        std::int64_t n = 0;
        if (!platform::JsonField::As(value, n) || n < std::numeric_limits<U>::min() ||
            n > static_cast<std::int64_t>(std::numeric_limits<U>::max())) {
            error = detail::WrongType(path, value, "an enumeration number");
            return false;
        }
        out = static_cast<E>(static_cast<U>(n));
        return true;
    }
    static nlohmann::json Write(E value) {
        return nlohmann::json(static_cast<std::int64_t>(static_cast<U>(value)));
    }
};

template <class V>
struct JsonCodec<std::vector<V>> {
    static bool Read(const nlohmann::json& value, std::vector<V>& out, std::string_view path,
                     std::string& error) {
        if (!value.is_array()) {
            error = detail::WrongType(path, value, "an array");
            return false;
        }
        std::vector<V> items;
        items.reserve(value.size());
        for (std::size_t i = 0; i < value.size(); ++i) {
            V item{};
            if (!JsonCodec<V>::Read(value[i], item, fmt::format("{}[{}]", path, i), error))
                return false;
            items.push_back(std::move(item));
        }
        out = std::move(items);
        return true;
    }
    static nlohmann::json Write(const std::vector<V>& value) {
        nlohmann::json array = nlohmann::json::array();
        for (const V& item : value)
            array.push_back(JsonCodec<V>::Write(item));
        return array;
    }
};

template <class V>
struct JsonCodec<std::map<std::string, V>> {
    static bool Read(const nlohmann::json& value, std::map<std::string, V>& out,
                     std::string_view path, std::string& error) {
        if (!value.is_object()) {
            error = detail::WrongType(path, value, "an object");
            return false;
        }
        std::map<std::string, V> items;
        for (auto it = value.begin(); it != value.end(); ++it) {
            V item{};
            if (!JsonCodec<V>::Read(it.value(), item, detail::JoinPath(path, it.key()), error))
                return false;
            items.emplace(it.key(), std::move(item));
        }
        out = std::move(items);
        return true;
    }
    static nlohmann::json Write(const std::map<std::string, V>& value) {
        nlohmann::json object = nlohmann::json::object();
        for (const auto& [key, item] : value)
            object[key] = JsonCodec<V>::Write(item);
        return object;
    }
};

// An optional value: null reads as empty and empty writes as null.
template <class V>
struct JsonCodec<std::optional<V>> {
    static bool Read(const nlohmann::json& value, std::optional<V>& out, std::string_view path,
                     std::string& error) {
        if (value.is_null()) {
            out.reset();
            return true;
        }
        V item{};
        if (!JsonCodec<V>::Read(value, item, path, error))
            return false;
        out = std::move(item);
        return true;
    }
    static nlohmann::json Write(const std::optional<V>& value) {
        return value ? JsonCodec<V>::Write(*value) : nlohmann::json();
    }
};

// Free-form JSON kept as it is.
template <>
struct JsonCodec<nlohmann::json> {
    static bool Read(const nlohmann::json& value, nlohmann::json& out, std::string_view,
                     std::string&) {
        out = value;
        return true;
    }
    static nlohmann::json Write(const nlohmann::json& value) { return value; }
};

// A record with a field table, nested inside another.
template <class R>
struct JsonCodec<R, std::enable_if_t<detail::HasJsonFields<R>>> {
    static bool Read(const nlohmann::json& value, R& out, std::string_view path,
                     std::string& error) {
        return R::Fields().ReadMembers(value, out, path, error);
    }
    static nlohmann::json Write(const R& value) { return R::Fields().WriteMembers(value); }
};

// --- the field table ----------------------------------------------------------------------

template <class R>
class JsonFields {
  public:
    class Entry {
      public:
        // The member's type picks its codec.
        template <class V, class Owner>
        requires std::is_base_of_v<Owner, R> Entry(std::string_view key, V Owner::*member)
            : key_(key) {
            read_ = [member](const nlohmann::json& value, R& record, std::string_view path,
                             std::string& error) {
                return JsonCodec<V>::Read(value, record.*member, path, error);
            };
            write_ = [member](const R& record) { return JsonCodec<V>::Write(record.*member); };
        }

        std::string_view Key() const { return key_; }

      private:
        friend class JsonFields;
        std::string key_;
        std::function<bool(const nlohmann::json&, R&, std::string_view, std::string&)> read_;
        std::function<nlohmann::json(const R&)> write_;
    };

    JsonFields(std::initializer_list<Entry> entries) : entries_(entries) {}

    const std::vector<Entry>& Entries() const { return entries_; }

    // Writes every present key over the members of out, which keep their values for the
    // missing keys. Stops at the first wrong-typed value (out is then partly written).
    template <class T>
    requires std::is_base_of_v<R, T>
    bool ReadMembers(const nlohmann::json& object, T& out, std::string_view path,
                     std::string& error) const {
        if (!object.is_object()) {
            error = detail::WrongType(path.empty() ? std::string_view("record") : path, object,
                                      "an object");
            return false;
        }
        R& target = out;
        for (const Entry& entry : entries_) {
            auto it = object.find(entry.key_);
            if (it == object.end())
                continue;
            if (!entry.read_(*it, target, detail::JoinPath(path, entry.key_), error))
                return false;
        }
        return true;
    }

    nlohmann::json WriteMembers(const R& record) const {
        nlohmann::json object = nlohmann::json::object();
        for (const Entry& entry : entries_)
            object[entry.key_] = entry.write_(record);
        return object;
    }

  private:
    std::vector<Entry> entries_;
};

// --- entry points -------------------------------------------------------------------------

class JsonRecord {
  public:
    // A new record with the coded defaults, overwritten by the keys present in object.
    // Nothing when a value has the wrong type (error says which).
    template <class R>
    static std::optional<R> FromJson(const nlohmann::json& object, std::string* error = nullptr) {
        R record{};
        std::string why;
        if (!R::Fields().ReadMembers(object, record, {}, why)) {
            if (error)
                *error = std::move(why);
            return std::nullopt;
        }
        return record;
    }

    // Overwrites the members of record for the keys present in object; all or nothing.
    template <class R>
    static bool ReadInto(const nlohmann::json& object, R& record, std::string* error = nullptr) {
        R scratch = record;
        std::string why;
        if (!R::Fields().ReadMembers(object, scratch, {}, why)) {
            if (error)
                *error = std::move(why);
            return false;
        }
        record = std::move(scratch);
        return true;
    }

    // The text through the bounded parse, then FromJson.
    template <class R>
    static std::optional<R> Parse(std::string_view text, std::string* error = nullptr) {
        platform::JsonParseResult parsed = platform::Json::Parse(text);
        if (!parsed) {
            if (error)
                *error = parsed.error;
            return std::nullopt;
        }
        return FromJson<R>(parsed.value, error);
    }

    template <class R>
    static nlohmann::json ToJson(const R& record) {
        return R::Fields().WriteMembers(record);
    }

    template <class R>
    static std::string ToText(const R& record) {
        return platform::Json::Dump(ToJson(record));
    }

    // A deep copy made by writing the record and reading it back.
    template <class R>
    static R Copy(const R& record) {
        std::optional<R> copy = FromJson<R>(ToJson(record));
        return copy ? std::move(*copy) : record;
    }
};

}  // namespace framework
