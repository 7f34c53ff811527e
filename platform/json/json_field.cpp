/*
 * Reads typed values out of parsed JSON without silent conversions, and words the message when a
 * field does not fit. Each As overload writes out only when it returns true, so a default placed
 * there survives a refusal. The Find methods return null instead of throwing, and Describe uses
 * Find and TypeName to say what was there.
 */
#include "platform/json/json_field.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace platform {
namespace {

// nlohmann's own get would narrow an oversized number silently, so the range is checked in the
// stored type before the cast.
template <class I>
bool AsInteger(const nlohmann::json& value, I& out) {
    using Limits = std::numeric_limits<I>;
    // Must come before the is_number_integer test, which is true for unsigned values as well; read
    // as int64, those above its maximum would turn negative. For an int, 2147483648 is refused
    // here.
    if (value.is_number_unsigned()) {
        auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(Limits::max()))
            return false;
        out = static_cast<I>(v);
        return true;
    }
    if (value.is_number_integer()) {
        auto v = value.get<std::int64_t>();
        if (v < static_cast<std::int64_t>(Limits::min()) ||
            v > static_cast<std::int64_t>(Limits::max()))
            return false;
        out = static_cast<I>(v);
        return true;
    }
    if (value.is_number_float()) {
        double d = value.get<double>();
        // The bounds are powers of two, exact as doubles; max + 1 is excluded.
        const double lo = static_cast<double>(Limits::min());
        // For int this is 2147483648, so 2147483647.0 passes and 2147483648.0 does not. Whole
        // floats such as 3.0 or 1e3 are accepted, 3.5 is refused. For int64, max() as a double
        // would round up to 2^63, hence the negated minimum and the >=.
        const double hi = -lo;
        if (!std::isfinite(d) || d != std::floor(d) || d < lo || d >= hi)
            return false;
        out = static_cast<I>(d);
        return true;
    }
    return false;
}

}  // namespace

// Takes only true and false; 0, 1 and "true" are refused.
bool JsonField::As(const nlohmann::json& value, bool& out) {
    if (!value.is_boolean())
        return false;
    out = value.get<bool>();
    return true;
}

bool JsonField::As(const nlohmann::json& value, int& out) {
    return AsInteger(value, out);
}

bool JsonField::As(const nlohmann::json& value, std::int64_t& out) {
    return AsInteger(value, out);
}

// Integers are accepted too, though beyond 2^53 they may be rounded.
bool JsonField::As(const nlohmann::json& value, double& out) {
    if (!value.is_number())
        return false;
    double d = value.get<double>();
    // The parser refuses numbers that overflow a double, but a value built in code can still hold
    // infinity or NaN.
    if (!std::isfinite(d))
        return false;
    out = d;
    return true;
}

bool JsonField::As(const nlohmann::json& value, float& out) {
    double d = 0;
    if (!As(value, d))
        return false;
    // Checked before the cast, since a double beyond the float range has no valid conversion: 1e39
    // is refused. Lost precision is accepted, so 0.1 becomes the nearest float.
    if (std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
        return false;
    out = static_cast<float>(d);
    return true;
}

bool JsonField::As(const nlohmann::json& value, std::string& out) {
    if (!value.is_string())
        return false;
    out = value.get<std::string>();
    return true;
}

// Null means no such key or no object at all; a member that holds JSON null still gives a pointer.
// It points into the object and must not outlive it or the member.
const nlohmann::json* JsonField::Find(const nlohmann::json& object, std::string_view key) {
    if (!object.is_object())
        return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// An absent member and one of another type both give null; call Find to tell them apart.
const nlohmann::json* JsonField::FindObject(const nlohmann::json& object, std::string_view key) {
    const nlohmann::json* member = Find(object, key);
    return member && member->is_object() ? member : nullptr;
}

const nlohmann::json* JsonField::FindArray(const nlohmann::json& object, std::string_view key) {
    const nlohmann::json* member = Find(object, key);
    return member && member->is_array() ? member : nullptr;
}

// The names carry their article because Describe sets them straight into a sentence.
const char* JsonField::TypeName(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::null:
            return "null";
        case nlohmann::json::value_t::object:
            return "an object";
        case nlohmann::json::value_t::array:
            return "an array";
        case nlohmann::json::value_t::string:
            return "a string";
        case nlohmann::json::value_t::boolean:
            return "a boolean";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
            return "an integer";
        case nlohmann::json::value_t::number_float:
            return "a number";
        case nlohmann::json::value_t::binary:
            return "binary data";
        case nlohmann::json::value_t::discarded:
            break;
    }
    return "nothing";
}

std::string JsonField::Describe(const nlohmann::json& object, std::string_view key,
                                JsonFieldStatus status, const char* expected) {
    switch (status) {
        case JsonFieldStatus::Ok:
            return {};
        case JsonFieldStatus::Missing:
            if (!object.is_object())
                return fmt::format("field \"{}\" is missing: the container is {}, not an object",
                                   key, TypeName(object));
            return fmt::format("field \"{}\" is missing", key);
        case JsonFieldStatus::WrongType: {
            // Looked up again because the status does not carry the value, so pass the same object
            // and key that produced it.
            const nlohmann::json* member = Find(object, key);
            const char* actual = member ? TypeName(*member) : "nothing";
            std::string_view want = expected;
            // Numbers show their value, since "is an integer, expected an integer" would not
            // explain a range error. This needs the exact words "an integer" or "a number" in
            // expected: 3.5 then gives "holds 3.5, which is not an integer in range".
            if (member && member->is_number() && (want == "an integer" || want == "a number"))
                return fmt::format("field \"{}\" holds {}, which is not {} in range", key,
                                   member->dump(), expected);
            return fmt::format("field \"{}\" is {}, expected {}", key, actual, expected);
        }
    }
    return {};
}

}  // namespace platform
