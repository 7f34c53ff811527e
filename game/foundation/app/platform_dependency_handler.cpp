/*
 * Sets its object's active state once, in Awake, pairing each platform check with its own tick;
 * with neither ticked the object is deactivated.
 */
#include "game/foundation/app/platform_dependency_handler.h"

#include "game/foundation/app/application_service.h"
#include "platform/core/game_object.h"

namespace game {

bool PlatformDependencyHandler::KeepsObject() const {
    return (ApplicationService::iOS() && isIOS) || (ApplicationService::Android() && isAndroid);
}

void PlatformDependencyHandler::Awake() {
    gameObject()->SetActive(KeepsObject());
}

}  // namespace game
