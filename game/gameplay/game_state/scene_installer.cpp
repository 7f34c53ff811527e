/*
 * Sets up signals for a game scene's container: the bus first, if it is missing, then the endless
 * toggle signal.
 */
#include "game/gameplay/game_state/scene_installer.h"

#include "game/gameplay/mode_switch/endless_toggle_signal.h"
#include "platform/di/container.h"
#include "platform/di/signal_bus_installer.h"

namespace game {

void SceneInstaller::InstallBindings(platform::Container& container) {
    platform::SignalBusInstaller::InstallIfMissing(container);
    container.DeclareSignal<EndlessToggleSignal>();
}

}  // namespace game
