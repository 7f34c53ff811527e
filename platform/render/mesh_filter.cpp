/*
 * Makes the filter's private mesh on the first mesh() call and returns that same copy until
 * SetSharedMesh replaces it.
 */
#include "platform/render/mesh_filter.h"

namespace platform {

Mesh* MeshFilter::mesh() {
    if (!owns_) {
        shared_ = shared_ ? std::make_shared<Mesh>(*shared_) : std::make_shared<Mesh>();
        if (!shared_->name.empty())
            shared_->name += " (Instance)";
        owns_ = true;
    }
    return shared_.get();
}

}  // namespace platform
