// The twenty opaque colours of the flat-design palette, for log lines and debug drawing.
#pragma once

#include "platform/core/math.h"

namespace game {
namespace flat_ui_colors_detail {
// Divides each channel by 255 and fixes alpha at 1, so (26, 188, 156) gives about (0.102, 0.737,
// 0.612). It stands outside the class because a constexpr member function cannot be called in the
// initialisers of its own class's static constants: its body only counts as defined once the class
// is complete.
constexpr platform::Color Rgb(int r, int g, int b) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
            static_cast<float>(b) / 255.0f, 1.0f};
}
}  // namespace flat_ui_colors_detail

class FlatUIColors {
    // A private constant pointer to the helper, which keeps the palette lines short and can still
    // be called at compile time.
    static constexpr auto Rgb = flat_ui_colors_detail::Rgb;

  public:
    FlatUIColors() = delete;

    // Static constexpr members are implicitly inline, so including this header in several source
    // files still gives one definition of each colour.
    static constexpr platform::Color Turquoise = Rgb(26, 188, 156);
    static constexpr platform::Color Emerald = Rgb(46, 204, 113);
    static constexpr platform::Color PeterRiver = Rgb(52, 152, 219);
    static constexpr platform::Color Amethyst = Rgb(155, 89, 182);
    static constexpr platform::Color WetAsphalt = Rgb(52, 73, 94);
    static constexpr platform::Color GreenSea = Rgb(22, 160, 133);
    static constexpr platform::Color Nephritis = Rgb(39, 174, 96);
    static constexpr platform::Color BelizeHole = Rgb(41, 128, 185);
    static constexpr platform::Color Wisteria = Rgb(142, 68, 173);
    static constexpr platform::Color MidnightBlue = Rgb(44, 62, 80);
    static constexpr platform::Color SunFlower = Rgb(241, 196, 15);
    static constexpr platform::Color Carrot = Rgb(230, 126, 34);
    static constexpr platform::Color Alizarin = Rgb(231, 76, 60);
    static constexpr platform::Color Clouds = Rgb(236, 240, 241);
    static constexpr platform::Color Concrete = Rgb(149, 165, 166);
    static constexpr platform::Color Orange = Rgb(243, 156, 18);
    static constexpr platform::Color Pumpkin = Rgb(211, 84, 0);
    static constexpr platform::Color Pomegranate = Rgb(192, 57, 43);
    static constexpr platform::Color Silver = Rgb(189, 195, 199);
    static constexpr platform::Color Asbestos = Rgb(127, 140, 141);

    // Red, green and blue given in 0..255 brought to 0..1; alpha as it is.
    static constexpr platform::Color MapColorToRgba01(platform::Color c) {
        // Nothing is clamped, so 510 gives 2.
        return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a};
    }
};

}  // namespace game
