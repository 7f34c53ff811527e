#include "game/foundation/app/fps_counter.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/core/time.h"

namespace game {

void FPSCounter::Update() {
    if (fpsBuffer.empty() || static_cast<int>(fpsBuffer.size()) != frameRange)
        RebuildBuffer();
    float delta = platform::Time::unscaledDeltaTime();
    // A frame that took no measurable time gives no reading: 1/0 has no frame rate to
    // store, so the buffer keeps what it has.
    if (delta > 0)
        Store(1.0f / delta);
    Measure();
}

void FPSCounter::RebuildBuffer() {
    if (frameRange < 1)
        frameRange = 1;
    fpsBuffer.assign(static_cast<std::size_t>(frameRange), 0);
    fpsBufferIndex = 0;
}

void FPSCounter::Store(float fps) {
    constexpr int kMax = std::numeric_limits<int>::max();
    // A tiny frame time gives a rate that would not fit an int.
    int value = fps >= static_cast<float>(kMax) ? kMax : static_cast<int>(fps);
    fpsBuffer[static_cast<std::size_t>(fpsBufferIndex)] = value;
    if (++fpsBufferIndex >= frameRange)
        fpsBufferIndex = 0;
}

void FPSCounter::Measure() {
    constexpr int kMax = std::numeric_limits<int>::max();
    std::int64_t sum = 0;
    int highest = 0;
    int lowest = kMax;
    for (int value : fpsBuffer) {
        sum += value;
        highest = std::max(highest, value);
        lowest = std::min(lowest, value);
    }
    averageFPS = static_cast<int>(static_cast<double>(sum) / frameRange);
    highestFPS = highest;
    lowestFPS = lowest;
}

}  // namespace game
