/*
 * Turns a centred width and height into four world corners for the shape and a local box for the
 * bounds.
 */
#include "platform/physics2d/box_collider2d.h"

#include <algorithm>
#include <cmath>

namespace platform {

void BoxCollider2D::SetSize(Vector2 s) {
    size_ = {std::fabs(s.x), std::fabs(s.y)};
    MarkShapeChanged();
}

void BoxCollider2D::BuildWorldShape(const ColliderMatrix2D& m, Shape2D& out) const {
    float hx = size_.x / 2, hy = size_.y / 2;
    Vector2 p[4] = {m.Apply({-hx, -hy}), m.Apply({hx, -hy}), m.Apply({hx, hy}), m.Apply({-hx, hy})};
    // A negative determinant, as from scale (-1, 1), makes the corners run clockwise; reversing
    // them restores counter-clockwise order.
    if (m.Determinant() < 0)
        std::reverse(std::begin(p), std::end(p));  // mirrored
    out.AddPiece(p, 4);
}

bool BoxCollider2D::LocalBounds(Aabb2D& out) const {
    out = {{-size_.x / 2, -size_.y / 2}, {size_.x / 2, size_.y / 2}};
    return true;
}

}  // namespace platform
