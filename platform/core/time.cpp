/*
 * Reads and sets the TimeState of whichever world is current, looked up again on each call.
 */
#include "platform/core/time.h"

#include "platform/core/world.h"

namespace platform {
namespace {
TimeState& T() {
    return World::Current().Time();
}
}  // namespace

float Time::deltaTime() {
    return T().deltaTime;
}
float Time::unscaledDeltaTime() {
    return T().unscaledDeltaTime;
}
float Time::timeScale() {
    return T().timeScale;
}
// Negative scales are stored as 0, so -0.5 becomes 0 while 2 stays 2.
void Time::SetTimeScale(float scale) {
    T().timeScale = scale < 0 ? 0 : scale;
}
float Time::time() {
    return static_cast<float>(T().time);
}
double Time::timeAsDouble() {
    return T().time;
}
float Time::unscaledTime() {
    return static_cast<float>(T().unscaledTime);
}
double Time::unscaledTimeAsDouble() {
    return T().unscaledTime;
}
// Reads the clock at the moment of the call; 1,500,000,000 ns since the start gives 1.5.
double Time::realtimeSinceStartup() {
    World& w = World::Current();
    return static_cast<double>(w.Monotonic().NowNanoseconds() - w.StartNanoseconds()) / 1e9;
}
std::int64_t Time::frameCount() {
    return T().frameCount;
}

}  // namespace platform
