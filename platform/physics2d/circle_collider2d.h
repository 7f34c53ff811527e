// A circle collider about the object's position plus its offset. Under uneven scale the
// radius follows the larger axis.
#pragma once

#include "platform/physics2d/collider2d.h"

namespace platform {

class CircleCollider2D : public Collider2D {
  public:
    float radius() const { return radius_; }
    void SetRadius(float r);

  protected:
    void BuildWorldShape(const ColliderMatrix2D& toWorld, Shape2D& out) const override;
    bool LocalBounds(Aabb2D& out) const override;
    Aabb2D WorldBounds(const ColliderMatrix2D& toWorld, const Aabb2D& local) const override;

  private:
    float radius_ = 0.5f;
};

}  // namespace platform
