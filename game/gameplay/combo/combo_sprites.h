// One look of the fever bar (index 0 normal, 2 full or fever). Shapes are generated, so
// each part of the look is a sprite with its tint.
#pragma once

#include "platform/core/math.h"

namespace platform {
class Sprite;
class Text;
}  // namespace platform

namespace game {

struct ComboLook {
    const platform::Sprite* sprite = nullptr;
    platform::Color color = platform::Color::White();
};

struct ComboSprites {
    ComboLook bgImage;
    ComboLook fillImage;
    ComboLook indicatorImage;
    ComboLook energyImage;
    ComboLook rushImage;
    platform::Text* rushText = nullptr;
};

}  // namespace game
