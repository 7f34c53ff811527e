#include "app/runner.h"

#include "platform/core/game_object.h"

namespace app {

std::vector<platform::SceneDef> BuildSceneList() {
    return {
        {"Loading", "Scenes/Loading", [] { platform::GameObject::Create("Boot"); }},
        // The main scene stays loaded for the whole run; the game's services live in it.
        {"Main", "Scenes/Main", [] {}},
    };
}

}  // namespace app
