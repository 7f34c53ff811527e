/*
 * Plays each confetti system that is still set as the menu starts to appear; the appear coroutine
 * then waits out kReloadDelay and requests the game scene, or does nothing without a scene
 * service.
 */
#include "game/menus/won/game_won_menu.h"

#include "game/foundation/scenes/scene_service.h"
#include "game/foundation/services/kesto.h"
#include "platform/async/tasks.h"

namespace game {

void GameWonMenu::PreAppear() {
    BaseMenu::PreAppear();
    for (const auto& confetti : conffeties)
        if (platform::ParticleSystem* particles = confetti.Get())
            particles->Play();
}

platform::Routine GameWonMenu::CRAppearProgress() {
    platform::WaitAwaiter wait = platform::Tasks::Delay(kReloadDelay);
    co_await wait;
    if (platform::Ref<SceneService> scenes = Kesto::GetService<SceneService>())
        scenes->LoadGameScene(true);
}

}  // namespace game
