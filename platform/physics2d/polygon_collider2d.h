// A collider made of one or more outlines (paths) in the object's local space, such as
// a sprite's physics outline. Each path is a solid polygon, split into convex pieces
// when it is concave. A path that cannot be used is refused with a logged error and the
// previous one stays.
#pragma once

#include <span>
#include <vector>

#include "platform/physics2d/collider2d.h"

namespace platform {

class PolygonCollider2D : public Collider2D {
  public:
    int pathCount() const { return static_cast<int>(paths_.size()); }
    // Shrinking drops the last paths; growing adds empty ones.
    void SetPathCount(int count);
    std::vector<Vector2> GetPath(int index) const;
    // Sets path index (the path count grows to fit). False when refused.
    bool SetPath(int index, std::span<const Vector2> points);
    // Path 0 alone.
    bool SetPoints(std::span<const Vector2> points);
    // Convex pieces over all paths (for tests and debugging views).
    std::size_t PieceCount() const;

  protected:
    void BuildWorldShape(const ColliderMatrix2D& toWorld, Shape2D& out) const override;
    bool LocalBounds(Aabb2D& out) const override;

  private:
    struct Path {
        std::vector<Vector2> points;
        std::vector<std::vector<Vector2>> pieces;  // counter-clockwise, local space
    };
    void UpdateLocalBounds();
    std::vector<Path> paths_;
    Aabb2D localBounds_{};
    bool hasBounds_ = false;
};

}  // namespace platform
