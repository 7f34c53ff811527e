// Holds the mesh an object draws. The shared mesh may be used by several objects;
// mesh() gives this holder its own copy on first use, safe to change.
#pragma once

#include <memory>

#include "platform/core/component.h"
#include "platform/render/mesh.h"

namespace platform {

class MeshFilter : public Component {
  public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return shared_; }
    void SetSharedMesh(std::shared_ptr<Mesh> m) {
        shared_ = std::move(m);
        owns_ = false;
    }
    // This holder's own mesh (a copy of the shared one, or a new empty one).
    Mesh* mesh();

  private:
    std::shared_ptr<Mesh> shared_;
    bool owns_ = false;
};

}  // namespace platform
