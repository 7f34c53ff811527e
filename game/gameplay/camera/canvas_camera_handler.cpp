/*
 * Runs once in Awake: finds the canvas, gives up quietly if there is none, then assigns its world
 * camera.
 */
#include "game/gameplay/camera/canvas_camera_handler.h"

#include "game/foundation/services/kesto.h"
#include "game/gameplay/camera/camera_service.h"
#include "game/gameplay/camera/camera_tags.h"
#include "platform/core/game_object.h"

namespace game {

void CanvasCameraHandler::Awake() {
    if (!canvas.Get())
        canvas = gameObject()->GetComponent<platform::Canvas>();
    auto* target = canvas.Get();
    if (!target)
        return;
    if (Kesto::HasService<CameraService>()) {
        if (auto service = Kesto::GetService<CameraService>(); service.Get()) {
            // The service's answer stands even when it is null; the tag search below is for when
            // no service is available.
            target->SetWorldCamera(service->UICamera());
            return;
        }
    }
    if (!uiCamera.Get())
        uiCamera = platform::Camera::FindByTag(CameraTags::kUICamera);
    target->SetWorldCamera(uiCamera.Get());
}

}  // namespace game
