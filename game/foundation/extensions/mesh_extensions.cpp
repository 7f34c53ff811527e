/*
 * Lets the first vertex stand for the whole mesh, reading sharedMesh() so that asking for a colour
 * makes no copy.
 */
#include "game/foundation/extensions/mesh_extensions.h"

#include "platform/render/mesh_filter.h"

namespace game {

platform::Color MeshExtensions::GetMeshColor(const platform::MeshFilter* holder) {
    if (!holder || !holder->sharedMesh() || holder->sharedMesh()->colors.empty())
        return platform::Color::White();
    return holder->sharedMesh()->colors.front();
}

}  // namespace game
