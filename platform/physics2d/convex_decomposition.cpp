/*
 * Turns an outline into convex, counter-clockwise pieces in stages that rely on each other. Clean
 * drops useless points, the winding is made counter-clockwise, and crossing outlines are refused.
 * A convex outline is then returned whole; others are cut into triangles and merged. The triangles
 * and merged polygons are lists of indices into the cleaned points, so shared edges are matched by
 * exact index and not by comparing coordinates.
 */
#include "platform/physics2d/convex_decomposition.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Positive when o, a, b turn left, negative when they turn right. The operands are widened to
// double before subtracting, to limit rounding on large coordinates.
double Cross(Vector2 o, Vector2 a, Vector2 b) {
    return (static_cast<double>(a.x) - o.x) * (static_cast<double>(b.y) - o.y) -
           (static_cast<double>(a.y) - o.y) * (static_cast<double>(b.x) - o.x);
}

// Collinearity relative to the size of the edges, so that large and small outlines are
// treated alike.
bool NearlyCollinear(Vector2 a, Vector2 b, Vector2 c) {
    // The cross product grows with the square of the size, and so does this scale: edges of length
    // 1 allow 1e-9, edges of length 100 allow 1e-5.
    double scale = std::max((b - a).SqrMagnitude(), (c - b).SqrMagnitude());
    return std::fabs(Cross(a, b, c)) <= 1e-9 * scale;
}

// Returns an empty list for a NaN or infinite coordinate, which Decompose then refuses as having
// too few points.
std::vector<Vector2> Clean(std::span<const Vector2> in) {
    std::vector<Vector2> pts;
    for (Vector2 p : in) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            return {};
        if (pts.empty() || !(pts.back() == p))
            pts.push_back(p);
    }
    while (pts.size() > 1 && pts.front() == pts.back())
        pts.pop_back();
    bool changed = true;
    // Removing a point gives its neighbours a new corner that may itself be flat, so passes repeat
    // until one removes nothing.
    while (changed && pts.size() >= 3) {
        changed = false;
        for (std::size_t i = 0; i < pts.size() && pts.size() >= 3; ++i) {
            std::size_t n = pts.size();
            Vector2 a = pts[(i + n - 1) % n], b = pts[i], c = pts[(i + 1) % n];
            if (a == b || NearlyCollinear(a, b, c)) {
                pts.erase(pts.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
                // Stays on the same index after the erase. At i = 0 the unsigned value wraps and
                // the loop's ++i brings it back to 0.
                --i;
            }
        }
    }
    return pts;
}

bool SegmentsCross(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    double d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
    // A proper crossing has each segment's ends strictly on opposite sides of the other. Touching
    // ends and collinear overlap give a zero and are handled below.
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
        return true;
    auto onSegment = [](Vector2 p, Vector2 q, Vector2 r) {
        return std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) &&
               std::min(p.y, q.y) <= r.y && r.y <= std::max(p.y, q.y);
    };
    if (d1 == 0 && onSegment(c, d, a))
        return true;
    if (d2 == 0 && onSegment(c, d, b))
        return true;
    if (d3 == 0 && onSegment(a, b, c))
        return true;
    if (d4 == 0 && onSegment(a, b, d))
        return true;
    return false;
}

bool IsSimple(const std::vector<Vector2>& p) {
    std::size_t n = p.size();
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            // Neighbouring edges share a point by design.
            if (j == i + 1 || (i == 0 && j == n - 1))
                continue;
            if (SegmentsCross(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n]))
                return false;
        }
    }
    // Two edges that meet only at a repeated point (a pinch) also make it non-simple.
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            if (p[i] == p[j])
                return false;
    return true;
}

