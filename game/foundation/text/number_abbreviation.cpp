/*
 * Shortens large numbers to a few digits and a suffix: PowerOf picks the power of 1000, Culture
 * formats the mantissa, and Suffix supplies the ending.
 */
#include "game/foundation/text/number_abbreviation.h"

#include <algorithm>
#include <cmath>

#include "game/foundation/extensions/extension_helpers.h"
#include "game/foundation/text/culture.h"

namespace game {
namespace {
constexpr int kMaxPower = 681;  // the table's last entry
constexpr double kLn1000 = 6.907755278982137;

// The first four characters (not bytes), without decimal separators at either end.
std::string FourCharacters(const std::string& text, const Culture& culture) {
    // Steps over UTF-8 continuation bytes, so a multi-byte separator is never split.
    std::size_t cut = 0;
    for (int chars = 0; cut < text.size() && chars < 4; ++chars) {
        ++cut;
        while (cut < text.size() && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
            ++cut;
    }
    std::string out = text.substr(0, cut);
    // A cut can end on a separator: "123.46" becomes "123.", then "123".
    for (const std::string& sep : {std::string("."), culture.decimalSeparator}) {
        if (sep.empty())
            continue;
        while (out.size() >= sep.size() && out.compare(0, sep.size(), sep) == 0)
            out.erase(0, sep.size());
        while (out.size() >= sep.size() &&
               out.compare(out.size() - sep.size(), sep.size(), sep) == 0)
            out.erase(out.size() - sep.size());
    }
    return out;
}
}  // namespace

// The estimate only sets the starting point; the loops settle p by comparing num with real powers.
// A non-finite estimate starts from 1 and climbs.
int NumberAbbreviation::PowerOf(double num, double estimate) {
    int p = std::isfinite(estimate) ? static_cast<int>(std::clamp(std::trunc(estimate), 1.0, 681.0))
                                    : 1;
    while (p > 1 && num < std::pow(1000.0, p))
        --p;
    while (p < kMaxPower && num >= std::pow(1000.0, p + 1))
        ++p;
    return p;
}

// Power 1 sits at index 0; powers outside the table take its nearest end.
const std::string& NumberAbbreviation::Suffix(int p) {
    const auto& table = ExtensionHelpers::CURRENCY_ABBREVATIONS();
    return table[static_cast<std::size_t>(std::clamp(p, 1, kMaxPower) - 1)];
}

std::string NumberAbbreviation::FourCharacter(double num, const Culture& culture) {
    int p = PowerOf(num, std::log(num) / kLn1000);
    // For 999999 this is 999.999, which formats as "1000.00" and is cut to "1000".
    double mantissa = num / std::pow(1000.0, p);
    return FourCharacters(culture.FormatFixed(mantissa, 2), culture) + Suffix(p);
}

}  // namespace game
