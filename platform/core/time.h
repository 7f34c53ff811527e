// Frame time of the current world: scaled and unscaled deltas, time scale, totals.
#pragma once

#include <cstdint>

namespace platform {

struct TimeState {
    float deltaTime = 0;  // scaled
    float unscaledDeltaTime = 0;
    float timeScale = 1;  // 0 stalls scaled time
    double time = 0;      // scaled seconds since start
    double unscaledTime = 0;
    std::int64_t frameCount = 0;  // frames begun
    float maximumDeltaTime = 1.0f / 3.0f;
};

class Time {
  public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static double unscaledTimeAsDouble();
    // Seconds of the monotonic clock since the world started (not frame-bound).
    static double realtimeSinceStartup();
    static std::int64_t frameCount();
};

}  // namespace platform
