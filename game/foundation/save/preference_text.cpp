/*
 * Converts numbers and colours to and from preference text in a form that does not depend on the
 * locale. The parsers return nullopt unless the whole text is valid. The getters share ReadOr,
 * which looks up the key, runs the matching parser and gives the caller's fallback when there is
 * no usable value.
 */
#include "game/foundation/save/preference_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "platform/core/log.h"
#include "platform/storage/preferences.h"

namespace game {
namespace {

// from_chars skips no leading spaces and stops at the first character it cannot use, so "12,5"
// stops at the comma and fails the stop != end test. A number out of range for T fails through ec.
template <class T>
std::optional<T> Parse(std::string_view text) {
    T value{};
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    // from_chars does not accept a leading plus sign itself.
    if (begin != end && *begin == '+')
        ++begin;  // the general form may carry a sign
    auto [stop, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || stop != end || begin == end)
        return std::nullopt;
    return value;
}

// A missing key falls back silently, while unreadable text also logs a warning. The stored text is
// not changed in either case.
template <class T, class F>
T ReadOr(std::string_view key, T fallback, F parse, const char* what) {
    if (!platform::Preferences::HasKey(key))
        return fallback;
    std::string text = platform::Preferences::GetString(key);
    if (auto value = parse(text))
        return *value;
    platform::Log::Warningf("Preference \"{}\" holds \"{}\", which is not {}; using the default",
                            key, text, what);
    return fallback;
}

}  // namespace

std::string PreferenceText::FromDouble(double value) {
    // Doubles hold whole numbers exactly up to 2^53, about 9.007e15, so below this limit the cast
    // is exact and fits std::int64_t: 10.0 becomes "10". Other values take fmt's shortest form
    // that reads back as the same double, such as "0.25".
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 9.0e15)
        return fmt::format("{}", static_cast<std::int64_t>(value));
    return fmt::format("{}", value);
}

std::optional<double> PreferenceText::ToDouble(std::string_view text) {
    std::optional<double> v = Parse<double>(text);
    // from_chars accepts words such as "nan" and "inf", so they have to be refused here.
    if (v && !std::isfinite(*v))
        return std::nullopt;
    return v;
}

std::string PreferenceText::FromInt64(std::int64_t value) {
    return fmt::format("{}", value);
}

std::optional<std::int64_t> PreferenceText::ToInt64(std::string_view text) {
    return Parse<std::int64_t>(text);
}

// Alpha is not written; ToColor gives 1 for it.
std::string PreferenceText::FromColor(const platform::Color& color) {
    auto channel = [](float c) {
        // Clamping first keeps each channel to two digits: 0.5 gives 127.5, which rounds to 128,
        // or "80".
        return static_cast<int>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f));
    };
    return fmt::format("{:02x}{:02x}{:02x}", channel(color.r), channel(color.g), channel(color.b));
}

std::optional<platform::Color> PreferenceText::ToColor(std::string_view text) {
    if (!text.empty() && text.front() == '#')
        text.remove_prefix(1);
    if (text.size() != 6)
        return std::nullopt;
    unsigned rgb = 0;
    auto [stop, ec] = std::from_chars(text.data(), text.data() + 6, rgb, 16);
    // All six characters must be hexadecimal digits; a shorter match leaves stop before the end.
    if (ec != std::errc() || stop != text.data() + 6)
        return std::nullopt;
    // "ff8000" gives red 255 / 255 = 1, green 128 / 255, about 0.502, and blue 0.
    return platform::Color(((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f,
                           (rgb & 0xff) / 255.0f, 1.0f);
}

double PreferenceText::GetDouble(std::string_view key, double fallback) {
    // The last argument completes the warning's "which is not ..." phrase.
    return ReadOr(key, fallback, ToDouble, "a number");
}

std::int64_t PreferenceText::GetInt64(std::string_view key, std::int64_t fallback) {
    return ReadOr(key, fallback, ToInt64, "a whole number");
}

platform::Color PreferenceText::GetColor(std::string_view key, const platform::Color& fallback) {
    return ReadOr(key, fallback, ToColor, "a hexadecimal RGB colour");
}

}  // namespace game
