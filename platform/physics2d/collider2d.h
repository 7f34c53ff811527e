// Base of the 2D colliders: a shape in the object's local space that follows its
// transform. Enabled colliders on active objects take part in overlap queries and in
// trigger contacts; a trigger's contacts are reported to ITriggerListener2D components.
#pragma once

#include <cstdint>
#include <span>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/physics2d/contact_filter2d.h"
#include "platform/physics2d/shape2d.h"

namespace platform {

class Collider2D : public Component {
  public:
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool value) { isTrigger_ = value; }
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 value);

    // Fills results with the colliders that overlap this one now (itself excluded), in
    // a stable order (creation order); returns how many were written, at most
    // results.size(). A disabled collider overlaps nothing.
    int OverlapCollider(const ContactFilter2D& filter, std::span<Collider2D*> results) const;
    int OverlapCollider(std::span<Collider2D*> results) const {
        return OverlapCollider(ContactFilter2D::NoFilter(), results);
    }
    bool IsTouching(const Collider2D& other) const;

    // World-space bounds of the shape as it stands now (may be a little larger than the
    // shape: cheap to keep up to date, so queries reject far colliders without building
    // their shapes).
    Aabb2D bounds() const;

    // The shape in world space for the transform's current placement (cached until the
    // transform or the shape changes).
    const Shape2D& WorldShape() const;
    // Local-to-world matrix of the shape (the transform chain, then the offset).
    ColliderMatrix2D ShapeToWorld() const;
    Aabb2D BoundsFor(const ColliderMatrix2D& shapeToWorld) const;
    const Shape2D& ShapeFor(const ColliderMatrix2D& shapeToWorld) const;

  protected:
    Collider2D() = default;
    void OnEnable() override;
    void OnDisable() override;

    // Called when the world shape must be rebuilt; the matrix maps shape points to world.
    virtual void BuildWorldShape(const ColliderMatrix2D& toWorld, Shape2D& out) const = 0;
    // Bounds of the shape in its own space; empty shapes report nothing (false).
    virtual bool LocalBounds(Aabb2D& out) const = 0;
    // World bounds under the matrix; by default the transformed local box.
    virtual Aabb2D WorldBounds(const ColliderMatrix2D& toWorld, const Aabb2D& local) const;
    // Call whenever a shape parameter changes.
    void MarkShapeChanged() { ++shapeVersion_; }

  private:
    bool isTrigger_ = false;
    Vector2 offset_{0, 0};
    std::uint64_t shapeVersion_ = 1;
    mutable std::uint64_t builtVersion_ = 0;
    mutable ColliderMatrix2D builtMatrix_{};
    mutable Shape2D world_;
    mutable std::uint64_t boundsVersion_ = 0;
    mutable ColliderMatrix2D boundsMatrix_{};
    mutable Aabb2D bounds_{};
    mutable bool boundsEmpty_ = true;
};

}  // namespace platform
