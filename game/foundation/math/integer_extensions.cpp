/*
 * Builds short number texts, ordinals and prices from whole numbers, and does integer powers and
 * colour unpacking. The short forms find a power of 1000 with NumberAbbreviation, scale the number
 * down by it and append the matching suffix. Prices take their symbol from CurrencySymbolOf, which
 * FloatExtensions uses as well.
 */
#include "game/foundation/math/integer_extensions.h"

#include <cmath>

#include <fmt/format.h>

#include "game/foundation/text/number_abbreviation.h"

namespace game {
namespace {
// The natural logarithm of 1000; dividing by it turns std::log into a logarithm to base 1000.
constexpr float kLn1000f = 6.9077554f;
const std::string kGenericCurrencySign = "¤";
}  // namespace

std::string IntegerExtensions::AbbrivateNum(int num, const Culture& culture) {
    if (num < 1000)
        return fmt::format("{}", num);
    // For 1500 the power is 1 and the mantissa 1.5, giving "1.50k" under a culture with a decimal
    // point.
    float value = static_cast<float>(num);
    int p = NumberAbbreviation::PowerOf(value, std::log(value) / kLn1000f);
    float mantissa = value / std::pow(1000.0f, static_cast<float>(p));
    return culture.FormatFixed(mantissa, 2, 7) + NumberAbbreviation::Suffix(p);
}

std::string IntegerExtensions::AbbrivateNum(std::uint64_t num, const Culture& culture) {
    if (num < 1000)
        return fmt::format("{}", num);
    return NumberAbbreviation::FourCharacter(static_cast<double>(num), culture);
}

std::string IntegerExtensions::AbbrivateNumWithFP(int num, const Culture& culture) {
    if (num < 1000)
        return fmt::format("{}", num);
    float value = static_cast<float>(num);
    int p = NumberAbbreviation::PowerOf(value, std::log(value) / kLn1000f);
    // Only the power comes from the float; the mantissa is divided from the exact int in double.
    double mantissa = static_cast<double>(num) / std::pow(1000.0, p);
    std::string text = culture.FormatFixed(mantissa, 2);
    // Either character may be the culture's decimal separator. In "12.00" the second piece is
    // "00", so the text is cut to "12"; "12.50" stays whole.
    std::size_t split = text.find_first_of(".,");
    if (split != std::string::npos) {
        std::size_t end = text.find_first_of(".,", split + 1);
        std::string second =
            text.substr(split + 1, end == std::string::npos ? end : end - split - 1);
        if (!second.empty() && second.find("00") != std::string::npos)
            text = text.substr(0, split);
    }
    return text + NumberAbbreviation::Suffix(p);
}

// Returns a reference, so the fallback has to be a namespace-level constant that outlives the
// call.
const std::string& IntegerExtensions::CurrencySymbolOf(const Culture& culture) {
    return culture.region ? culture.region->currencySymbol : kGenericCurrencySign;
}

std::string IntegerExtensions::CurrencyPrice(int num, const Culture& culture) {
    return CurrencySymbolOf(culture) + culture.FormatFixed(num, 2);
}

std::string IntegerExtensions::GetOrderText(int index) {
    // The remainder keeps the sign: -21 gives -1 in the switch and falls to "th". 111 gives 11 and
    // is caught as a teen.
    int r = index % 100;
    if (r >= 11 && r <= 19)
        return fmt::format("{}th", index);
    switch (r % 10) {
        case 1:
            return fmt::format("{}st", index);
        case 2:
            return fmt::format("{}nd", index);
        case 3:
            return fmt::format("{}rd", index);
        default:
            return fmt::format("{}th", index);
    }
}

std::vector<int> IntegerExtensions::AddRange(const std::vector<int>& a, const std::vector<int>& b) {
    std::vector<int> out;
    out.reserve(a.size() + b.size());
    out.insert(out.end(), a.begin(), a.end());
    out.insert(out.end(), b.begin(), b.end());
    return out;
}

bool IntegerExtensions::Between(int x, int min, int max, bool inclusive) {
    return inclusive ? (min <= x && x <= max) : (min < x && x < max);
}

int IntegerExtensions::Pow(int val, int pow) {
    if (pow <= 0)
        return 1;
    // Multiplied as unsigned because signed overflow is undefined, while unsigned wraps modulo
    // 2^32.
    auto base = static_cast<std::uint32_t>(val);
    std::uint32_t result = base;
    for (int i = 1; i < pow; ++i)
        result *= base;
    return static_cast<int>(result);
}

platform::Color IntegerExtensions::ToColor(std::uint32_t colorCode) {
    // Red is the highest byte: 0x33669980 shifted by 24 leaves 0x33, or 51, and 51 / 255 = 0.2.
    auto byte = [&](int shift) {
        return static_cast<float>((colorCode >> shift) & 0xFFu) / 255.0f;
    };
    return {byte(24), byte(16), byte(8), byte(0)};
}

platform::Color IntegerExtensions::ToColor(int colorCode) {
    // The cast keeps the bit pattern, so -1 reads as 0xFFFFFFFF, opaque white.
    return ToColor(static_cast<std::uint32_t>(colorCode));
}

}  // namespace game
