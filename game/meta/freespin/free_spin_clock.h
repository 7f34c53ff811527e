// The time of the next free spin, the one value both free-spin button groups count down
// from: whole UTC seconds in the preferences key "nextGiftClaimTime", kept as 64-bit
// text so it reads right past 2038.
#pragma once

#include <cstdint>
#include <optional>

namespace game {

class IFreeSpinSettings;

class FreeSpinClock {
  public:
    static constexpr const char* kKey = "nextGiftClaimTime";
    // The interval when none is configured: one free spin a day.
    static constexpr int kDefaultIntervalSeconds = 86400;

    // Now, in whole seconds since 1970-01-01 00:00 UTC.
    static std::int64_t Now();
    // The configured interval; the default when it is unset or not positive.
    static int IntervalSeconds(const IFreeSpinSettings* settings);
    static int IntervalSeconds(int configured);

    // The stored time; none when the key is missing or unreadable (which is logged).
    static std::optional<std::int64_t> Stored();
    static void Store(std::int64_t unixSeconds);
    // The next free spin is one interval from now.
    static void Restart(int intervalSeconds);
    // Seconds left until the stored time (negative once it has passed), first storing now
    // plus the interval when there is no readable time yet. Clamped to 32 bits.
    static int RemainingSeconds(int intervalSeconds);
};

}  // namespace game
