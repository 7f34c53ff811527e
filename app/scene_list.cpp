#include "app/currency_wallet.h"
#include "app/runner.h"
#include "framework/startup/loading_scene_view.h"
#include "game/foundation/services/service_injection.h"
#include "game/gameplay/game_state/game_state_view.h"
#include "game/gameplay/run/run_view.h"
#include "game/gameplay/targets/targets_view.h"
#include "game/menus/game_menus_view.h"
#include "game/meta/economy/meta_services_view.h"
#include "game/scenes/game_scene_view.h"
#include "game/scenes/main_scene_view.h"
#include "game/scenes/meta_scene_view.h"
#include "platform/core/world.h"
#include "platform/di/project_context.h"

namespace app {
namespace {

// The game services take the config records and the framework facade from the
// application container, built before scene 0.
void BuildMainScene() {
    const game::ServiceDependencies dependencies =
        game::ServiceInjection::Resolve(*platform::ProjectContext::Instance().GetContainer());
    game::MainSceneView::Build(dependencies);
    game::MetaServicesView::Build(dependencies);
    // The target pool outlives every game scene.
    game::TargetsView::BuildPool(dependencies);
    // The run pays keys and gems into the economy's wallets.
    CurrencyWallet::Install();
    game::GameMenusView::BuildMainSceneServices(dependencies);
}

// The game scene's view with the run's stage and controller, then its run services
// (state, levels, difficulty) and its menus. One construction: the scene's context comes
// alive first and injects every object of the scene, the menus included.
void BuildGameScene() {
    platform::World& world = platform::World::Current();
    world.BeginConstruction();
    game::GameSceneView::Build(game::RunView::BuildScene);
    game::GameStateView::Build();
    game::GameMenusView::BuildMenus();
    world.EndConstruction();
}

}  // namespace

// The paths are the ones the settings asset "KestoSettings" refers to; its initial
// scene is the game scene.
std::vector<platform::SceneDef> BuildSceneList() {
    return {
        {"Loading", "Scenes/Loading", [] { framework::LoadingSceneView::Build("Main"); }},
        // The main scene stays loaded for the whole run; the game's services live in it.
        {"Main", "Scenes/Main", BuildMainScene},
        {"Game", "Scenes/Game", BuildGameScene},
        {"Meta", "Scenes/Meta", game::MetaSceneView::Build},
    };
}

}  // namespace app
