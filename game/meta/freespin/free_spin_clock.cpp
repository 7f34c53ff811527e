/*
 * Keeps an absolute UTC time in the preferences and works out the seconds left on request, so
 * nothing here ticks and a countdown survives a restart. Asking for the remaining time can also
 * write: with no readable value, it stores a fresh one.
 */
#include "game/meta/freespin/free_spin_clock.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

#include "game/foundation/config/i_free_spin_settings.h"
#include "platform/core/date_time.h"
#include "platform/core/log.h"
#include "platform/storage/preferences.h"

namespace game {

std::int64_t FreeSpinClock::Now() {
    return platform::DateTime::UtcNow().UnixSeconds();
}

int FreeSpinClock::IntervalSeconds(int configured) {
    return configured > 0 ? configured : kDefaultIntervalSeconds;
}

// Missing settings count as an interval of 0, which falls back to the default.
int FreeSpinClock::IntervalSeconds(const IFreeSpinSettings* settings) {
    return IntervalSeconds(settings ? settings->SpinIntervalInSeconds() : 0);
}

std::optional<std::int64_t> FreeSpinClock::Stored() {
    if (!platform::Preferences::HasKey(kKey))
        return std::nullopt;
    const std::string text = platform::Preferences::GetString(kKey);
    if (text.empty()) {
        // Written by an older build as a plain integer.
        return platform::Preferences::GetInt(kKey);
    }
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    // Parsing stops quietly at the first character that is not a digit, so the end pointer is
    // checked too: "1700000100x" reports no error but leaves the x.
    if (error != std::errc() || ptr != end) {
        platform::Log::Error(std::string("The next free spin time \"") + kKey +
                             "\" is unreadable; the countdown starts again.");
        return std::nullopt;
    }
    return value;
}

void FreeSpinClock::Store(std::int64_t unixSeconds) {
    platform::Preferences::SetString(kKey, std::to_string(unixSeconds));
}

void FreeSpinClock::Restart(int intervalSeconds) {
    Store(Now() + IntervalSeconds(intervalSeconds));
}

int FreeSpinClock::RemainingSeconds(int intervalSeconds) {
    const int interval = IntervalSeconds(intervalSeconds);
    std::optional<std::int64_t> stored = Stored();
    if (!stored) {
        Store(Now() + interval);
        return interval;
    }
    std::int64_t left = 0;
    // If the difference does not fit 64 bits, the stored value's sign tells which way it ran over.
    if (__builtin_sub_overflow(*stored, Now(), &left))
        left = *stored < 0 ? std::numeric_limits<std::int64_t>::min()
                           : std::numeric_limits<std::int64_t>::max();
    // Clamping comes before the cast, which would otherwise wrap a far-off time into a wrong,
    // perhaps negative, count.
    return static_cast<int>(std::clamp<std::int64_t>(left, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

}  // namespace game
