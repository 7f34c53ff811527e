// Finds the game's cameras (main and UI, by tag), keeps the UI camera on the main camera's
// overlay stack, switches virtual cameras and shakes them: timed punches that fade out and
// a continuous shake that runs until stopped.
#pragma once

#include <memory>
#include <optional>

#include "game/foundation/services/base_service.h"
#include "platform/async/routine.h"
#include "platform/core/object.h"
#include "platform/render/camera.h"
#include "platform/render/camera_brain.h"
#include "platform/render/camera_noise.h"
#include "platform/render/noise_profile.h"
#include "platform/render/virtual_camera.h"

namespace game {

class CameraService final : public BaseService<CameraService> {
  public:
    using NoiseProfilePtr = std::shared_ptr<const platform::NoiseProfile>;

    void Initialize() override;

    platform::Camera* UICamera();
    void SetUICamera(platform::Camera* camera) { uiCamera = camera; }
    platform::Camera* MainCamera();
    void SetMainCamera(platform::Camera* camera) { mainCamera = camera; }
    platform::CameraBrain* MainCameraBrain();
    void SetMainCameraBrain(platform::CameraBrain* brain) { mainCameraBrain = brain; }
    platform::VirtualCamera* ActiveVirtualCamera() const { return activeVirtualCamera.Get(); }
    platform::VirtualCamera* CurrentlyShakingCam() const { return currentlyShakingCam.Get(); }

    // The default profile of shakes asked for without one.
    const NoiseProfilePtr& NoiseSettings() const { return noiseSettings; }
    void SetNoiseSettings(NoiseProfilePtr profile) { noiseSettings = std::move(profile); }
    void SetSetUICameraAsOverlay(bool value) { setUICameraAsOverlay = value; }

    // nullptr means the UI camera; appended once.
    void SetOverlayCamera(platform::Camera* camera, bool clearOverlayCameras);
    void SetActiveCamera(platform::VirtualCamera* targetVirtualCamera);
    void CloseActiveCamera();

    // A shake at full strength fading linearly to nothing over `duration` seconds.
    void Punch(float duration, platform::VirtualCamera* cam = nullptr,
               NoiseProfilePtr noise = nullptr);
    void StartShake(platform::VirtualCamera* cam = nullptr, NoiseProfilePtr noise = nullptr);
    void StopShake();
    // Throws std::runtime_error("There is no active shaking cam") when nothing shakes.
    void SetShakeSettings(std::optional<float> amplitudeGain, std::optional<float> frequencyGain);

  private:
    platform::VirtualCamera* ChooseCamera(platform::VirtualCamera* cam);
    static platform::Routine PunchRoutine(platform::Ref<platform::VirtualCamera> cam,
                                          NoiseProfilePtr profile, float duration);

    NoiseProfilePtr noiseSettings = platform::NoiseProfile::Shake();
    bool setUICameraAsOverlay = true;
    platform::Ref<platform::Camera> uiCamera;
    platform::Ref<platform::Camera> mainCamera;
    platform::Ref<platform::VirtualCamera> activeVirtualCamera;
    platform::Ref<platform::VirtualCamera> currentlyShakingCam;
    platform::Ref<platform::CameraNoise> currentShakeChannel;
    platform::Ref<platform::CameraBrain> mainCameraBrain;
};

}  // namespace game
