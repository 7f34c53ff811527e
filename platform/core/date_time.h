// A point of wall-clock time in milliseconds since the Unix epoch, with calendar fields.
// The clock source is the world's wall clock, so tests pin "now" exactly.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

struct DateTime {
    std::int64_t unixMilliseconds = 0;
    int offsetMinutes = 0;  // 0 for UTC values; the local offset for local values

    static DateTime UtcNow();
    static DateTime Now();  // local
    static DateTime FromUnixSeconds(std::int64_t s) { return {s * 1000, 0}; }
    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                              int second = 0, int millisecond = 0);

    std::int64_t UnixSeconds() const { return FloorDiv(unixMilliseconds, 1000); }
    // .NET-style ticks (100 ns since 0001-01-01) of the calendar value shown.
    std::int64_t Ticks() const;
    static DateTime FromTicks(std::int64_t ticks);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    int DayOfWeek() const;  // 0 Sunday .. 6 Saturday
    int DayOfYear() const;
    DateTime Date() const;  // midnight of the same calendar day, same offset

    DateTime AddMilliseconds(std::int64_t ms) const {
        return {unixMilliseconds + ms, offsetMinutes};
    }
    DateTime AddSeconds(double s) const {
        return AddMilliseconds(static_cast<std::int64_t>(s * 1000.0));
    }
    DateTime AddDays(double d) const { return AddSeconds(d * 86400.0); }
    DateTime ToUniversalTime() const { return {unixMilliseconds, 0}; }

    // Seconds from other to this.
    double SecondsSince(const DateTime& other) const {
        return static_cast<double>(unixMilliseconds - other.unixMilliseconds) / 1000.0;
    }
    auto operator<=>(const DateTime& o) const { return unixMilliseconds <=> o.unixMilliseconds; }
    bool operator==(const DateTime& o) const { return unixMilliseconds == o.unixMilliseconds; }

    // "2026-01-31T12:34:56.789Z" (or with the "+hh:mm" offset).
    std::string ToIsoString() const;
    // Parses the ISO form above (offset or "Z" optional, fraction optional).
    static bool TryParseIso(const std::string& text, DateTime& out);

    static std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
        std::int64_t q = a / b;
        return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
    }

  private:
    std::int64_t LocalMillis() const {
        return unixMilliseconds + static_cast<std::int64_t>(offsetMinutes) * 60000;
    }
    void Civil(int& y, int& m, int& d) const;
};

}  // namespace platform
