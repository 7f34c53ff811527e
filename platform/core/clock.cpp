/*
 * Reads the system's monotonic and wall clocks, and builds a stopwatch on the current world's
 * monotonic clock, so replacing that clock also drives the stopwatch. A running stopwatch keeps a
 * start time, and Stop folds the finished span into a total.
 */
#include "platform/core/clock.h"

#include <chrono>
#include <ctime>

#include "platform/core/world.h"

namespace platform {

std::int64_t SystemMonotonicClock::NowNanoseconds() const {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::int64_t SystemWallClock::UtcNowMilliseconds() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

int SystemWallClock::LocalOffsetMinutes() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is in seconds east of UTC, daylight saving included: 19800 gives 330 minutes.
    return static_cast<int>(local.tm_gmtoff / 60);
}

namespace {
std::int64_t NowNanos() {
    return World::Current().Monotonic().NowNanoseconds();
}
}  // namespace

Stopwatch Stopwatch::StartNew() {
    Stopwatch s;
    s.Start();
    return s;
}

void Stopwatch::Start() {
    // Starting twice keeps the first start time, so no running time is lost.
    if (running_)
        return;
    startNanos_ = NowNanos();
    running_ = true;
}

void Stopwatch::Stop() {
    if (!running_)
        return;
    accumulated_ += NowNanos() - startNanos_;
    running_ = false;
}

void Stopwatch::Reset() {
    accumulated_ = 0;
    running_ = false;
}

void Stopwatch::Restart() {
    Reset();
    Start();
}

std::int64_t Stopwatch::ElapsedNanos() const {
    // Sums the finished spans and the open one, so reading does not need a Stop.
    return accumulated_ + (running_ ? NowNanos() - startNanos_ : 0);
}

std::int64_t Stopwatch::ElapsedMilliseconds() const {
    return ElapsedNanos() / 1000000;
}
double Stopwatch::ElapsedSeconds() const {
    return static_cast<double>(ElapsedNanos()) / 1e9;
}

}  // namespace platform
