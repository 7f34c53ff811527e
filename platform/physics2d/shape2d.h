// World-space collision geometry of one collider: a circle, or convex pieces stored
// flat (counter-clockwise points, one bounding box each), with exact overlap tests.
// Touching counts as overlapping.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/math.h"

namespace platform {

struct Aabb2D {
    Vector2 min{0, 0};
    Vector2 max{0, 0};
    bool Overlaps(const Aabb2D& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
};

// Maps local points to world points: x' = a*x + b*y + tx, y' = c*x + d*y + ty.
struct ColliderMatrix2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vector2 Apply(Vector2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
    float Determinant() const { return a * d - b * c; }
    ColliderMatrix2D operator*(const ColliderMatrix2D& r) const {
        return {a * r.a + b * r.c, a * r.b + b * r.d,        c * r.a + d * r.c,
                c * r.b + d * r.d, a * r.tx + b * r.ty + tx, c * r.tx + d * r.ty + ty};
    }
    bool operator==(const ColliderMatrix2D&) const = default;
};

struct Shape2D {
    bool isCircle = false;
    Vector2 center{0, 0};                   // circle
    float radius = 0;                       // circle
    std::vector<Vector2> points;            // every piece's points, one after another
    std::vector<std::uint32_t> pieceStart;  // piece i is [pieceStart[i], pieceStart[i+1])
    std::vector<Aabb2D> pieceBounds;
    Aabb2D bounds;
    bool empty = true;

    std::size_t PieceCount() const { return pieceBounds.size(); }
    void Clear();
    // Adds a convex counter-clockwise piece.
    void AddPiece(const Vector2* pts, std::size_t count);
    void SetCircle(Vector2 c, float r);
};

bool ShapesOverlap(const Shape2D& a, const Shape2D& b);

}  // namespace platform
