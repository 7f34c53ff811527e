/*
 * Records haptic requests in a per-world service together with the state of the switch at that
 * moment. PlayPreset and Stop append to the list, and Requests and PlayedCount read it back.
 * Without a current world the calls do nothing and the reads give off, empty or zero.
 */
#include "sdk/haptics/haptics.h"

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/core/world_service.h"

namespace sdk {
namespace {

// Kept per world so that every test starts with the switch on and nothing recorded.
struct HapticsState final : platform::WorldService {
    bool enabled = true;
    std::vector<HapticRequest> requests;
};

// Null when no world is current, so callers check it before anything else.
HapticsState* State() {
    auto* world = platform::World::TryCurrent();
    return world ? &world->Service<HapticsState>() : nullptr;
}

// Uses Current rather than TryCurrent, so call it after State has returned non-null, as PlayPreset
// and Stop do.
std::int64_t Frame() {
    return platform::World::Current().Time().frameCount;
}

}  // namespace

std::string_view ToString(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::Selection:
            return "Selection";
        case HapticPreset::Success:
            return "Success";
        case HapticPreset::Warning:
            return "Warning";
        case HapticPreset::Failure:
            return "Failure";
        case HapticPreset::LightImpact:
            return "LightImpact";
        case HapticPreset::MediumImpact:
            return "MediumImpact";
        case HapticPreset::HeavyImpact:
            return "HeavyImpact";
        case HapticPreset::RigidImpact:
            return "RigidImpact";
        case HapticPreset::SoftImpact:
            return "SoftImpact";
    }
    // Reached just for a value outside the enum, such as one made by a cast.
    return "Unknown";
}

void Haptics::SetHapticsEnabled(bool enabled) {
    if (auto* s = State()) {
        s->enabled = enabled;
        platform::Log::Debugf("Haptics: {}", enabled ? "enabled" : "disabled");
    }
}

bool Haptics::IsHapticsEnabled() {
    auto* s = State();
    return s && s->enabled;
}

void Haptics::PlayPreset(HapticPreset preset) {
    auto* s = State();
    if (!s)
        return;
    // The switch is copied into the record, so turning it on or off later does not change what
    // earlier requests say.
    s->requests.push_back({HapticRequest::Kind::Preset, preset, s->enabled, Frame()});
    if (s->enabled)
        platform::Log::Debugf("Haptics: play {}", ToString(preset));
    else
        platform::Log::Debugf("Haptics: {} not played, haptics are off", ToString(preset));
}

void Haptics::Stop() {
    auto* s = State();
    if (!s)
        return;
    // Selection is a mere filler here; PlayedCount tests the kind first, so a stop is not counted
    // as a played Selection.
    s->requests.push_back(
        {HapticRequest::Kind::Stop, HapticPreset::Selection, s->enabled, Frame()});
    platform::Log::Debug("Haptics: stop");
}

const std::vector<HapticRequest>& Haptics::Requests() {
    // Gives the returned reference something lasting to point at when there is no world.
    static const std::vector<HapticRequest> kNone;
    auto* s = State();
    return s ? s->requests : kNone;
}

int Haptics::PlayedCount(HapticPreset preset) {
    int n = 0;
    for (auto& r : Requests())
        if (r.kind == HapticRequest::Kind::Preset && r.preset == preset && r.played)
            ++n;
    return n;
}

void Haptics::ClearRequests() {
    if (auto* s = State())
        s->requests.clear();
}

}  // namespace sdk
