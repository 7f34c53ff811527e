/*
 * Keeps a collider's outlines in local space together with their convex pieces, and maps those
 * pieces into a world shape on request. Outlines are split once, when a path is set, so building
 * the world shape only transforms points. Each change to the paths recomputes the local bounds and
 * then marks the shape as changed.
 */
#include "platform/physics2d/polygon_collider2d.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics2d/convex_decomposition.h"

namespace platform {

// A negative count is treated as 0 and leaves no paths at all.
void PolygonCollider2D::SetPathCount(int count) {
    paths_.resize(static_cast<std::size_t>(std::max(0, count)));
    UpdateLocalBounds();
    MarkShapeChanged();
}

std::vector<Vector2> PolygonCollider2D::GetPath(int index) const {
    if (index < 0 || index >= pathCount())
        return {};
    return paths_[static_cast<std::size_t>(index)].points;
}

bool PolygonCollider2D::SetPath(int index, std::span<const Vector2> points) {
    const std::string& owner = gameObject() ? gameObject()->name() : std::string();
    if (index < 0) {
        Log::Errorf("PolygonCollider2D on '{}': path index {} is negative", owner, index);
        return false;
    }
    // The split runs before anything is stored, so a refused outline leaves the paths, the bounds
    // and the path count as they were.
    ConvexDecomposition::Result split = ConvexDecomposition::Decompose(points);
    if (!split.ok) {
        Log::Errorf("PolygonCollider2D on '{}': path {} refused, {}; the previous path stays",
                    owner, index, split.error);
        return false;
    }
    // Growing may leave gaps: setting index 3 on a collider with one path creates empty paths 1
    // and 2, which hold no pieces and add nothing to the shape.
    if (index >= pathCount())
        paths_.resize(static_cast<std::size_t>(index) + 1);
    Path& path = paths_[static_cast<std::size_t>(index)];
    path.points.assign(points.begin(), points.end());
    path.pieces = std::move(split.pieces);
    UpdateLocalBounds();
    MarkShapeChanged();
    return true;
}

bool PolygonCollider2D::SetPoints(std::span<const Vector2> points) {
    // Path 0 is replaced first, so that a refusal also keeps the other paths.
    if (!SetPath(0, points))
        return false;
    if (pathCount() > 1)
        SetPathCount(1);
    return true;
}

std::size_t PolygonCollider2D::PieceCount() const {
    std::size_t n = 0;
    for (auto& p : paths_)
        n += p.pieces.size();
    return n;
}

void PolygonCollider2D::BuildWorldShape(const ColliderMatrix2D& m, Shape2D& out) const {
    // A negative determinant means a mirroring transform, such as scale (-1, 1), which turns
    // counter-clockwise points clockwise. Reversing them below restores the order the overlap
    // tests need.
    bool mirrored = m.Determinant() < 0;
    // Pieces of up to 64 points use the stack; a larger one goes through the vector.
    Vector2 buf[64];
    std::vector<Vector2> big;
    for (auto& path : paths_) {
        for (auto& piece : path.pieces) {
            Vector2* dst = buf;
            if (piece.size() > std::size(buf)) {
                big.resize(piece.size());
                dst = big.data();
            }
            for (std::size_t i = 0; i < piece.size(); ++i)
                dst[i] = m.Apply(piece[i]);
            if (mirrored)
                std::reverse(dst, dst + piece.size());
            out.AddPiece(dst, piece.size());
        }
    }
}

// Without pieces it returns false and leaves out untouched.
bool PolygonCollider2D::LocalBounds(Aabb2D& out) const {
    if (hasBounds_)
        out = localBounds_;
    return hasBounds_;
}

void PolygonCollider2D::UpdateLocalBounds() {
    // Starts afresh so that the box can also shrink when paths go away.
    hasBounds_ = false;
    for (auto& path : paths_) {
        for (auto& piece : path.pieces) {
            for (Vector2 p : piece) {
                if (!hasBounds_) {
                    localBounds_ = {p, p};
                    hasBounds_ = true;
                }
                localBounds_.min.x = std::min(localBounds_.min.x, p.x);
                localBounds_.min.y = std::min(localBounds_.min.y, p.y);
                localBounds_.max.x = std::max(localBounds_.max.x, p.x);
                localBounds_.max.y = std::max(localBounds_.max.y, p.y);
            }
        }
    }
}

}  // namespace platform
