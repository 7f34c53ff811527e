// The gameplay camera: sized by the screen's aspect for the menu view, zoomed to the play
// view when a run starts, a short zoom jiggle on theme changes and a shake on a fail.
#pragma once

#include "game/gameplay/run/i_camera_handler.h"
#include "platform/core/object.h"
#include "platform/di/deps.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"

namespace game {

class CameraHandler final : public ICameraHandler {
  public:
    using Interfaces = platform::TypeList<ICameraHandler>;

    static constexpr float kMoveSeconds = 0.5f;
    static constexpr float kJiggleScale = 0.92f;
    static constexpr float kMenuScale = 1.25f;

    // The main camera of the world, sized at once.
    CameraHandler();
    explicit CameraHandler(platform::Camera* camera);

    // 11 at aspect 0 down to 3.9 at aspect 1 and wider; a negative aspect counts as 0.
    static float GamePlaySizeFor(float aspect);

    void ChangeToGamePlayCamera() override;
    // The size tween of the zoom, for callers that wait for the play view.
    platform::Tween ChangeToGamePlayCameraTween();
    void Jiggle(float duration);
    void ShakeCamera() override;
    void ShakeCameraWithControl(float amount);
    void SetCameraResolution();

    platform::Camera* Camera() const { return camera.Get(); }
    float TargetGamePlayOrthographicSize() const { return targetGamePlayOrthographicSize; }
    float TargetMainMenuOrthographicSize() const { return targetMainMenuOrthographicSize; }

  private:
    void Shake(float duration, float strength);

    platform::Ref<platform::Camera> camera;
    float targetGamePlayOrthographicSize = 0;
    float targetMainMenuOrthographicSize = 0;
};

}  // namespace game
