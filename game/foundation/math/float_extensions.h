// Number texts, angles, ranges and chances on single-precision numbers.
#pragma once

#include <string>

#include "game/foundation/text/culture.h"
#include "platform/core/math.h"

namespace game {

class FloatExtensions {
  public:
    FloatExtensions() = delete;

    // IntegerExtensions::AbbrivateNum of the number rounded down (held to the int range);
    // not-a-number and infinities as the culture's symbols.
    static std::string AbbrivateNum(float num, const Culture& culture = Culture::Current());
    // From 1000 up as AbbrivateNum; below, two decimals without ".00": 5 gives "5", 5.5
    // gives "5.50".
    static std::string AbbrivateNumWithFP(float num, const Culture& culture = Culture::Current());
    static std::string CurrencyPrice(float num, const Culture& culture = Culture::Current());
    // Rounded to a whole number, no group separators; "0" when that rounds to zero.
    static std::string ToIntString(float num, const Culture& culture = Culture::Current());

    // Swaps the bounds when min > max.
    static bool Between(float x, float min, float max, bool inclusive = false);
    // Whether turning from angle1 to angle2 (degrees) the short way goes counter-clockwise
    // (the angle grows).
    static bool IsClockwise(float angle1, float angle2);
    // Into [-180, 180] / [0, 360] by whole turns. Not-a-number and infinities give NaN.
    static float ToAngle180(float angle);
    static float ToAngle360(float angle);
    static float Pow(float val, int pow);
    // (cos, sin) of the angle in degrees.
    static platform::Vector2 DegreeToDirection(float deg);
    // start + (end - start) * t with t clamped to [0, 1].
    static double Lerp(float t, double start, double end);
    // One real draw in [0, denominator]; true when numerator >= the draw.
    static bool RandomChance(float numerator, float denominator = 100);
};

}  // namespace game
