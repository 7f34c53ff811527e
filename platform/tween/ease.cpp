/*
 * Computes easing curves and translates between curves, their names and their numbers. Evaluate is
 * one switch of closed formulas; the bounce and elastic cases lean on helpers, and most in-out
 * curves join two halves at t = 0.5. Parse reduces both the input and the table names to the same
 * plain form before comparing, while FromValue and Name rely on the table having one entry for
 * each enum value. Nothing is kept between calls.
 */
#include "platform/tween/ease.h"

#include <array>
#include <cctype>
#include <string>

namespace platform {
namespace {

constexpr float kHalfPi = 1.57079632679f;
constexpr float kPiF = 3.14159265359f;
constexpr float kTwoPi = 6.28318530718f;

// Indexed by the numeric value of Ease, so the order and the length must match the enum exactly.
// An entry out of place would make Parse and Name silently pick the wrong curve.
constexpr std::array<std::string_view, 32> kNames = {
    "Unset",     "Linear",    "InSine",     "OutSine",    "InOutSine",    "InQuad",    "OutQuad",
    "InOutQuad", "InCubic",   "OutCubic",   "InOutCubic", "InQuart",      "OutQuart",  "InOutQuart",
    "InQuint",   "OutQuint",  "InOutQuint", "InExpo",     "OutExpo",      "InOutExpo", "InCirc",
    "OutCirc",   "InOutCirc", "InElastic",  "OutElastic", "InOutElastic", "InBack",    "OutBack",
    "InOutBack", "InBounce",  "OutBounce",  "InOutBounce"};

// Four parabolas of equal steepness, split at 1/d, 2/d and 2.5/d. In the later ones t is shifted
// to the arc's centre and the arc's lowest value is added. For t = 0.5 the shift leaves about
// -0.04545, and 7.5625 times its square plus 0.75 is 0.765625.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d)
        return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InBounce(float t) {
    return 1 - OutBounce(1 - t);
}

// Amplitude below 1 would not reach the end value; it is raised to 1 as in the classic
// formulation, which also fixes the phase shift.
struct ElasticShape {
    float a, p, s;
};
// The shift s is chosen so that a * sin(s * 2pi / p) is 1, which makes the curve start at exactly
// 0. An amplitude of 2 with period 0.3 gives asin(0.5) = pi/6 and s = 0.025; at amplitude 1 the
// general formula also gives p / 4. A zero, negative or NaN period falls back to the default.
ElasticShape Shape(float amplitude, float period, float defaultPeriod) {
    float p = period > 0 ? period : defaultPeriod;
    float a = std::isnan(amplitude) ? Eases::kElasticAmplitude : amplitude;
    float s;
    if (a < 1) {
        a = 1;
        s = p / 4;
    } else {
        s = p / kTwoPi * std::asin(1 / a);
    }
    return {a, p, s};
}

std::string Canonical(std::string_view name) {
    std::string out;
    // The casts matter because the character functions are undefined for negative char values.
    for (char c : name)
        if (std::isalnum(static_cast<unsigned char>(c)))
            out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    // The length test leaves a bare "ease" as it is instead of reducing it to an empty key.
    if (out.size() > 4 && out.compare(0, 4, "ease") == 0)
        out.erase(0, 4);
    return out;
}

}  // namespace

// NaN marks an omitted overshoot so that 0 stays a usable value. t is not clamped here: Linear
// returns 1.2 for 1.2, while the exponential and elastic cases hold their end values outside the
// range.
float Eases::Evaluate(Ease ease, float t, float overshoot, float period) {
    const float s = std::isnan(overshoot) ? kBackOvershoot : overshoot;
    switch (ease) {
        case Ease::Unset:
            return Evaluate(kDefault, t, overshoot, period);
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPiF * t) - 1);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return -t * (t - 2);
        case Ease::InOutQuad:
            if (t < 0.5f)
                return 2 * t * t;
            // The second half is the first one turned about the midpoint: t = 0.75 gives 1 - 0.25
            // / 2 = 0.875, which is 1 minus the value at 0.25.
            return 1 - (-2 * t + 2) * (-2 * t + 2) / 2;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            float u = t - 1;
            return u * u * u + 1;
        }
        case Ease::InOutCubic:
            if (t < 0.5f)
                return 4 * t * t * t;
            return 1 - std::pow(-2 * t + 2, 3.0f) / 2;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart: {
            float u = t - 1;
            return 1 - u * u * u * u;
        }
        case Ease::InOutQuart:
            if (t < 0.5f)
                return 8 * t * t * t * t;
            return 1 - std::pow(-2 * t + 2, 4.0f) / 2;
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint: {
            float u = t - 1;
            return u * u * u * u * u + 1;
        }
        case Ease::InOutQuint:
            if (t < 0.5f)
                return 16 * t * t * t * t * t;
            return 1 - std::pow(-2 * t + 2, 5.0f) / 2;
        case Ease::InExpo:
            // The power is still about 0.001 at t = 0, so the start is set to 0 explicitly.
            // OutExpo does the same for its end.
            return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
        case Ease::OutExpo:
            return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            if (t <= 0)
                return 0;
            if (t >= 1)
                return 1;
            if (t < 0.5f)
                return std::pow(2.0f, 20 * t - 10) / 2;
            return (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InCirc:
            // The max keeps the root's argument from going negative when t passes 1, which would
            // give NaN.
            return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
        case Ease::OutCirc: {
            float u = t - 1;
            return std::sqrt(std::max(0.0f, 1 - u * u));
        }
        case Ease::InOutCirc:
            if (t < 0.5f)
                return (1 - std::sqrt(std::max(0.0f, 1 - 4 * t * t))) / 2;
            return (std::sqrt(std::max(0.0f, 1 - (-2 * t + 2) * (-2 * t + 2))) + 1) / 2;
        case Ease::InElastic: {
            if (t <= 0)
                return 0;
            if (t >= 1)
                return 1;
            // Passes the raw overshoot, not s, because here it means amplitude and Shape has its
            // own default for NaN.
            auto [a, p, sh] = Shape(overshoot, period, 0.3f);
            float u = t - 1;
            return -(a * std::pow(2.0f, 10 * u) * std::sin((u - sh) * kTwoPi / p));
        }
        case Ease::OutElastic: {
            if (t <= 0)
                return 0;
            if (t >= 1)
                return 1;
            auto [a, p, sh] = Shape(overshoot, period, 0.3f);
            return a * std::pow(2.0f, -10 * t) * std::sin((t - sh) * kTwoPi / p) + 1;
        }
        case Ease::InOutElastic: {
            if (t <= 0)
                return 0;
            if (t >= 1)
                return 1;
            auto [a, p, sh] = Shape(overshoot, period, 0.45f);
            // u runs from -1 to 1, and both halves give 0.5 at u = 0 for whatever amplitude Shape
            // returns.
            float u = 2 * t - 1;
            if (u < 0)
                return -0.5f * a * std::pow(2.0f, 10 * u) * std::sin((u - sh) * kTwoPi / p);
            return 0.5f * a * std::pow(2.0f, -10 * u) * std::sin((u - sh) * kTwoPi / p) + 1;
        }
        case Ease::InBack:
            // Negative until t reaches s / (s + 1), about 0.63 with the default; at t = 0.5 it is
            // about -0.0877.
            return t * t * ((s + 1) * t - s);
        case Ease::OutBack: {
            float u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Ease::InOutBack: {
            // Both halves must use the same scaled value; the s2 terms then cancel at t = 0.5 and
            // each half gives 0.5.
            float s2 = s * 1.525f;
            if (t < 0.5f)
                return (2 * t) * (2 * t) * ((s2 + 1) * 2 * t - s2) / 2;
            float u = 2 * t - 2;
            return (u * u * ((s2 + 1) * u + s2) + 2) / 2;
        }
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            if (t < 0.5f)
                return InBounce(2 * t) / 2;
            return OutBounce(2 * t - 1) / 2 + 0.5f;
    }
    // Reached only by a number cast to Ease that names no enumerator; it then acts as Linear.
    return t;
}

// "Unset" is a valid name and yields Ease::Unset, which differs from the empty result for an
// unknown name.
std::optional<Ease> Eases::Parse(std::string_view name) {
    std::string key = Canonical(name);
    if (key.empty())
        return std::nullopt;
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (Canonical(kNames[i]) == key)
            return static_cast<Ease>(i);
    return std::nullopt;
}

std::optional<Ease> Eases::FromValue(int value) {
    if (value < 0 || value >= static_cast<int>(kNames.size()))
        return std::nullopt;
    return static_cast<Ease>(value);
}

std::string_view Eases::Name(Ease ease) {
    // A negative value turns into a huge index, so the one comparison below covers both ends.
    auto i = static_cast<std::size_t>(ease);
    return i < kNames.size() ? kNames[i] : std::string_view("Unset");
}

}  // namespace platform
