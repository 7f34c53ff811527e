#include "app/runner.h"

#include "platform/core/game_object.h"

namespace app {

std::vector<platform::SceneDef> BuildSceneList() {
    return {
        {"Loading", "Scenes/Loading", [] { platform::GameObject::Create("Boot"); }},
    };
}

}  // namespace app
