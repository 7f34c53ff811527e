/*
 * Resolves culture names against a built-in table and writes numbers as text with the signs and
 * separators of the culture found. FromName does the lookup over the sorted table, and Current
 * keeps its last result per thread. FormatFixed and FormatGrouped differ only in one flag passed
 * to Format, which rounds on a string of decimal digits and not on the double itself. The table
 * and the invariant culture are built on first use and then shared read-only.
 */
#include "game/foundation/text/culture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "platform/core/application.h"
#include "platform/core/ascii.h"
#include "platform/core/world.h"

namespace game {
namespace {

// Two bytes in UTF-8, so a group separator must be stored and appended as a string, not as one
// char.
constexpr const char* kNbsp = "\u00A0";

// Sets only what varies between table entries; the minus sign and the NaN and infinity symbols
// keep the class defaults. The region is filled for each entry, which is what stops IsNeutral from
// holding for it.
Culture Make(const char* name, const char* dec, const char* group, DateOrder order,
             const char* dateSep, const char* region, const char* symbol, const char* iso) {
    Culture c;
    c.name = name;
    c.decimalSeparator = dec;
    c.groupSeparator = group;
    c.dateOrder = order;
    c.dateSeparator = dateSep;
    c.region = Culture::Region{region, symbol, iso};
    return c;
}

std::vector<Culture> BuildTable() {
    using D = DateOrder;
    std::vector<Culture> t = {
        Make("cs-CZ", ",", kNbsp, D::DayMonthYear, ".", "CZ", "Kč", "CZK"),
        Make("da-DK", ",", ".", D::DayMonthYear, ".", "DK", "kr.", "DKK"),
        Make("de-AT", ",", kNbsp, D::DayMonthYear, ".", "AT", "€", "EUR"),
        Make("de-CH", ".", "’", D::DayMonthYear, ".", "CH", "CHF", "CHF"),
        Make("de-DE", ",", ".", D::DayMonthYear, ".", "DE", "€", "EUR"),
        Make("el-GR", ",", ".", D::DayMonthYear, "/", "GR", "€", "EUR"),
        Make("en-AU", ".", ",", D::DayMonthYear, "/", "AU", "$", "AUD"),
        Make("en-CA", ".", ",", D::YearMonthDay, "-", "CA", "$", "CAD"),
        Make("en-GB", ".", ",", D::DayMonthYear, "/", "GB", "£", "GBP"),
        Make("en-IN", ".", ",", D::DayMonthYear, "/", "IN", "₹", "INR"),
        Make("en-US", ".", ",", D::MonthDayYear, "/", "US", "$", "USD"),
        Make("en-ZA", ",", kNbsp, D::YearMonthDay, "/", "ZA", "R", "ZAR"),
        Make("es-AR", ",", ".", D::DayMonthYear, "/", "AR", "$", "ARS"),
        Make("es-ES", ",", ".", D::DayMonthYear, "/", "ES", "€", "EUR"),
        Make("es-MX", ".", ",", D::DayMonthYear, "/", "MX", "$", "MXN"),
        Make("fi-FI", ",", kNbsp, D::DayMonthYear, ".", "FI", "€", "EUR"),
        Make("fil-PH", ".", ",", D::MonthDayYear, "/", "PH", "₱", "PHP"),
        Make("fr-CA", ",", kNbsp, D::YearMonthDay, "-", "CA", "$", "CAD"),
        Make("fr-FR", ",", "\u202F", D::DayMonthYear, "/", "FR", "€", "EUR"),
        Make("he-IL", ".", ",", D::DayMonthYear, ".", "IL", "₪", "ILS"),
        Make("hu-HU", ",", kNbsp, D::YearMonthDay, ".", "HU", "Ft", "HUF"),
        Make("id-ID", ",", ".", D::DayMonthYear, "/", "ID", "Rp", "IDR"),
        Make("it-IT", ",", ".", D::DayMonthYear, "/", "IT", "€", "EUR"),
        Make("ja-JP", ".", ",", D::YearMonthDay, "/", "JP", "¥", "JPY"),
        Make("ko-KR", ".", ",", D::YearMonthDay, "-", "KR", "₩", "KRW"),
        Make("ms-MY", ".", ",", D::DayMonthYear, "/", "MY", "RM", "MYR"),
        Make("nb-NO", ",", kNbsp, D::DayMonthYear, ".", "NO", "kr", "NOK"),
        Make("nl-NL", ",", ".", D::DayMonthYear, "-", "NL", "€", "EUR"),
        Make("pl-PL", ",", kNbsp, D::DayMonthYear, ".", "PL", "zł", "PLN"),
        Make("pt-BR", ",", ".", D::DayMonthYear, "/", "BR", "R$", "BRL"),
        Make("pt-PT", ",", kNbsp, D::DayMonthYear, "/", "PT", "€", "EUR"),
        Make("ro-RO", ",", ".", D::DayMonthYear, ".", "RO", "lei", "RON"),
        Make("ru-RU", ",", kNbsp, D::DayMonthYear, ".", "RU", "₽", "RUB"),
        Make("sv-SE", ",", kNbsp, D::YearMonthDay, "-", "SE", "kr", "SEK"),
        Make("th-TH", ".", ",", D::DayMonthYear, "/", "TH", "฿", "THB"),
        Make("tr-TR", ",", ".", D::DayMonthYear, ".", "TR", "₺", "TRY"),
        Make("uk-UA", ",", kNbsp, D::DayMonthYear, ".", "UA", "₴", "UAH"),
        Make("vi-VN", ",", ".", D::DayMonthYear, "/", "VN", "₫", "VND"),
        Make("zh-CN", ".", ",", D::YearMonthDay, "/", "CN", "¥", "CNY"),
        Make("zh-TW", ".", ",", D::YearMonthDay, "/", "TW", "$", "TWD"),
    };
    // The order also decides which conventions a bare language gets, since FromName takes the
    // first match: "pt" uses pt-BR, which sorts before pt-PT.
    std::sort(t.begin(), t.end(),
              [](const Culture& a, const Culture& b) { return a.name < b.name; });
    return t;
}

}  // namespace

// The member defaults in the class are the invariant conventions, so changing one of them changes
// stored values too.
const Culture& Culture::Invariant() {
    static const Culture invariant;
    return invariant;
}

const std::vector<Culture>& Culture::SpecificCultures() {
    static const std::vector<Culture> table = BuildTable();
    return table;
}

// Tries the full name, then the language alone, then falls back to invariant conventions. A full
// match ignores ASCII case and returns the table's spelling, so "DE-de" comes back as "de-DE".
Culture Culture::FromName(std::string_view cultureName) {
    if (cultureName.empty())
        return Invariant();
    const auto& table = SpecificCultures();
    for (const auto& c : table)
        if (platform::AsciiEqualsIgnoreCase(c.name, cultureName))
            return c;
    // A name with a hyphen never borrows from its language: "de-XX" ends up with the invariant
    // conventions, not German ones.
    if (cultureName.find('-') == std::string_view::npos) {
        for (const auto& c : table) {
            std::string_view language = std::string_view(c.name).substr(0, c.name.find('-'));
            if (platform::AsciiEqualsIgnoreCase(language, cultureName)) {
                Culture neutral = c;
                // The caller's spelling is kept here, unlike in a full match. Dropping the region
                // is what makes IsNeutral true.
                neutral.name = std::string(cultureName);
                neutral.region.reset();
                return neutral;
            }
        }
    }
    // With a name and no region the result counts as neutral, not invariant, although its
    // conventions are the invariant ones.
    Culture unknown = Invariant();
    unknown.name = std::string(cultureName);
    return unknown;
}

// The cache is thread-local, so it needs no lock, but the returned reference lives only as long as
// the calling thread, and its value may change at that thread's next call.
const Culture& Culture::Current() {
    // Looked up again only when the application's culture name changes.
    thread_local std::string cachedName;
    thread_local Culture cached;  // the invariant culture, named ""
    platform::World* world = platform::World::TryCurrent();
    const std::string& wanted = world ? world->App().cultureName : Invariant().name;
    // Compares with the name asked for, not with cached.name: "DE-de" resolves to "de-DE", and
    // comparing that would repeat the lookup on every call. Both start empty, so an empty name
    // needs no lookup.
    if (wanted != cachedName) {
        cached = FromName(wanted);
        cachedName = wanted;
    }
    return cached;
}

std::string Culture::FormatFixed(double value, int decimals, int significantDigits) const {
    return Format(value, decimals, significantDigits, false);
}

std::string Culture::FormatGrouped(double value, int decimals, int significantDigits) const {
    return Format(value, decimals, significantDigits, true);
}

// Halves are judged on the decimal digits left after the first rounding. At 15 digits 1.005 reads
// 1.00500000000000 and gives "1.01" with two decimals; at 17 it reads 1.0049999999999999 and gives
// "1.00".
std::string Culture::Format(double value, int decimals, int significantDigits, bool grouped) const {
    if (std::isnan(value))
        return nanSymbol;
    if (std::isinf(value))
        return value > 0 ? positiveInfinitySymbol : negativeInfinitySymbol;
    // Out-of-range arguments are adjusted, not rejected. At least one significant digit keeps the
    // precision passed to fmt from going negative.
    decimals = std::clamp(decimals, 0, 99);
    significantDigits = std::clamp(significantDigits, 1, 17);

    // The significant digits d0 d1 ... with d0 at the power of ten `exponent`.
    std::string sci = fmt::format("{:.{}e}", std::fabs(value), significantDigits - 1);
    std::size_t e = sci.find('e');
    int exponent = std::atoi(sci.c_str() + e + 1);
    std::string digits;
    for (std::size_t i = 0; i < e; ++i)
        if (sci[i] != '.')
            digits.push_back(sci[i]);
    const int count = static_cast<int>(digits.size());
    // For 1234.5 the exponent is 3, so power 3 reads the first digit, '1', and power -1 the fifth,
    // '5'.
    auto digitAt = [&](int power) {  // digit of the power of ten, 0 outside
        int i = exponent - power;
        return (i >= 0 && i < count) ? digits[static_cast<std::size_t>(i)] : '0';
    };

    // The whole number value x 10^decimals, then rounded on the first digit dropped.
    std::string scaled;
    // Starting no lower than power 0 gives values below 1 their leading zero: 0.05 with one
    // decimal collects "00", then rounds up to "01", written "0.1".
    for (int power = std::max(exponent, 0); power >= -decimals; --power)
        scaled.push_back(digitAt(power));
    // The digits carry no sign, so rounding up here moves negative values away from zero as well.
    // With 9.995 and two decimals, "999" turns into "000" and the carry left over puts a '1' in
    // front: "1000", or 10.00.
    if (digitAt(-decimals - 1) >= '5') {
        int i = static_cast<int>(scaled.size()) - 1;
        for (; i >= 0; --i) {
            if (scaled[static_cast<std::size_t>(i)] == '9') {
                scaled[static_cast<std::size_t>(i)] = '0';
            } else {
                ++scaled[static_cast<std::size_t>(i)];
                break;
            }
        }
        if (i < 0)
            scaled.insert(scaled.begin(), '1');
    }
    // Keeps one digit before the separator even when it is zero: "005" with two decimals stays
    // whole and reads 0.05.
    std::size_t firstNonZero = scaled.find_first_not_of('0');
    bool isZero = firstNonZero == std::string::npos;
    std::size_t keep = static_cast<std::size_t>(decimals) + 1;
    if (!isZero && scaled.size() - firstNonZero > keep)
        keep = scaled.size() - firstNonZero;
    scaled = scaled.substr(scaled.size() - std::min(keep, scaled.size()));
    while (scaled.size() < static_cast<std::size_t>(decimals) + 1)
        scaled.insert(scaled.begin(), '0');

    std::string whole = scaled.substr(0, scaled.size() - static_cast<std::size_t>(decimals));
    std::string fraction = scaled.substr(whole.size());
    std::string out;
    // Tested after rounding, so -0.4 with no decimals gives "0", not "-0".
    if (value < 0 && !isZero)
        out += negativeSign;
    if (grouped) {
        for (std::size_t i = 0; i < whole.size(); ++i) {
            // A separator goes in where the digits still to come are a multiple of three: in
            // "1234567" before '2' (six left) and '5' (three left). The check on i prevents one in
            // front of "100000".
            if (i > 0 && (whole.size() - i) % 3 == 0)
                out += groupSeparator;
            out.push_back(whole[i]);
        }
    } else {
        out += whole;
    }
    if (decimals > 0)
        out += decimalSeparator + fraction;
    return out;
}

}  // namespace game
