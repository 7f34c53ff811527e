/*
 * Keeps a circle a circle under its transform, with shape and bounds sharing one radius rule so
 * that they agree.
 */
#include "platform/physics2d/circle_collider2d.h"

#include <algorithm>
#include <cmath>

namespace platform {

void CircleCollider2D::SetRadius(float r) {
    radius_ = std::max(0.0f, r);
    MarkShapeChanged();
}

namespace {
float WorldRadius(const ColliderMatrix2D& m, float r) {
    // Each hypot is the world length of a local unit axis: radius 0.5 under scale (2, 3) becomes
    // 1.5.
    return r * std::max(std::hypot(m.a, m.c), std::hypot(m.b, m.d));
}
}  // namespace

void CircleCollider2D::BuildWorldShape(const ColliderMatrix2D& m, Shape2D& out) const {
    out.SetCircle(m.Apply({0, 0}), WorldRadius(m, radius_));
}

bool CircleCollider2D::LocalBounds(Aabb2D& out) const {
    out = {{-radius_, -radius_}, {radius_, radius_}};
    return true;
}

// Transforming the local box instead would loosen the bounds, by about 1.41 times at 45 degrees.
Aabb2D CircleCollider2D::WorldBounds(const ColliderMatrix2D& m, const Aabb2D&) const {
    Vector2 c = m.Apply({0, 0});
    float r = WorldRadius(m, radius_);
    return {{c.x - r, c.y - r}, {c.x + r, c.y + r}};
}

}  // namespace platform
