/*
 * Puts together the game scene's run services in one construction batch. The scene context and its
 * installer come first, then a single object that carries the game, level, difficulty, saga and
 * event buffer components. The level setup is handed over while the batch is still open, and the
 * caller gets back the services object.
 */
#include "game/gameplay/game_state/game_state_view.h"

#include "game/gameplay/difficulty/difficulty_service.h"
#include "game/gameplay/game_state/game_service.h"
#include "game/gameplay/game_state/scene_installer.h"
#include "game/gameplay/levels/level_service.h"
#include "game/gameplay/levels/level_setup_view.h"
#include "game/gameplay/mode_switch/event_buffer.h"
#include "game/gameplay/saga/saga_service.h"
#include "platform/core/world.h"
#include "platform/di/scene_context.h"

namespace game {

platform::GameObject* GameStateView::Build(std::shared_ptr<LevelSetup> setup) {
    platform::World& world = platform::World::Current();
    world.BeginConstruction();
    auto* context =
        platform::GameObject::Create("SceneContext")->AddComponent<platform::SceneContext>();
    context->AddInstaller<SceneInstaller>();
    platform::GameObject* go = platform::GameObject::Create(kServicesName);
    go->AddComponent<GameService>();
    // A null setup is replaced by one that LevelSetupView builds; a given one is moved in, not
    // copied.
    go->AddComponent<LevelService>()->SetLevelSetup(setup ? std::move(setup)
                                                          : LevelSetupView::Build());
    go->AddComponent<DifficultyService>();
    go->AddComponent<SagaService>();
    go->AddComponent<EventBuffer>();
    // The current level brings its handler (the run controller) under the level service.
    world.EndConstruction();
    return go;
}

}  // namespace game
