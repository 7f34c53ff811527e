// The easing curves of tweens and sequences, by enum value or by name so that settings
// data can pick one.
#pragma once

#include <cmath>
#include <optional>
#include <string_view>

namespace platform {

// Values are stable: settings data may store them as numbers.
enum class Ease {
    Unset = 0,  // the library default (OutQuad) for tweens, Linear for sequences
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

class Eases {
  public:
    static constexpr Ease kDefault = Ease::OutQuad;
    static constexpr float kBackOvershoot = 1.70158f;
    static constexpr float kElasticAmplitude = 1.0f;

    // The eased value at t in [0, 1]. `overshoot` is the overshoot of the back eases and
    // the amplitude of the elastic ones (NaN: the curve's own default); `period` is the
    // elastic period (0: 0.3, or 0.45 for InOutElastic). Unset evaluates as kDefault.
    static float Evaluate(Ease ease, float t, float overshoot = NAN, float period = 0);

    // "OutQuad", "outQuad", "out-quad", "EaseOutQuad"... (case, dashes, underscores and
    // spaces ignored).
    static std::optional<Ease> Parse(std::string_view name);
    static std::optional<Ease> FromValue(int value);
    static std::string_view Name(Ease ease);
};

}  // namespace platform
