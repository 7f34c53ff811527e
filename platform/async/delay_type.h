// Which clock a wait counts: scaled game time (stretches with the time scale and stalls
// at 0) or unscaled frame time.
#pragma once

#include <cstdint>

namespace platform {

enum class DelayType : std::uint8_t { Scaled, Unscaled };

}  // namespace platform
