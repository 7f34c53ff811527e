// Which clock a wait counts: scaled game time (stretches with the time scale and stalls
// at 0) or unscaled frame time.
#pragma once

namespace platform {

enum class DelayType { Scaled, Unscaled };

}  // namespace platform
