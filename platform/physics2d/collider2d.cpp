/*
 * Places a collider's local shape in the world and caches the result. The matrix is computed
 * afresh from the transform chain, then compared with the one the cache was made with, while a
 * version counter catches changes to the shape itself. Shape and bounds are cached separately, so
 * asking for bounds need not build the shape. Enabling and disabling a collider adds it to and
 * removes it from Physics2D, which runs the overlap queries.
 */
#include "platform/physics2d/collider2d.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics2d/physics2d.h"

namespace platform {
namespace {

ColliderMatrix2D LocalMatrix(const Transform* t) {
    float r = t->localRotation() * kDeg2Rad;
    float c = std::cos(r), s = std::sin(r);
    Vector3 sc = t->localScale();
    Vector3 p = t->localPosition();
    // Scale applies first, then rotation, then position: at 90 degrees with scale (2, 1), local
    // (1, 0) lands at (0, 2) from the position.
    return {c * sc.x, -s * sc.y, s * sc.x, c * sc.y, p.x, p.y};
}

}  // namespace

void Collider2D::SetOffset(Vector2 value) {
    offset_ = value;
    MarkShapeChanged();
}

ColliderMatrix2D Collider2D::ShapeToWorld() const {
    ColliderMatrix2D m;
    // Walks from child to root, so each parent multiplies from the left and applies after its
    // child.
    for (const Transform* t = transform(); t; t = t->parent())
        m = LocalMatrix(t) * m;
    return m * ColliderMatrix2D{1, 0, 0, 1, offset_.x, offset_.y};
}

const Shape2D& Collider2D::ShapeFor(const ColliderMatrix2D& m) const {
    // builtVersion_ starts at 0 and shapeVersion_ at 1, so the first call builds even when the
    // matrix equals the default one.
    if (builtVersion_ != shapeVersion_ || !(builtMatrix_ == m)) {
        world_.Clear();
        BuildWorldShape(m, world_);
        builtMatrix_ = m;
        builtVersion_ = shapeVersion_;
    }
    return world_;
}

const Shape2D& Collider2D::WorldShape() const {
    return ShapeFor(ShapeToWorld());
}

// Rotation can make any corner the extreme one, so all four count: a unit square at 45 degrees
// spans about 1.41 each way.
Aabb2D Collider2D::WorldBounds(const ColliderMatrix2D& m, const Aabb2D& local) const {
    Vector2 c[4] = {m.Apply(local.min), m.Apply({local.max.x, local.min.y}), m.Apply(local.max),
                    m.Apply({local.min.x, local.max.y})};
    Aabb2D box{c[0], c[0]};
    for (int i = 1; i < 4; ++i) {
        box.min.x = std::min(box.min.x, c[i].x);
        box.min.y = std::min(box.min.y, c[i].y);
        box.max.x = std::max(box.max.x, c[i].x);
        box.max.y = std::max(box.max.y, c[i].y);
    }
    return box;
}

Aabb2D Collider2D::BoundsFor(const ColliderMatrix2D& m) const {
    if (boundsVersion_ != shapeVersion_ || !(boundsMatrix_ == m)) {
        Aabb2D local;
        boundsEmpty_ = !LocalBounds(local);
        bounds_ = boundsEmpty_ ? Aabb2D{} : WorldBounds(m, local);
        boundsMatrix_ = m;
        boundsVersion_ = shapeVersion_;
    }
    return bounds_;
}

Aabb2D Collider2D::bounds() const {
    return BoundsFor(ShapeToWorld());
}

int Collider2D::OverlapCollider(const ContactFilter2D& filter,
                                std::span<Collider2D*> results) const {
    if (!isActiveAndEnabled())
        return 0;
    auto* physics = World::Current().FindService<Physics2D>();
    return physics ? physics->OverlapCollider(*this, filter, results) : 0;
}

bool Collider2D::IsTouching(const Collider2D& other) const {
    if (&other == this || !isActiveAndEnabled() || !other.isActiveAndEnabled())
        return false;
    return ShapesOverlap(WorldShape(), other.WorldShape());
}

void Collider2D::OnEnable() {
    World::Current().Service<Physics2D>().Register(this);
}

void Collider2D::OnDisable() {
    if (auto* physics = World::Current().FindService<Physics2D>())
        physics->Unregister(this);
}

}  // namespace platform
