// Number texts for whole numbers (short forms with thousand suffixes, ordinals, prices),
// ranges, powers and packed colour codes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/foundation/text/culture.h"
#include "platform/core/math.h"

namespace game {

class IntegerExtensions {
  public:
    IntegerExtensions() = delete;

    // "999", "1.00k", "1.50k", "1000.00k" (999999), "2.15b": two decimals in single
    // precision. Numbers below 1000, negatives included, as plain digits.
    static std::string AbbrivateNum(int num, const Culture& culture = Culture::Current());
    // "1.00k", "12.3k", "123k", "1000k" (999999), "1.00aa" (10^18): at most four characters
    // before the suffix.
    static std::string AbbrivateNum(std::uint64_t num, const Culture& culture = Culture::Current());
    // "1k", "1.50k", "12k", "12.50k": as AbbrivateNum, without ".00".
    static std::string AbbrivateNumWithFP(int num, const Culture& culture = Culture::Current());
    // The culture's currency symbol and the number with two decimals ("$12.00"); "¤" when
    // the culture names no region.
    static std::string CurrencyPrice(int num, const Culture& culture = Culture::Current());
    // "1st", "2nd", "3rd", "4th", "11th", "21st", "111th"; negatives take "th".
    static std::string GetOrderText(int index);

    static std::vector<int> AddRange(const std::vector<int>& a, const std::vector<int>& b);
    // The bounds are taken as given (no swap).
    static bool Between(int x, int min, int max, bool inclusive = false);
    // 1 for pow <= 0; otherwise val multiplied pow times, wrapping on overflow.
    static int Pow(int val, int pow);
    // 0xRRGGBBAA, each byte / 255.
    static platform::Color ToColor(std::uint32_t colorCode);
    static platform::Color ToColor(int colorCode);

    // The currency symbol price texts use: the region's, else the generic sign.
    static const std::string& CurrencySymbolOf(const Culture& culture);
};

}  // namespace game
