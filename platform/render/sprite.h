// A named picture cut from an atlas texture, with its size in world units (pixels per
// unit), its pivot, a nine-slice border and the outline polygons colliders are made from.
#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/bounds.h"

namespace platform {

class Texture2D;

// Border widths in texture pixels for nine-slice drawing.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
    bool operator==(const SpriteBorder&) const = default;
};

class Sprite {
  public:
    Sprite(std::string name, const Texture2D* texture, Rect textureRect, float pixelsPerUnit,
           Vector2 pivot = {0.5f, 0.5f}, SpriteBorder border = {});

    const std::string& name() const { return name_; }
    const Texture2D* texture() const { return texture_; }
    // Pixel rectangle inside the texture; y counts from the top row of the texture.
    const Rect& textureRect() const { return rect_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Normalised pivot: (0, 0) bottom-left, (0.5, 0.5) centre.
    Vector2 pivot() const { return pivot_; }
    const SpriteBorder& border() const { return border_; }

    // Size in pixels and in world units.
    Vector2 pixelSize() const { return {rect_.width, rect_.height}; }
    Vector2 worldSize() const { return pixelSize() / pixelsPerUnit_; }
    // Local box around the pivot, in world units (z size 0).
    Bounds bounds() const;

    // Texture coordinates (0..1, v down) of the sprite's corners.
    Vector2 uvMin() const;  // top-left
    Vector2 uvMax() const;  // bottom-right

    // Outline polygons in local world units around the pivot, counter-clockwise.
    int GetPhysicsShapeCount() const { return static_cast<int>(shapes_.size()); }
    const std::vector<Vector2>& GetPhysicsShape(int index) const { return shapes_.at(index); }
    void SetPhysicsShapes(std::vector<std::vector<Vector2>> shapes) { shapes_ = std::move(shapes); }

  private:
    std::string name_;
    const Texture2D* texture_;
    Rect rect_;
    float pixelsPerUnit_;
    Vector2 pivot_;
    SpriteBorder border_;
    std::vector<std::vector<Vector2>> shapes_;
};

}  // namespace platform
