// Numbers and colours kept as text in the preferences, in the invariant form: decimal
// digits with a dot, hexadecimal RGB. Text that does not parse reads as the fallback.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/math.h"

namespace game {

class PreferenceText {
  public:
    // Whole numbers as plain digits, others in the shortest form that reads back exactly.
    static std::string FromDouble(double value);
    static std::optional<double> ToDouble(std::string_view text);
    static std::string FromInt64(std::int64_t value);
    static std::optional<std::int64_t> ToInt64(std::string_view text);
    // "rrggbb", lower case; alpha is not kept.
    static std::string FromColor(const platform::Color& color);
    static std::optional<platform::Color> ToColor(std::string_view text);

    // The stored text of key read as a number or colour; missing keys give the fallback
    // quietly, text that does not parse gives it with a warning naming the key.
    static double GetDouble(std::string_view key, double fallback);
    static std::int64_t GetInt64(std::string_view key, std::int64_t fallback);
    static platform::Color GetColor(std::string_view key, const platform::Color& fallback);
};

}  // namespace game
