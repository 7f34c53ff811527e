/*
 * Turns a count of milliseconds since the Unix epoch into calendar fields and text, and back
 * again. The getters first shift the stored UTC count by the offset, then floor-divide it, so
 * dates before 1970 come out right. Dates pass through a day number, with one helper for each
 * direction. Parsing and building from fields end in the same constructor path, which reads its
 * input as UTC.
 */
#include "platform/core/date_time.h"

#include <cstdio>

#include "platform/core/world.h"

namespace platform {
namespace {

// Days since 1970-01-01 of a proleptic Gregorian date.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // The year is counted from March, so January and February belong to the year before and a leap
    // day falls at the year's end.
    y -= m <= 2;
    // Rounds down for negative years too: y = -1 gives era -1 and year 399 of that era.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // Shifts day 0 from 1 March of year 0 to 1970-01-01. For 1970-01-01: era 4, yoe 369, doy 306,
    // doe 135080, and 584388 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// Inverse of DaysFromCivil, with the same March-based year. Day 0 gives doe 135080, yoe 369, doy
// 306, mp 10, and so 1 January 1970.
void CivilFromDays(std::int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing by 365. Without the last term, day 146096 of an era
    // would land in year 400 instead of 399.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t yy = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // Needs m already set: January and February move back to the next civil year.
    y = static_cast<int>(yy + (m <= 2));
}

constexpr std::int64_t kTicksAtUnixEpoch = 621355968000000000LL;

}  // namespace

DateTime DateTime::UtcNow() {
    return {World::Current().WallClock().UtcNowMilliseconds(), 0};
}

// The stored count stays UTC; the offset only shifts the fields that are shown.
DateTime DateTime::Now() {
    auto& c = World::Current().WallClock();
    return {c.UtcNowMilliseconds(), c.LocalOffsetMinutes()};
}

// Does no range checks. Excess time units carry over, so hour 24 is midnight of the next day.
DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second,
                             int millisecond) {
    std::int64_t days =
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    std::int64_t ms = ((days * 24 + hour) * 60 + minute) * 60000LL + second * 1000LL + millisecond;
    return {ms, 0};
}

// Counts the shifted value, so two equal instants with different offsets give different ticks.
std::int64_t DateTime::Ticks() const {
    return LocalMillis() * 10000 + kTicksAtUnixEpoch;
}

DateTime DateTime::FromTicks(std::int64_t ticks) {
    // Ticks below a millisecond are dropped towards the past. The result has offset 0, whatever
    // offset the ticks came from.
    return {FloorDiv(ticks - kTicksAtUnixEpoch, 10000), 0};
}

void DateTime::Civil(int& y, int& m, int& d) const {
    CivilFromDays(FloorDiv(LocalMillis(), 86400000), y, m, d);
}

int DateTime::Year() const {
    int y, m, d;
    Civil(y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    Civil(y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    Civil(y, m, d);
    return d;
}
int DateTime::Hour() const {
    // Whole hours less the hours of whole days. At -1 ms this is -1 - (-1 * 24) = 23, where plain
    // division would give 0.
    return static_cast<int>(FloorDiv(LocalMillis(), 3600000) -
                            FloorDiv(LocalMillis(), 86400000) * 24);
}
int DateTime::Minute() const {
    return static_cast<int>(FloorDiv(LocalMillis(), 60000) - FloorDiv(LocalMillis(), 3600000) * 60);
}
int DateTime::Second() const {
    return static_cast<int>(FloorDiv(LocalMillis(), 1000) - FloorDiv(LocalMillis(), 60000) * 60);
}
int DateTime::Millisecond() const {
    return static_cast<int>(LocalMillis() - FloorDiv(LocalMillis(), 1000) * 1000);
}
int DateTime::DayOfWeek() const {
    std::int64_t days = FloorDiv(LocalMillis(), 86400000);
    // The added 7 keeps the remainder positive for days before 1970: day -1 gives (-1 + 7 + 4) % 7
    // = 3, a Wednesday.
    return static_cast<int>(((days % 7) + 7 + 4) % 7);  // 1970-01-01 was a Thursday
}
int DateTime::DayOfYear() const {
    int y, m, d;
    Civil(y, m, d);
    return static_cast<int>(DaysFromCivil(y, m, d) - DaysFromCivil(y, 1, 1)) + 1;
}
DateTime DateTime::Date() const {
    // Midnight is found in local time, then moved back to UTC. With offset 120, 23:00Z is already
    // 01:00 of the next day, so the result is 22:00Z.
    std::int64_t localMidnight = FloorDiv(LocalMillis(), 86400000) * 86400000;
    return {localMidnight - static_cast<std::int64_t>(offsetMinutes) * 60000, offsetMinutes};
}

std::string DateTime::ToIsoString() const {
    int y, m, d;
    Civil(y, m, d);
    char buf[48];
    if (offsetMinutes == 0) {
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", y, m, d, Hour(),
                      Minute(), Second(), Millisecond());
    } else {
        // Division keeps the sign, so the magnitude is split and the sign printed apart: -330
        // becomes "-05:30".
        int off = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03d%c%02d:%02d", y, m, d,
                      Hour(), Minute(), Second(), Millisecond(), offsetMinutes < 0 ? '-' : '+',
                      off / 60, off % 60);
    }
    return buf;
}

bool DateTime::TryParseIso(const std::string& text, DateTime& out) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, n = 0;
    // %n stores how many characters were read and does not count as a field, hence 6. On failure
    // out is left untouched.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &y, &mo, &d, &h, &mi, &s, &n) != 6)
        return false;
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 60)
        return false;
    std::size_t i = static_cast<std::size_t>(n);
    int ms = 0;
    if (i < text.size() && text[i] == '.') {
        ++i;
        int digits = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            if (digits < 3)
                ms = ms * 10 + (text[i] - '0');
            ++digits;
            ++i;
        }
        if (digits == 0)
            return false;
        // Scales short fractions to milliseconds: ".5" gives 5, then 500. Digits after the third
        // were read but ignored.
        for (int k = digits; k < 3; ++k)
            ms *= 10;
    }
    int offset = 0;
    if (i < text.size()) {
        // Nothing to do for a closing Z, as offset is already 0. Both forms must end the text
        // exactly.
        if (text[i] == 'Z' && i + 1 == text.size()) {
        } else if ((text[i] == '+' || text[i] == '-') && i + 6 == text.size()) {
            int oh = 0, om = 0;
            if (std::sscanf(text.c_str() + i + 1, "%2d:%2d", &oh, &om) != 2)
                return false;
            offset = (oh * 60 + om) * (text[i] == '-' ? -1 : 1);
        } else {
            return false;
        }
    }
    DateTime local = FromCivil(y, mo, d, h, mi, s, ms);
    // The fields were read as UTC, so the offset is taken off: 12:00+02:00 is stored as 10:00Z.
    out = {local.unixMilliseconds - static_cast<std::int64_t>(offset) * 60000, offset};
    return true;
}

}  // namespace platform
