// An axis-aligned box in the object's local space (turning and scaling with it).
#pragma once

#include "platform/physics2d/collider2d.h"

namespace platform {

class BoxCollider2D : public Collider2D {
  public:
    Vector2 size() const { return size_; }
    void SetSize(Vector2 s);

  protected:
    void BuildWorldShape(const ColliderMatrix2D& toWorld, Shape2D& out) const override;
    bool LocalBounds(Aabb2D& out) const override;

  private:
    Vector2 size_{1, 1};
};

}  // namespace platform
