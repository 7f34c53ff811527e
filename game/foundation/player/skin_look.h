// What a skin looks like: atlas shapes stacked bottom first, each tinted, sized and placed
// in fractions of the skin's diameter, so the run's disc and the shop's cells draw the
// same picture at any size.
#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/color32.h"

namespace game {

struct SkinLayer {
    std::string shape;  // atlas sprite name
    platform::Color32 color{255, 255, 255};
    // Width and height in skin diameters; for "ring" and the arcs, of the whole ring.
    platform::Vector2 size{1, 1};
    // Centre (for the ring and arcs, the ring's centre) in skin diameters from the middle.
    platform::Vector2 offset{0, 0};
    float rotation = 0;  // degrees, counter-clockwise

    bool operator==(const SkinLayer&) const = default;
};

struct SkinLook {
    std::vector<SkinLayer> layers;

    bool IsEmpty() const { return layers.empty(); }
    bool operator==(const SkinLook&) const = default;

    // The world size of one skin diameter of this shape at scale 1: the ring's outer
    // diameter for the ring and its arcs, the larger side of the sprite otherwise.
    static float ShapeExtent(const std::string& shape);
};

}  // namespace game
