// AtlasDrawing: the shape atlas as a picture and the layout of its sprites (place, pivot,
// nine-slice border, outline). The atlas generator draws it at build time; the game loads
// what the generator wrote (AtlasFile) and draws it itself only when that cannot be read.
#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/color32.h"
#include "platform/render/sprite.h"

namespace platform {

// One sprite of the atlas: its rectangle in texels (origin at the top left), its pivot as
// a fraction of that rectangle, its border in texels and its outline in world units
// around the pivot, counter-clockwise.
struct AtlasSpriteLayout {
    std::string name;
    Rect rect;
    Vector2 pivot;
    SpriteBorder border;
    std::vector<Vector2> outline;

    bool operator==(const AtlasSpriteLayout&) const = default;
};

struct AtlasDrawing {
    static constexpr float kRingOuterRadius = 2.56f;
    static constexpr float kRingInnerRadius = 2.16f;
    static constexpr float kPixelsPerUnit = 100.0f;

    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;  // row 0 at the top
    std::vector<AtlasSpriteLayout> sprites;

    // Paints every shape; the same picture and layout at every call.
    static AtlasDrawing Draw();
};

}  // namespace platform
