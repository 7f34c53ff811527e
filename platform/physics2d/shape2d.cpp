/*
 * Stores a collider's world shape and decides whether two shapes overlap. A shape is filled either
 * by SetCircle or by repeated AddPiece calls after Clear, and both keep the bounding boxes up to
 * date. ShapesOverlap uses those boxes to skip distant pairs, then runs an exact test on the
 * circle or on each remaining pair of pieces. The tests on pieces depend on convex,
 * counter-clockwise points.
 */
#include "platform/physics2d/shape2d.h"

#include <algorithm>
#include <limits>

namespace platform {
namespace {

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

// Needs at least one point, since p[0] seeds the box; AddPiece returns early on a count of 0.
Aabb2D BoundsOf(const Vector2* p, std::size_t n) {
    Aabb2D box{p[0], p[0]};
    for (std::size_t i = 1; i < n; ++i) {
        box.min.x = std::min(box.min.x, p[i].x);
        box.min.y = std::min(box.min.y, p[i].y);
        box.max.x = std::max(box.max.x, p[i].x);
        box.max.y = std::max(box.max.y, p[i].y);
    }
    return box;
}

// Separating axis test over the edge normals of both convex pieces.
bool SeparatedAlongEdgesOf(const Vector2* a, std::size_t na, const Vector2* b, std::size_t nb) {
    for (std::size_t i = 0; i < na; ++i) {
        Vector2 p = a[i];
        Vector2 e = a[(i + 1) % na] - p;
        Vector2 n{e.y, -e.x};  // outward for counter-clockwise points
        // Every point of a lies on the inner side of this edge; b is separated when all
        // of its points lie strictly outside.
        bool allOutside = true;
        for (std::size_t j = 0; j < nb; ++j) {
            // A product of 0 puts the point on the edge line, which is not outside, so touching
            // pieces overlap. An edge of zero length gives 0 for every point and never separates.
            if (Vector2::Dot(b[j] - p, n) <= 0) {
                allOutside = false;
                break;
            }
        }
        if (allOutside)
            return true;
    }
    return false;
}

// Both calls are needed, because the separating edge may belong to only one of the pieces.
bool ConvexOverlap(const Vector2* a, std::size_t na, const Vector2* b, std::size_t nb) {
    return !SeparatedAlongEdgesOf(a, na, b, nb) && !SeparatedAlongEdgesOf(b, nb, a, na);
}

float SqrDistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a;
    float len2 = ab.SqrMagnitude();
    // Clamping keeps the nearest point on the segment. For p (1.7, 1.7) and the segment (1, -1) to
    // (1, 1), t is 5.4 / 4 = 1.35, cut to 1, and the squared distance is 0.98. A segment of zero
    // length uses its start point.
    float t = len2 > 0 ? std::clamp(Vector2::Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return (a + ab * t - p).SqrMagnitude();
}

bool CircleConvexOverlap(Vector2 c, float r, const Vector2* p, std::size_t n) {
    // A centre inside the piece has to count by itself, as a small circle in a large piece may
    // reach no edge.
    bool inside = true;
    for (std::size_t i = 0; i < n; ++i) {
        if (Cross(p[(i + 1) % n] - p[i], c - p[i]) < 0) {
            inside = false;
            break;
        }
    }
    if (inside)
        return true;
    float r2 = r * r;
    for (std::size_t i = 0; i < n; ++i)
        if (SqrDistanceToSegment(c, p[i], p[(i + 1) % n]) <= r2)
            return true;
    return false;
}

}  // namespace

void Shape2D::Clear() {
    // A leftover true would make ShapesOverlap treat later pieces as a circle.
    isCircle = false;
    center = {};
    radius = 0;
    points.clear();
    pieceStart.clear();
    pieceBounds.clear();
    bounds = {};
    empty = true;
}

void Shape2D::AddPiece(const Vector2* pts, std::size_t count) {
    if (count == 0)
        return;
    // pieceStart holds one entry more than there are pieces, so the end of the last one can be
    // read too: pieces of 4 and 3 points give 0, 4, 7.
    if (pieceStart.empty())
        pieceStart.push_back(0);
    points.insert(points.end(), pts, pts + count);
    pieceStart.push_back(static_cast<std::uint32_t>(points.size()));
    Aabb2D box = BoundsOf(pts, count);
    pieceBounds.push_back(box);
    // The first box is taken whole; merging it with the default box would stretch the bounds to
    // the origin.
    if (empty) {
        bounds = box;
    } else {
        bounds.min.x = std::min(bounds.min.x, box.min.x);
        bounds.min.y = std::min(bounds.min.y, box.min.y);
        bounds.max.x = std::max(bounds.max.x, box.max.x);
        bounds.max.y = std::max(bounds.max.y, box.max.y);
    }
    empty = false;
}

void Shape2D::SetCircle(Vector2 c, float r) {
    Clear();
    isCircle = true;
    center = c;
    radius = r;
    bounds = {{c.x - r, c.y - r}, {c.x + r, c.y + r}};
    empty = false;
}

bool ShapesOverlap(const Shape2D& a, const Shape2D& b) {
    if (a.empty || b.empty || !a.bounds.Overlaps(b.bounds))
        return false;
    if (a.isCircle && b.isCircle) {
        float r = a.radius + b.radius;
        // Comparing squares avoids a square root.
        return (a.center - b.center).SqrMagnitude() <= r * r;
    }
    if (a.isCircle || b.isCircle) {
        const Shape2D& circle = a.isCircle ? a : b;
        const Shape2D& poly = a.isCircle ? b : a;
        for (std::size_t i = 0; i < poly.PieceCount(); ++i) {
            if (!poly.pieceBounds[i].Overlaps(circle.bounds))
                continue;
            const Vector2* p = poly.points.data() + poly.pieceStart[i];
            std::size_t n = poly.pieceStart[i + 1] - poly.pieceStart[i];
            if (CircleConvexOverlap(circle.center, circle.radius, p, n))
                return true;
        }
        return false;
    }
    for (std::size_t i = 0; i < a.PieceCount(); ++i) {
        // Testing against all of b first can save the whole inner loop.
        if (!a.pieceBounds[i].Overlaps(b.bounds))
            continue;
        const Vector2* pa = a.points.data() + a.pieceStart[i];
        std::size_t na = a.pieceStart[i + 1] - a.pieceStart[i];
        for (std::size_t j = 0; j < b.PieceCount(); ++j) {
            if (!a.pieceBounds[i].Overlaps(b.pieceBounds[j]))
                continue;
            const Vector2* pb = b.points.data() + b.pieceStart[j];
            std::size_t nb = b.pieceStart[j + 1] - b.pieceStart[j];
            if (ConvexOverlap(pa, na, pb, nb))
                return true;
        }
    }
    return false;
}

}  // namespace platform
