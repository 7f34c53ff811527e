// The number, currency and date conventions of one culture, and the device's current one.
// Texts shown to the player use a culture; stored values always use Invariant().
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

enum class DateOrder { MonthDayYear, DayMonthYear, YearMonthDay };

class Culture {
  public:
    // The country or region of a specific culture: its currency.
    struct Region {
        std::string name;               // "US"
        std::string currencySymbol;     // "$"
        std::string isoCurrencySymbol;  // "USD"
    };

    std::string name;  // "en-US"; empty for the invariant culture, "de" for a neutral one
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    std::string negativeSign = "-";
    std::string nanSymbol = "NaN";
    std::string positiveInfinitySymbol = "Infinity";
    std::string negativeInfinitySymbol = "-Infinity";
    DateOrder dateOrder = DateOrder::MonthDayYear;
    std::string dateSeparator = "/";
    std::optional<Region> region;  // none for the invariant and the neutral cultures

    bool IsInvariant() const { return name.empty(); }
    bool IsNeutral() const { return !name.empty() && !region; }

    static const Culture& Invariant();
    // The culture the application runs with (its culture name), the invariant one when
    // no world is running. The reference stays valid; its value follows the name.
    static const Culture& Current();
    // A specific culture of the table, the neutral culture of a language ("de": German
    // numbers, no region), or, for an unknown name, invariant conventions under that name.
    static Culture FromName(std::string_view name);
    // Every specific culture known here, in the platform's order (by name).
    static const std::vector<Culture>& SpecificCultures();

    // The number rounded to `decimals` places, halves away from zero, after rounding to
    // `significantDigits` significant digits as the runtime's formatter does (15 for
    // doubles, 7 for floats). No group separators ("0.00", "F2", "#" with 0 places). A
    // result that rounds to zero carries no minus sign.
    std::string FormatFixed(double value, int decimals, int significantDigits = 15) const;
    // The same with group separators every three digits ("N0", "N2").
    std::string FormatGrouped(double value, int decimals, int significantDigits = 15) const;

  private:
    std::string Format(double value, int decimals, int significantDigits, bool grouped) const;
};

}  // namespace game
