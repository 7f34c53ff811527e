/*
 * Holds the shield flag and its signal in one shared WorldStatic record. Grant sets the flag
 * before it emits, so a listener that asks HasShield already gets true.
 */
#include "game/foundation/player/shield_state.h"

#include "game/foundation/services/world_static.h"

namespace game {
namespace {

struct Shield {
    bool held = false;
    platform::Signal<> granted;
};

Shield& State() {
    return WorldStatic<Shield>::Get();
}

}  // namespace

bool ShieldState::HasShield() {
    // A null record counts as no shield.
    const Shield* s = WorldStatic<Shield>::TryGet();
    return s && s->held;
}

void ShieldState::SetHasShield(bool value) {
    State().held = value;
}

void ShieldState::Grant() {
    Shield& s = State();
    if (s.held)
        return;
    s.held = true;
    s.granted.Emit();
}

platform::Sink<> ShieldState::OnShieldGranted() {
    return State().granted.GetSink();
}

}  // namespace game
