/*
 * Computes two orthographic sizes from the camera's aspect and animates the camera with tweens.
 * Construction applies the menu size at once, the zoom later moves to the play size, and the
 * jiggle is measured from that same play size. Without a camera the sizes are still computed, but
 * the calls that move it do nothing.
 */
#include "game/gameplay/themes/camera_handler.h"

#include <algorithm>

#include "game/gameplay/camera/camera_tags.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"
#include "platform/ui/tween_shortcuts.h"

namespace game {

CameraHandler::CameraHandler()
    : CameraHandler(platform::Camera::FindByTag(CameraTags::kMainCamera, true)) {}

CameraHandler::CameraHandler(platform::Camera* c) : camera(c) {
    SetCameraResolution();
}

// Falls in a straight line with the aspect: 0.5625 gives 11 - 7.1 * 0.5625 = 7.00625.
float CameraHandler::GamePlaySizeFor(float aspect) {
    if (aspect < 0)
        return 11;
    return 11 - 7.1f * std::min(aspect, 1.0f);
}

void CameraHandler::SetCameraResolution() {
    auto* cam = camera.Get();
    // With no camera the aspect counts as 0, giving targets of 11 and 1.25 * 11 = 13.75.
    float aspect = cam ? cam->aspect() : 0;
    targetGamePlayOrthographicSize = GamePlaySizeFor(aspect);
    targetMainMenuOrthographicSize = kMenuScale * targetGamePlayOrthographicSize;
    if (!cam)
        return;
    cam->SetOrthographicSize(targetMainMenuOrthographicSize);
    cam->transform()->SetLocalPosition({0, -1.5f, -15});
}

void CameraHandler::ChangeToGamePlayCamera() {
    ChangeToGamePlayCameraTween();
}

platform::Tween CameraHandler::ChangeToGamePlayCameraTween() {
    auto* cam = camera.Get();
    if (!cam)
        return {};
    // Runs beside the size tween for the same time, so waiting on the returned one covers both.
    // Aspect 0.5625 ends at y = -2 * 0.4375 = -0.875.
    platform::TweenPositionY(cam->transform(), -2 * (1 - cam->aspect()), kMoveSeconds);
    return platform::TweenOrthographicSize(cam, targetGamePlayOrthographicSize, kMoveSeconds);
}

// `duration` is one leg; the yoyo's second loop returns to the starting size, so the whole jiggle
// takes twice as long.
void CameraHandler::Jiggle(float duration) {
    auto* cam = camera.Get();
    if (!cam)
        return;
    platform::TweenOrthographicSize(cam, kJiggleScale * targetGamePlayOrthographicSize, duration)
        .SetEase(platform::Ease::InOutSine)
        .SetLoops(2, platform::LoopType::Yoyo);
}

void CameraHandler::ShakeCamera() {
    Shake(0.3f, 0.3f);
}

void CameraHandler::ShakeCameraWithControl(float amount) {
    Shake(0.12f, amount);
}

void CameraHandler::Shake(float duration, float strength) {
    if (auto* cam = camera.Get())
        platform::TweenShakePosition(cam->transform(), duration, strength, 25, 90, false, true);
}

}  // namespace game
