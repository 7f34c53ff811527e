/*
 * Listens for fingers from Start until OnDestroy and starts the game at most once, ignoring
 * touches that began over the interface.
 */
#include "game/gameplay/run/run_auto_start.h"

#include "game/foundation/services/kesto.h"
#include "game/gameplay/game_state/game_service.h"
#include "platform/core/world.h"
#include "platform/input/finger.h"
#include "platform/input/input_system.h"

namespace game {

void RunAutoStart::Start() {
    fingerDown_ = platform::InputSystem::Current().OnFingerDown().Connect(
        [this](const platform::Finger& f) { OnFingerDown(f); });
}

void RunAutoStart::OnDestroy() {
    fingerDown_.Disconnect();
}

void RunAutoStart::OnFingerDown(const platform::Finger& finger) {
    if (started_ || finger.StartedOverGui())
        return;
    platform::Ref<GameService> game = Kesto::GetService<GameService>();
    if (!game)
        return;
    // Set only after the service was found, so a tap that comes too early is retried by the next.
    started_ = true;
    game->StartGame();
}

}  // namespace game