// Points on the border count as inside; the triangle must be counter-clockwise.
bool PointInTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Ear clipping over a counter-clockwise simple outline; triangles as index triples.
bool Triangulate(const std::vector<Vector2>& p, std::vector<std::vector<int>>& tris) {
    std::vector<int> idx(p.size());
    for (std::size_t i = 0; i < idx.size(); ++i)
        idx[i] = static_cast<int>(i);
    while (idx.size() > 3) {
        std::size_t n = idx.size();
        bool clipped = false;
        for (std::size_t i = 0; i < n; ++i) {
            int ia = idx[(i + n - 1) % n], ib = idx[i], ic = idx[(i + 1) % n];
            if (Cross(p[ia], p[ib], p[ic]) <= 0)
                continue;  // reflex or flat
            bool ear = true;
            for (int k : idx) {
                if (k == ia || k == ib || k == ic)
                    continue;
                // In an L with corners (2, 0), (1, 1) and (0, 2), the triangle at (0, 0) is no
                // ear, because (1, 1) lies on its long side.
                if (PointInTriangle(p[k], p[ia], p[ib], p[ic])) {
                    ear = false;
                    break;
                }
            }
            if (!ear)
                continue;
            tris.push_back({ia, ib, ic});
            idx.erase(idx.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            // The erase makes n stale, so the scan starts again with the shorter list.
            break;
        }
        if (!clipped)
            return false;
    }
    tris.push_back({idx[0], idx[1], idx[2]});
    return true;
}

// Flat corners pass, so a merge may leave a point in the middle of a straight side.
bool IsConvexIndexed(const std::vector<Vector2>& p, const std::vector<int>& poly) {
    std::size_t n = poly.size();
    for (std::size_t i = 0; i < n; ++i)
        if (Cross(p[poly[(i + n - 1) % n]], p[poly[i]], p[poly[(i + 1) % n]]) < 0)
            return false;
    return true;
}

// Joins a and b over their shared edge when the union stays convex.
bool TryMerge(const std::vector<Vector2>& p, const std::vector<int>& a, const std::vector<int>& b,
              std::vector<int>& out) {
    // With a = {0, 1, 2} and b = {0, 2, 3}, the shared edge is 2-0 and the union {0, 1, 2, 3}. On
    // false, out may still hold a rejected union.
    std::size_t na = a.size(), nb = b.size();
    for (std::size_t i = 0; i < na; ++i) {
        int u = a[i], v = a[(i + 1) % na];
        for (std::size_t j = 0; j < nb; ++j) {
            if (b[j] != v || b[(j + 1) % nb] != u)
                continue;
            // a: ... u v ...; b: ... v u ...; the union walks a from v round to u, then b
            // from u round to v.
            out.clear();
            for (std::size_t k = 0; k < na; ++k)
                out.push_back(a[(i + 1 + k) % na]);
            // Starts at 2 because b[j] and b[j + 1] are v and u, already taken from a.
            for (std::size_t k = 2; k < nb; ++k)
                out.push_back(b[(j + k) % nb]);
            return IsConvexIndexed(p, out);
        }
    }
    return false;
}

}  // namespace

// The unit square from (0, 0) sums to 2 and gives area 1. An empty outline gives 0, since the loop
// body with its modulo never runs.
float ConvexDecomposition::SignedArea(std::span<const Vector2> o) {
    double sum = 0;
    for (std::size_t i = 0; i < o.size(); ++i) {
        Vector2 a = o[i], b = o[(i + 1) % o.size()];
        sum += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return static_cast<float>(sum / 2);
}

bool ConvexDecomposition::IsConvex(std::span<const Vector2> o) {
    std::size_t n = o.size();
    if (n < 3)
        return false;
    for (std::size_t i = 0; i < n; ++i)
        if (Cross(o[(i + n - 1) % n], o[i], o[(i + 1) % n]) < 0)
            return false;
    return true;
}

ConvexDecomposition::Result ConvexDecomposition::Decompose(std::span<const Vector2> outline) {
    Result r;
    std::vector<Vector2> p = Clean(outline);
    if (p.size() < 3) {
        r.error = fmt::format("needs at least three distinct, non-collinear points (got {})",
                              outline.size());
        return r;
    }
    // The convexity and ear tests below take a left turn as convex, so clockwise input must be
    // turned round first.
    if (SignedArea(p) < 0)
        std::reverse(p.begin(), p.end());
    if (!IsSimple(p)) {
        r.error = "the outline crosses itself";
        return r;
    }
    // IsConvex looks only at turns, which a five-pointed star drawn in one stroke would also pass;
    // the crossing check has to come first.
    if (IsConvex(p)) {
        r.ok = true;
        r.pieces.push_back(std::move(p));
        return r;
    }
    std::vector<std::vector<int>> polys;
    if (!Triangulate(p, polys)) {
        r.error = "the outline could not be split into triangles";
        return r;
    }
    // Merge neighbours until no pair can be joined.
    bool merged = true;
    std::vector<int> joined;
    while (merged) {
        merged = false;
        // A merged polygon may now fit one that was tried before, so the scan restarts after each
        // join. Each join removes a polygon, so the loop ends.
        for (std::size_t i = 0; i < polys.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < polys.size(); ++j) {
                if (TryMerge(p, polys[i], polys[j], joined)) {
                    polys[i] = joined;
                    polys.erase(polys.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                    break;
                }
            }
        }
    }
    for (auto& poly : polys) {
        std::vector<Vector2> piece;
        piece.reserve(poly.size());
        for (int k : poly)
            piece.push_back(p[k]);
        r.pieces.push_back(std::move(piece));
    }
    r.ok = true;
    return r;
}

}  // namespace platform
