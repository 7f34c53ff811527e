/*
 * Turns floats into culture-formatted texts, wraps and compares angles, tests ranges and draws
 * chances. Short number texts are rounded down to an int and handed to IntegerExtensions, after
 * non-finite values have been turned aside. The angle functions pass through ReduceTurns first,
 * which keeps their 360-degree loops short.
 */
#include "game/foundation/math/float_extensions.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

#include "game/foundation/math/integer_extensions.h"
#include "platform/core/random.h"

namespace game {
namespace {

// Whole turns taken off first, so that huge angles do not walk 360 at a time (and
// angles beyond float precision, where adding 360 changes nothing, still end).
float ReduceTurns(float angle) {
    // Up to 100 turns are left to the callers' loops. fmod keeps the sign and gives NaN for an
    // infinity.
    return std::fabs(angle) > 36000.0f ? std::fmod(angle, 360.0f) : angle;
}

// Clamped before the cast, since converting an out-of-range value to int is undefined: 3e9 gives
// INT_MAX. The work is in double because float cannot hold INT_MAX exactly.
int FloorToInt(float num) {
    double f = std::floor(static_cast<double>(num));
    return static_cast<int>(
        std::clamp(f, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

}  // namespace

std::string FloatExtensions::AbbrivateNum(float num, const Culture& culture) {
    // Must come before FloorToInt, because NaN would pass through its clamp into the cast.
    if (!std::isfinite(num))
        return culture.FormatFixed(num, 0);
    return IntegerExtensions::AbbrivateNum(FloorToInt(num), culture);
}

std::string FloatExtensions::AbbrivateNumWithFP(float num, const Culture& culture) {
    if (!std::isfinite(num))
        return culture.FormatFixed(num, 0);
    if (num >= 1000)
        return IntegerExtensions::AbbrivateNum(FloorToInt(num), culture);
    std::string text = culture.FormatFixed(num, 2, 7);
    // The first non-empty piece between ".00" and ",00".
    std::size_t start = 0;
    while (start < text.size()) {
        // "5.00" matches at 1 and gives "5"; "5.50" has no match, so end is npos, the largest
        // size, and the whole text is returned.
        std::size_t a = text.find(".00", start), b = text.find(",00", start);
        std::size_t end = std::min(a, b);
        if (end != start)
            return text.substr(start, end == std::string::npos ? end : end - start);
        start = end + 3;
    }
    return {};
}

std::string FloatExtensions::CurrencyPrice(float num, const Culture& culture) {
    return IntegerExtensions::CurrencySymbolOf(culture) + culture.FormatFixed(num, 2, 7);
}

std::string FloatExtensions::ToIntString(float num, const Culture& culture) {
    return culture.FormatFixed(num, 0, 7);
}

bool FloatExtensions::Between(float x, float min, float max, bool inclusive) {
    if (min > max)
        std::swap(min, max);
    return inclusive ? (min <= x && x <= max) : (min < x && x < max);
}

bool FloatExtensions::IsClockwise(float angle1, float angle2) {
    // From 350 to 10 the difference is -340, brought to 20, so true. An infinite angle makes d
    // NaN, which skips both loops and gives false.
    float d = ReduceTurns(angle2 - angle1);
    while (d > 180)
        d -= 360;
    while (d < -180)
        d += 360;
    return d > 0;
}

float FloatExtensions::ToAngle180(float angle) {
    if (!std::isfinite(angle))
        return std::numeric_limits<float>::quiet_NaN();
    angle = ReduceTurns(angle);
    while (angle < -180)
        angle += 360;
    while (angle > 180)
        angle -= 360;
    return angle;
}

float FloatExtensions::ToAngle360(float angle) {
    if (!std::isfinite(angle))
        return std::numeric_limits<float>::quiet_NaN();
    angle = ReduceTurns(angle);
    // Both ends stay as they are: 360 is not brought to 0, and 720 stops at 360.
    while (angle < 0)
        angle += 360;
    while (angle > 360)
        angle -= 360;
    return angle;
}

float FloatExtensions::Pow(float val, int pow) {
    if (pow <= 0)
        return 1;
    float result = val;
    for (int i = 1; i < pow; ++i)
        result *= val;
    return result;
}

platform::Vector2 FloatExtensions::DegreeToDirection(float deg) {
    float r = deg * platform::kDeg2Rad;
    return {std::cos(r), std::sin(r)};
}

double FloatExtensions::Lerp(float t, double start, double end) {
    double c = std::clamp(static_cast<double>(t), 0.0, 1.0);
    return start + (end - start) * c;
}

bool FloatExtensions::RandomChance(float numerator, float denominator) {
    // A numerator equal to the denominator always succeeds; 25 of 100 succeeds about a quarter of
    // the time.
    return numerator >= platform::Random::Range(0.0f, denominator);
}

}  // namespace game
