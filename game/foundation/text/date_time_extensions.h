// Date-time helpers: time since a moment, and Unix timestamps.
#pragma once

#include <cstdint>

#include "game/foundation/text/time_span.h"
#include "platform/core/date_time.h"

namespace game {

// What a date-time's clock reading stands for. A label only: nothing here converts.
enum class DateTimeKind { Unspecified, Utc, Local };

class DateTimeExtensions {
  public:
    DateTimeExtensions() = delete;

    // The current UTC time minus the given moment (positive when it lies in the past).
    static TimeSpan TimeRemaining(const platform::DateTime& utc);
    // The UTC date-time unixTimestamp seconds after the epoch, the seconds truncated toward
    // zero. Outside years 1 to 9999 (and for not-a-number) throws std::out_of_range.
    static platform::DateTime FromUnixTimestamp(const platform::DateTime& ignored,
                                                double unixTimestamp);
    // Whole seconds from 1970-01-01 00:00:00 to the date-time's clock reading as it is
    // shown, truncated toward zero; callers pass a UTC date-time with the Utc kind.
    static std::int64_t ToUnixTimestamp(const platform::DateTime& dateTime,
                                        DateTimeKind dateTimeKind);
};

}  // namespace game
