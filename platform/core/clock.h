// Sources of time: a monotonic clock and the wall clock, both replaceable in tests.
#pragma once

#include <cstdint>

namespace platform {

class IMonotonicClock {
  public:
    virtual ~IMonotonicClock() = default;
    virtual std::int64_t NowNanoseconds() const = 0;
};

class IWallClock {
  public:
    virtual ~IWallClock() = default;
    virtual std::int64_t UtcNowMilliseconds() const = 0;  // since the Unix epoch
    virtual int LocalOffsetMinutes() const = 0;           // local time minus UTC
};

class SystemMonotonicClock final : public IMonotonicClock {
  public:
    std::int64_t NowNanoseconds() const override;
};

class SystemWallClock final : public IWallClock {
  public:
    std::int64_t UtcNowMilliseconds() const override;
    int LocalOffsetMinutes() const override;
};

// A clock that moves only when told: tests set it exactly.
class ManualClock final : public IMonotonicClock, public IWallClock {
  public:
    std::int64_t NowNanoseconds() const override { return nanos_; }
    std::int64_t UtcNowMilliseconds() const override { return utcMillis_; }
    int LocalOffsetMinutes() const override { return offsetMinutes_; }

    void SetNanoseconds(std::int64_t n) { nanos_ = n; }
    void AdvanceSeconds(double s) {
        nanos_ += static_cast<std::int64_t>(s * 1e9);
        utcMillis_ += static_cast<std::int64_t>(s * 1e3);
    }
    void SetUtcMilliseconds(std::int64_t ms) { utcMillis_ = ms; }
    void SetLocalOffsetMinutes(int m) { offsetMinutes_ = m; }

  private:
    std::int64_t nanos_ = 0;
    std::int64_t utcMillis_ = 1767225600000;  // 2026-01-01T00:00:00Z
    int offsetMinutes_ = 0;
};

// A millisecond stopwatch over the world's monotonic clock.
class Stopwatch {
  public:
    static Stopwatch StartNew();
    void Start();
    void Stop();
    void Reset();
    void Restart();
    bool IsRunning() const { return running_; }
    std::int64_t ElapsedMilliseconds() const;
    double ElapsedSeconds() const;

  private:
    std::int64_t ElapsedNanos() const;
    std::int64_t startNanos_ = 0;
    std::int64_t accumulated_ = 0;
    bool running_ = false;
};

}  // namespace platform
