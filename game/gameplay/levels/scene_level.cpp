#include "game/gameplay/levels/scene_level.h"

#include "game/foundation/scenes/scene_service.h"
#include "game/foundation/services/kesto.h"
#include "platform/core/log.h"

namespace game {

void SceneLevel::LoadLevel() {
    // Without a scene of its own the level plays in the scene that holds its handler.
    if (scene.empty())
        return;
    platform::Ref<SceneService> scenes = Kesto::GetService<SceneService>();
    if (!scenes) {
        platform::Log::Warningf("SceneLevel {}: no scene service to load its scene", id);
        return;
    }
    scenes->LoadScene(scene, kSceneOrder, true);
}

void SceneLevel::UnloadLevel() {
    if (scene.empty())
        return;
    platform::Ref<SceneService> scenes = Kesto::GetService<SceneService>();
    if (!scenes)
        return;
    scenes->LoadScene("", kSceneOrder, true);
}

}  // namespace game
