// A colour as hue, saturation and value (each 0..1, hue a fraction of a turn) with alpha,
// and a blend that turns the hue the short way round the colour wheel.
#pragma once

#include <type_traits>

#include "platform/core/math.h"

namespace game {

struct ColorHSV {
    float h = 0;
    float s = 0;
    float v = 0;
    float a = 1;

    constexpr ColorHSV() = default;
    // Whole-number parts are bytes (0..255, divided by 255) when every part is whole;
    // otherwise the parts are taken as they are. Either way each is clamped to [0, 1].
    template <class H, class S, class V, class A>
    requires std::is_arithmetic_v<H> && std::is_arithmetic_v<S> && std::is_arithmetic_v<V> &&
        std::is_arithmetic_v<A>
        ColorHSV(H hue, S saturation, V value, A alpha) {
        constexpr bool bytes = std::is_integral_v<H> && std::is_integral_v<S> &&
                               std::is_integral_v<V> && std::is_integral_v<A>;
        Set(static_cast<float>(hue), static_cast<float>(saturation), static_cast<float>(value),
            static_cast<float>(alpha), bytes ? 255.0f : 1.0f);
    }
    // Opaque.
    template <class H, class S, class V>
    requires std::is_arithmetic_v<H> && std::is_arithmetic_v<S> && std::is_arithmetic_v<V> ColorHSV(
        H hue, S saturation, V value) {
        constexpr bool bytes =
            std::is_integral_v<H> && std::is_integral_v<S> && std::is_integral_v<V>;
        Set(static_cast<float>(hue), static_cast<float>(saturation), static_cast<float>(value),
            bytes ? 255.0f : 1.0f, bytes ? 255.0f : 1.0f);
    }
    // RGB to HSV: hue 0 for greys, saturation 0 for black and greys; alpha kept.
    explicit ColorHSV(const platform::Color& c);

    // HSV to RGB of the parts as they are (out-of-range parts are not clamped).
    operator platform::Color() const;  // NOLINT: a colour wherever a colour is wanted
    platform::Color ToColor() const { return *this; }

    // Hue the short way round (the direct way at exactly half a turn), saturation and
    // value straight; t clamped to [0, 1]. The result is opaque.
    static ColorHSV Lerp(const ColorHSV& c1, const ColorHSV& c2, float t);
    static ColorHSV Lerp(const platform::Color& c1, const platform::Color& c2, float t);

  private:
    void Set(float hue, float saturation, float value, float alpha, float divisor) {
        h = platform::mathf::Clamp01(hue / divisor);
        s = platform::mathf::Clamp01(saturation / divisor);
        v = platform::mathf::Clamp01(value / divisor);
        a = platform::mathf::Clamp01(alpha / divisor);
    }
};

}  // namespace game
