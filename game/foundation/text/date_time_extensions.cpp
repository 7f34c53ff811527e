/*
 * Measures the time since a moment and converts between date-times and Unix seconds with plain
 * integer arithmetic, without any time zone conversion.
 */
#include "game/foundation/text/date_time_extensions.h"

#include <cmath>
#include <stdexcept>

namespace game {
namespace {
// Equals 62135596800 seconds, the size of kMinUnixSeconds, times kTicksPerSecond.
constexpr std::int64_t kTicksAtUnixEpoch = 621355968000000000LL;
constexpr std::int64_t kTicksPerSecond = 10000000LL;
constexpr std::int64_t kMinUnixSeconds = -62135596800LL;  // 0001-01-01T00:00:00Z
constexpr std::int64_t kMaxUnixSeconds = 253402300799LL;  // 9999-12-31T23:59:59Z
}  // namespace

TimeSpan DateTimeExtensions::TimeRemaining(const platform::DateTime& utc) {
    return TimeSpan(platform::DateTime::UtcNow().unixMilliseconds - utc.unixMilliseconds);
}

platform::DateTime DateTimeExtensions::FromUnixTimestamp(const platform::DateTime& /*ignored*/,
                                                         double unixTimestamp) {
    double whole = std::trunc(unixTimestamp);
    // Written as a negated range so that NaN, which fails both comparisons, throws too. It must
    // precede the cast, which is undefined for values outside int64.
    if (!(whole >= static_cast<double>(kMinUnixSeconds) &&
          whole <= static_cast<double>(kMaxUnixSeconds)))
        throw std::out_of_range("FromUnixTimestamp: the seconds lie outside years 1 to 9999");
    return platform::DateTime::FromUnixSeconds(static_cast<std::int64_t>(whole));
}

std::int64_t DateTimeExtensions::ToUnixTimestamp(const platform::DateTime& dateTime,
                                                 DateTimeKind /*dateTimeKind*/) {
    // Integer division drops the fraction toward zero: half a second before the epoch gives 0, not
    // -1.
    return (dateTime.Ticks() - kTicksAtUnixEpoch) / kTicksPerSecond;
}

}  // namespace game
