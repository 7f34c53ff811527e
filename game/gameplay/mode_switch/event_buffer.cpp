#include "game/gameplay/mode_switch/event_buffer.h"

#include "game/gameplay/mode_switch/theme_set_requested.h"
#include "platform/di/container.h"
#include "platform/di/signal_bus.h"

namespace game {

void EventBuffer::Inject(platform::Container& container) {
    signalBus = container.TryResolve<platform::SignalBus>();
}

void EventBuffer::OnToggleChange(bool isEndless) {
    // The run's installer declares the signal; a scene without a run has no listener.
    if (signalBus)
        signalBus->TryFire(ThemeSetRequested{isEndless});
}

}  // namespace game
