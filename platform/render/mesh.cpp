/*
 * Empties, measures and checks the parallel arrays of a mesh, so that drawing code can index them
 * after IsValid returns true.
 */
#include "platform/render/mesh.h"

namespace platform {

void Mesh::Clear() {
    vertices.clear();
    colors.clear();
    uv.clear();
    triangles.clear();
}

Bounds Mesh::bounds() const {
    if (vertices.empty())
        return {};
    // Starts from the first vertex, because a default box could wrongly take in the origin.
    Bounds b(vertices[0], {});
    for (const auto& v : vertices)
        b.Encapsulate(v);
    return b;
}

bool Mesh::IsValid() const {
    if (!colors.empty() && colors.size() != vertices.size())
        return false;
    if (!uv.empty() && uv.size() != vertices.size())
        return false;
    // Indices come in threes, one triple per triangle.
    if (triangles.size() % 3 != 0)
        return false;
    for (auto i : triangles)
        if (i >= vertices.size())
            return false;
    return true;
}

}  // namespace platform
