/*
 * Tells the scene service, if there is one, that the scene holding this component has come alive.
 */
#include "game/foundation/scenes/scene_activation_handler.h"

#include "game/foundation/scenes/scene_service.h"
#include "game/foundation/services/kesto.h"

namespace game {

void SceneActivationHandler::Awake() {
    if (platform::Ref<SceneService> service = Kesto::GetService<SceneService>())
        service->SetIsSceneActivated(true);
}

}  // namespace game
