/*
 * Formats doubles through a Culture and does small arithmetic, with no state kept between calls.
 */
#include "game/foundation/math/double_extensions.h"

#include <cmath>

#include "game/foundation/text/number_abbreviation.h"

namespace game {

std::string DoubleExtensions::AbbrivateNum(double num, const Culture& culture) {
    // Negatives of any size end here too, so -5000 is never shortened. NaN needs the isfinite test
    // because it fails every comparison.
    if (!std::isfinite(num) || num < 1000)
        return culture.FormatGrouped(num, 0);
    return NumberAbbreviation::FourCharacter(num, culture);
}

std::string DoubleExtensions::ToIntString(double num, const Culture& culture) {
    return culture.FormatFixed(num, 0);
}

double DoubleExtensions::Pow(double val, int pow) {
    if (pow <= 0)
        return 1;
    // Starting at val leaves pow - 1 multiplications.
    double result = val;
    for (int i = 1; i < pow; ++i)
        result *= val;
    return result;
}

double DoubleExtensions::Clamp(double val, double min, double max) {
    if (val < min)
        return min;
    if (val > max)
        return max;
    return val;
}

}  // namespace game
