// The arithmetic shared by the short number texts ("1.50k", "12.3m"): the power of 1000
// of a number and its suffix.
#pragma once

#include <string>

namespace game {

class Culture;

class NumberAbbreviation {
  public:
    NumberAbbreviation() = delete;

    // The power p with 1000^p <= num < 1000^(p+1), for a finite num >= 1000. The
    // logarithm estimate is corrected where rounding put it one off, and p is held to
    // the suffix table.
    static int PowerOf(double num, double estimate);
    // The suffix of the factor 1000^p.
    static const std::string& Suffix(int p);
    // The four-character form of a finite num >= 1000: the mantissa num / 1000^p with two
    // decimals, cut to four characters, decimal separators trimmed, then the suffix.
    // The power is taken before rounding, so 999999 gives "1000k".
    static std::string FourCharacter(double num, const Culture& culture);
};

}  // namespace game
