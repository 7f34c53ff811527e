// Geometry a UI graphic hands to the renderer: coloured, textured triangles in the
// element's local space.
#pragma once

#include <vector>

#include "platform/core/math.h"

namespace platform {

struct UiVertex {
    Vector2 position;  // local space of the element's rectangle
    Vector2 uv;        // texture coordinates, 0..1, v down
    Color color;
};

struct UiMesh {
    std::vector<UiVertex> vertices;
    std::vector<int> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    bool Empty() const { return indices.empty(); }
    // Corners in the order lower-left, upper-left, upper-right, lower-right.
    void AddQuad(const UiVertex& a, const UiVertex& b, const UiVertex& c, const UiVertex& d) {
        int base = static_cast<int>(vertices.size());
        vertices.push_back(a);
        vertices.push_back(b);
        vertices.push_back(c);
        vertices.push_back(d);
        indices.insert(indices.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
    }
    void AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c) {
        int base = static_cast<int>(vertices.size());
        vertices.push_back(a);
        vertices.push_back(b);
        vertices.push_back(c);
        indices.insert(indices.end(), {base, base + 1, base + 2});
    }
    // The area covered, summed over the triangles (tests and fill checks use it).
    float Area() const {
        float total = 0;
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            Vector2 a = vertices[indices[i]].position;
            Vector2 b = vertices[indices[i + 1]].position;
            Vector2 c = vertices[indices[i + 2]].position;
            float cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
            total += (cross < 0 ? -cross : cross) * 0.5f;
        }
        return total;
    }
};

}  // namespace platform
