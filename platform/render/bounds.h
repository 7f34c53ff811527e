// An axis-aligned box in world space given by centre and size: renderer bounds,
// culling and the enclosing box of several renderers.
#pragma once

#include "platform/core/math.h"

namespace platform {

struct Bounds {
    Vector3 center{};
    Vector3 size{};

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 c, Vector3 s) : center(c), size(s) {}
    constexpr bool operator==(const Bounds&) const = default;

    Vector3 extents() const { return size * 0.5f; }
    Vector3 min() const { return center - extents(); }
    Vector3 max() const { return center + extents(); }
    void SetMinMax(Vector3 lo, Vector3 hi) {
        center = (lo + hi) * 0.5f;
        size = hi - lo;
    }
    // Grows to enclose the point or the other box.
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    bool Contains(Vector3 point) const;
    // Overlap in x and y only: 2D culling ignores depth.
    bool Intersects2D(const Bounds& other) const;
};

}  // namespace platform
