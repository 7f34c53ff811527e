// A signed length of time in whole milliseconds, with the day, hour, minute and second
// components of a clock reading (each carrying the sign of the span).
#pragma once

#include <compare>
#include <cstdint>

namespace game {

// Holds a single count of milliseconds; components and totals are computed from it on each call,
// so they cannot disagree.
class TimeSpan {
  public:
    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t milliseconds) : ms_(milliseconds) {}
    // Three numbers start with hours, four or five with days, and a single integer is
    // milliseconds.
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : TimeSpan(0, hours, minutes, seconds) {}
    // Widening days first makes the whole sum 64-bit; 30 days are already 2,592,000,000 ms, too
    // many for 32 bits. Parts may exceed their unit: 90 minutes become 1 hour 30.
    constexpr TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0)
        : ms_((((static_cast<std::int64_t>(days) * 24 + hours) * 60 + minutes) * 60 + seconds) *
                  1000 +
              milliseconds) {}

    // Rounded to the millisecond. Not-a-number gives zero; spans beyond the range saturate.
    static TimeSpan FromMilliseconds(double ms);
    // These only scale; rounding, saturation and not-a-number are handled in FromMilliseconds.
    static TimeSpan FromSeconds(double s) { return FromMilliseconds(s * 1000.0); }
    static TimeSpan FromMinutes(double m) { return FromMilliseconds(m * 60000.0); }
    static TimeSpan FromHours(double h) { return FromMilliseconds(h * 3600000.0); }
    static TimeSpan FromDays(double d) { return FromMilliseconds(d * 86400000.0); }
    static constexpr TimeSpan Zero() { return TimeSpan(); }

    constexpr std::int64_t TotalMillisecondsWhole() const { return ms_; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ms_); }
    constexpr double TotalSeconds() const { return static_cast<double>(ms_) / 1000.0; }
    constexpr double TotalMinutes() const { return static_cast<double>(ms_) / 60000.0; }
    constexpr double TotalHours() const { return static_cast<double>(ms_) / 3600000.0; }
    constexpr double TotalDays() const { return static_cast<double>(ms_) / 86400000.0; }

    // Integer division and remainder cut toward zero, so -90,000 ms gives -1 minute and -30
    // seconds. For 26 hours Days is 1 and Hours is 2.
    constexpr int Days() const { return static_cast<int>(ms_ / 86400000); }
    constexpr int Hours() const { return static_cast<int>(ms_ / 3600000 % 24); }
    constexpr int Minutes() const { return static_cast<int>(ms_ / 60000 % 60); }
    constexpr int Seconds() const { return static_cast<int>(ms_ / 1000 % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ms_ % 1000); }

    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ms_ + o.ms_); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ms_ - o.ms_); }
    constexpr TimeSpan operator-() const { return TimeSpan(-ms_); }
    // Also supplies equality. Only the count matters, so 60 minutes equal 1 hour.
    constexpr auto operator<=>(const TimeSpan&) const = default;

  private:
    std::int64_t ms_ = 0;
};

}  // namespace game
