// Short texts of time spans for timers and countdowns: "1d 2hr", "5min 3sec", "1 day",
// "2h", "4:05"-style colon texts.
#pragma once

#include <string>

#include "game/foundation/text/time_span.h"

namespace game {

class TimeSpanExtensions {
  public:
    TimeSpanExtensions() = delete;

    // The two largest units: "{d}d {h}hr", "{h}hr {m}min", "{m}min {s}sec", "{s}sec"
    // (short: "d h", "h m", "m s", "s").
    static std::string TimeFormat(TimeSpan span, bool isShort = false);
    // The largest unit spelled out: "1 day", "3 days", "1 hour", "2 minutes", "5 seconds".
    static std::string TimeFormatSingleElement(TimeSpan span);
    // The largest positive component with a one-letter suffix ("1d", "2h", "3m", "4s"); "0".
    static std::string TimeFormatSingleElementShort(TimeSpan span);
    // "{minutes}:{seconds}" with the whole minutes of the span and its seconds component,
    // neither padded: "1:5", "61:0".
    static std::string ShortTimeFormatColon(TimeSpan span);
};

}  // namespace game
