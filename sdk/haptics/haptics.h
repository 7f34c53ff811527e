// The device's haptic engine, stood in: a global switch, preset patterns and stop.
// Nothing vibrates here; every request is logged at debug level and recorded per world
// so tests can read what the game would have felt.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace sdk {

enum class HapticPreset {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
};

std::string_view ToString(HapticPreset preset);

struct HapticRequest {
    enum class Kind { Preset, Stop };
    Kind kind = Kind::Preset;
    HapticPreset preset = HapticPreset::Selection;  // for Kind::Preset
    bool played = false;                            // false: the switch was off
    std::int64_t frame = 0;                         // the frame it was asked in
};

class Haptics {
  public:
    // The global switch (on by default); while off, presets are recorded but not played.
    static void SetHapticsEnabled(bool enabled);
    static bool IsHapticsEnabled();

    static void PlayPreset(HapticPreset preset);
    // Ends whatever pattern is playing.
    static void Stop();

    // Test support: the requests of the current world, oldest first.
    static const std::vector<HapticRequest>& Requests();
    static int PlayedCount(HapticPreset preset);
    static void ClearRequests();
};

}  // namespace sdk
