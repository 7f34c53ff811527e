// The colour slots a theme fills: each colour-changing element of the run takes one.
#pragma once

namespace game {

enum class ColorType {
    Road = 0,
    InnerShadow = 1,
    DropDownShadow = 2,
    BestText = 3,
    Target = 4,
    Score = 5,
};

}  // namespace game
