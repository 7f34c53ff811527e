/*
 * Picks the largest unit that is above zero by testing from days down to seconds, and prints it
 * alone or with the next smaller one. Smaller remainders are cut off, not rounded. The tests must
 * keep this order, since each branch relies on the larger units being zero.
 */
#include "game/foundation/text/time_span_extensions.h"

#include <fmt/format.h>

namespace game {
namespace {
const char* Plural(int n, const char* one, const char* many) {
    return n == 1 ? one : many;
}
}  // namespace

std::string TimeSpanExtensions::TimeFormat(TimeSpan span, bool isShort) {
    if (span.TotalDays() >= 1)
        return fmt::format("{}d {}{}", span.Days(), span.Hours(), isShort ? "h" : "hr");
    // Below one day the hours component is the full number of hours. A zero second unit is still
    // printed: "1hr 0min".
    if (span.Hours() > 0)
        return fmt::format("{}{} {}{}", span.Hours(), isShort ? "h" : "hr", span.Minutes(),
                           isShort ? "m" : "min");
    if (span.Minutes() > 0)
        return fmt::format("{}{} {}{}", span.Minutes(), isShort ? "m" : "min", span.Seconds(),
                           isShort ? "s" : "sec");
    return fmt::format("{}{}", span.Seconds(), isShort ? "s" : "sec");
}

std::string TimeSpanExtensions::TimeFormatSingleElement(TimeSpan span) {
    if (span.TotalDays() >= 1)
        return fmt::format("{} {}", span.Days(), Plural(span.Days(), "day", "days"));
    if (span.Hours() > 0)
        return fmt::format("{} {}", span.Hours(), Plural(span.Hours(), "hour", "hours"));
    if (span.Minutes() > 0)
        return fmt::format("{} {}", span.Minutes(), Plural(span.Minutes(), "minute", "minutes"));
    return fmt::format("{} seconds", span.Seconds());
}

std::string TimeSpanExtensions::TimeFormatSingleElementShort(TimeSpan span) {
    if (span.Days() > 0)
        return fmt::format("{}d", span.Days());
    if (span.Hours() > 0)
        return fmt::format("{}h", span.Hours());
    if (span.Minutes() > 0)
        return fmt::format("{}m", span.Minutes());
    if (span.Seconds() > 0)
        return fmt::format("{}s", span.Seconds());
    // Reached by zero, by anything under a second and by negative spans.
    return "0";
}

std::string TimeSpanExtensions::ShortTimeFormatColon(TimeSpan span) {
    // Divides the full count, as Minutes() starts again at 60: one hour gives "60:0".
    return fmt::format("{}:{}", span.TotalMillisecondsWhole() / 60000, span.Seconds());
}

}  // namespace game
