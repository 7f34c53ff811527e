// Geometry with per-vertex colours: positions in the object's local space, optional
// texture coordinates, triangles as index triples.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/bounds.h"

namespace platform {

class Mesh {
  public:
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Color> colors;  // empty: white; else one per vertex
    std::vector<Vector2> uv;    // empty: (0, 0); else one per vertex
    std::vector<std::uint32_t> triangles;

    void Clear();
    // Local box of the vertices.
    Bounds bounds() const;
    // False when colours, uvs or indices do not match the vertices.
    bool IsValid() const;
};

}  // namespace platform
