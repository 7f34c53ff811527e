// The value a tween animates, held as up to four floats (a float, a 2D or 3D vector or a
// colour), with the conversions from and to the typed values callers use.
#pragma once

#include <cmath>
#include <type_traits>

#include "platform/core/math.h"

namespace platform {

struct TweenValue {
    float c[4] = {0, 0, 0, 0};

    TweenValue operator+(const TweenValue& o) const {
        return {{c[0] + o.c[0], c[1] + o.c[1], c[2] + o.c[2], c[3] + o.c[3]}};
    }
    TweenValue operator-(const TweenValue& o) const {
        return {{c[0] - o.c[0], c[1] - o.c[1], c[2] - o.c[2], c[3] - o.c[3]}};
    }
    TweenValue operator*(float s) const { return {{c[0] * s, c[1] * s, c[2] * s, c[3] * s}}; }
    float Length(int components) const {
        float sum = 0;
        for (int i = 0; i < components; ++i)
            sum += c[i] * c[i];
        return std::sqrt(sum);
    }
};

template <class V>
struct TweenTraits;

template <>
struct TweenTraits<float> {
    static constexpr int kComponents = 1;
    static TweenValue To(float v) { return {{v, 0, 0, 0}}; }
    static float From(const TweenValue& v) { return v.c[0]; }
};
template <>
struct TweenTraits<Vector2> {
    static constexpr int kComponents = 2;
    static TweenValue To(Vector2 v) { return {{v.x, v.y, 0, 0}}; }
    static Vector2 From(const TweenValue& v) { return {v.c[0], v.c[1]}; }
};
template <>
struct TweenTraits<Vector3> {
    static constexpr int kComponents = 3;
    static TweenValue To(Vector3 v) { return {{v.x, v.y, v.z, 0}}; }
    static Vector3 From(const TweenValue& v) { return {v.c[0], v.c[1], v.c[2]}; }
};
template <>
struct TweenTraits<Color> {
    static constexpr int kComponents = 4;
    static TweenValue To(Color v) { return {{v.r, v.g, v.b, v.a}}; }
    static Color From(const TweenValue& v) { return {v.c[0], v.c[1], v.c[2], v.c[3]}; }
};

// Integers and doubles given as end values tween as floats.
template <class V>
using TweenValueType = std::conditional_t<std::is_arithmetic_v<V>, float, V>;

template <class V>
concept Tweenable = requires {
    TweenTraits<TweenValueType<V>>::kComponents;
};

}  // namespace platform
