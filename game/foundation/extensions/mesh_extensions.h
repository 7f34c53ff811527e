// Reads the colour a mesh is painted in.
#pragma once

#include "platform/core/math.h"

namespace platform {
class MeshFilter;
}

namespace game {

class MeshExtensions {
  public:
    MeshExtensions() = delete;

    // The first vertex colour; white without a mesh or without vertex colours.
    static platform::Color GetMeshColor(const platform::MeshFilter* holder);
};

}  // namespace game
