#include "app/runner.h"

#include "framework/startup/loading_scene_view.h"

namespace app {

std::vector<platform::SceneDef> BuildSceneList() {
    return {
        {"Loading", "Scenes/Loading", [] { framework::LoadingSceneView::Build("Main"); }},
        // The main scene stays loaded for the whole run; the game's services live in it.
        {"Main", "Scenes/Main", [] {}},
    };
}

}  // namespace app
