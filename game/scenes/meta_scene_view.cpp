/*
 * Creates a single object whose activation handler reports the scene as alive.
 */
#include "game/scenes/meta_scene_view.h"

#include "game/foundation/scenes/scene_activation_handler.h"
#include "platform/core/game_object.h"

namespace game {

void MetaSceneView::Build() {
    platform::GameObject::Create("SceneActivation")->AddComponent<SceneActivationHandler>();
}

}  // namespace game
