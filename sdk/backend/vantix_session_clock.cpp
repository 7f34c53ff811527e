/*
 * Keeps the session time in a service of the current world: a write brings the service into being,
 * while reads and resets just look it up and treat its absence as 0.
 */
#include "sdk/backend/vantix_session_clock.h"

#include "platform/core/world.h"
#include "platform/core/world_service.h"

namespace sdk {
namespace {

struct SessionClockState final : platform::WorldService {
    std::int64_t seconds = 0;
};

}  // namespace

std::int64_t VantixSessionClock::CurrentSessionTime() {
    platform::World* world = platform::World::TryCurrent();
    if (!world)
        return 0;
    const SessionClockState* state = world->FindService<SessionClockState>();
    return state ? state->seconds : 0;
}

void VantixSessionClock::SetCurrentSessionTime(std::int64_t seconds) {
    platform::World* world = platform::World::TryCurrent();
    if (!world)
        return;
    // A negative time is stored as 0, so -5 reads back as 0 and no caller sees a time below zero.
    world->Service<SessionClockState>().seconds = seconds < 0 ? 0 : seconds;
}

void VantixSessionClock::Reset() {
    platform::World* world = platform::World::TryCurrent();
    if (!world)
        return;
    if (SessionClockState* state = world->FindService<SessionClockState>())
        state->seconds = 0;
}

}  // namespace sdk
