// Which colliders an overlap query may report: triggers or not, and a layer mask.
#pragma once

#include <cstdint>

namespace platform {

struct ContactFilter2D {
    bool useTriggers = true;
    bool useLayerMask = false;
    std::uint32_t layerMask = 0xFFFFFFFFu;  // bit n: the object's layer n

    static ContactFilter2D NoFilter() { return {}; }
    ContactFilter2D& SetLayerMask(std::uint32_t mask) {
        useLayerMask = true;
        layerMask = mask;
        return *this;
    }
};

}  // namespace platform
