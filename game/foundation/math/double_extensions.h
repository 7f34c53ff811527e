// Number texts and small arithmetic on double-precision numbers.
#pragma once

#include <string>

#include "game/foundation/text/culture.h"

namespace game {

class DoubleExtensions {
  public:
    DoubleExtensions() = delete;

    // "999", "1,234" below 1000 ("N0"), else at most four characters and a suffix:
    // "1.00k", "12.3k", "123k", "1.00q". Not-a-number and infinities as the culture's
    // symbols.
    static std::string AbbrivateNum(double num, const Culture& culture = Culture::Current());
    // Rounded to a whole number, no group separators; "0" when that rounds to zero.
    static std::string ToIntString(double num, const Culture& culture = Culture::Current());
    // 1 for pow <= 0; otherwise val multiplied pow times.
    static double Pow(double val, int pow);
    static double Clamp(double val, double min, double max);
};

}  // namespace game
