/*
 * Computes camera noise as sums of sine waves, a pure function of time with no stored state. The
 * same time and gains therefore give the same offset. The two stock profiles are built once and
 * shared as const.
 */
#include "platform/render/noise_profile.h"

#include <cmath>

namespace platform {
namespace {
// An empty list gives 0. Phases make the start non-zero: Shake's x at t = 0 is 0.05 * sin(1.3),
// about 0.048. The frequency gain multiplies the whole elapsed time, so changing it midway makes
// the offset jump, while the amplitude gain only scales it.
float Sum(const std::vector<NoiseWave>& waves, double t, float amplitudeGain, float frequencyGain) {
    double v = 0;
    for (const auto& w : waves)
        v += w.amplitude * std::sin(2 * kPi * w.frequency * frequencyGain * t + w.phase);
    return static_cast<float>(v * amplitudeGain);
}
}  // namespace

Vector3 NoiseProfile::PositionOffset(double t, float amplitudeGain, float frequencyGain) const {
    return {Sum(x, t, amplitudeGain, frequencyGain), Sum(y, t, amplitudeGain, frequencyGain), 0};
}

float NoiseProfile::RotationOffset(double t, float amplitudeGain, float frequencyGain) const {
    return Sum(rotation, t, amplitudeGain, frequencyGain);
}

// Incommensurate frequencies and fixed phases: irregular to the eye, yet the same on
// every run.
std::shared_ptr<const NoiseProfile> NoiseProfile::Shake() {
    static const auto p = [] {
        auto n = std::make_shared<NoiseProfile>();
        n->name = "Shake";
        // Each wave is frequency, amplitude, phase. At gain 1 the x offset stays within 0.12 +
        // 0.05 = 0.17 units.
        n->x = {{11.3f, 0.12f, 0.0f}, {23.7f, 0.05f, 1.3f}};
        n->y = {{13.1f, 0.12f, 2.1f}, {27.9f, 0.05f, 0.4f}};
        n->rotation = {{9.7f, 1.2f, 0.7f}};
        return n;
    }();
    return p;
}

std::shared_ptr<const NoiseProfile> NoiseProfile::Handheld() {
    static const auto p = [] {
        auto n = std::make_shared<NoiseProfile>();
        n->name = "Handheld";
        // The slowest of these x waves takes about 3.2 seconds per cycle (1 / 0.31), and the two
        // together stay within 0.07 units.
        n->x = {{0.31f, 0.05f, 0.0f}, {0.87f, 0.02f, 1.9f}};
        n->y = {{0.43f, 0.05f, 1.1f}, {1.13f, 0.02f, 0.3f}};
        n->rotation = {{0.27f, 0.4f, 2.4f}};
        return n;
    }();
    return p;
}

}  // namespace platform
