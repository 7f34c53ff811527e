#include "game/foundation/text/time_span.h"

#include <cmath>
#include <limits>

namespace game {

TimeSpan TimeSpan::FromMilliseconds(double ms) {
    if (std::isnan(ms))
        return TimeSpan();
    // The largest doubles still below the 64-bit limits, so the conversion stays defined.
    constexpr double kMax = 9.2233720368547748e18;
    if (ms >= kMax)
        return TimeSpan(std::numeric_limits<std::int64_t>::max());
    if (ms <= -kMax)
        return TimeSpan(std::numeric_limits<std::int64_t>::min());
    return TimeSpan(std::llround(ms));
}

}  // namespace game
