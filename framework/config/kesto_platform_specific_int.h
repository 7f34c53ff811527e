// A per-platform 32-bit integer.
#pragma once

#include <cstdint>

#include "framework/config/kesto_platform_specific.h"

namespace framework {

class KestoPlatformSpecificInt : public KestoPlatformSpecific<std::int32_t> {
  public:
    KestoPlatformSpecificInt() = default;
};

}  // namespace framework
