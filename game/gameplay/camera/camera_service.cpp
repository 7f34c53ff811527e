/*
 * Looks cameras up on demand and holds them through references that read as null once the object
 * is gone, so each lookup can be repeated. Punch and StartShake both pick their target with
 * ChooseCamera and drive that camera's noise channel. A punch runs as a routine with its own
 * state, while the continuous shake lives in currentlyShakingCam and currentShakeChannel, which
 * StartShake sets, SetShakeSettings needs and StopShake clears.
 */
#include "game/gameplay/camera/camera_service.h"

#include <algorithm>
#include <stdexcept>

#include "game/gameplay/camera/camera_tags.h"
#include "platform/async/routines.h"
#include "platform/async/tasks.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

namespace game {

namespace {
// Shared by the log line and the exception, and compared word for word by the tests.
constexpr const char* kNoShakingCam = "There is no active shaking cam";
}

void CameraService::Initialize() {
    if (setUICameraAsOverlay)
        SetOverlayCamera(UICamera(), false);
}

platform::Camera* CameraService::UICamera() {
    if (!uiCamera.Get())
        uiCamera = platform::Camera::FindByTag(CameraTags::kUICamera);
    return uiCamera.Get();
}

platform::Camera* CameraService::MainCamera() {
    if (!mainCamera.Get())
        mainCamera = platform::Camera::FindByTag(CameraTags::kMainCamera, true);
    return mainCamera.Get();
}

platform::CameraBrain* CameraService::MainCameraBrain() {
    if (!mainCameraBrain.Get()) {
        auto* main = MainCamera();
        // Without a main camera the result stays null and is not final: the next call searches
        // again.
        mainCameraBrain =
            main ? main->gameObject()->GetComponent<platform::CameraBrain>() : nullptr;
    }
    return mainCameraBrain.Get();
}

void CameraService::SetOverlayCamera(platform::Camera* camera, bool clearOverlayCameras) {
    if (!camera)
        camera = UICamera();
    auto* main = MainCamera();
    if (!main) {
        platform::Log::Info("CameraService: no main camera yet; the overlay stack is left alone");
        return;
    }
    auto& stack = main->cameraStack();
    // Clearing comes before the null check, so with no UI camera to be found the stack still ends
    // up empty.
    if (clearOverlayCameras)
        stack.clear();
    if (!camera)
        return;
    bool held = std::any_of(
        stack.begin(), stack.end(),
        [camera](const platform::Ref<platform::Camera>& c) { return c.Get() == camera; });
    if (!held)
        stack.emplace_back(camera);
}

void CameraService::SetActiveCamera(platform::VirtualCamera* targetVirtualCamera) {
    if (!targetVirtualCamera)
        return;
    // The old camera goes off before the new one goes on. In the reverse order, choosing the
    // camera that is already active would leave it switched off.
    if (auto* active = activeVirtualCamera.Get())
        active->gameObject()->SetActive(false);
    targetVirtualCamera->gameObject()->SetActive(true);
    activeVirtualCamera = targetVirtualCamera;
}

// The reference is kept, so ActiveVirtualCamera() still returns the closed camera.
void CameraService::CloseActiveCamera() {
    if (auto* active = activeVirtualCamera.Get())
        active->gameObject()->SetActive(false);
}

platform::VirtualCamera* CameraService::ChooseCamera(platform::VirtualCamera* cam) {
    if (cam)
        return cam;
    auto* brain = MainCameraBrain();
    return brain ? brain->ActiveVirtualCamera() : nullptr;
}

void CameraService::Punch(float duration, platform::VirtualCamera* cam, NoiseProfilePtr noise) {
    auto* target = ChooseCamera(cam);
    if (!target)
        return;
    platform::Routines::Start(this, PunchRoutine(target, noise ? noise : noiseSettings, duration));
}

// The camera comes as a Ref and the profile as a shared pointer, both by value, because the
// routine outlives the call that started it.
platform::Routine CameraService::PunchRoutine(platform::Ref<platform::VirtualCamera> cam,
                                              NoiseProfilePtr profile, float duration) {
    auto* camera = cam.Get();
    if (!camera)
        co_return;
    platform::Ref<platform::CameraNoise> channel = camera->GetOrAddNoise();
    channel->SetProfile(profile);
    float timer = 0;
    while (timer < duration) {
        timer += platform::Time::deltaTime();
        // The timer advances before the gain is taken, so the first gain is already below 1: with
        // 0.5 s and a 0.1 s frame it is 0.8. The last pass clamps to exactly 0. A duration of 0
        // skips the loop and goes straight to the reset.
        float g = 1 - std::clamp(duration > 0 ? timer / duration : 1.0f, 0.0f, 1.0f);
        // Read anew on each pass, since the channel may have been destroyed while the routine
        // waited.
        auto* noise = channel.Get();
        if (!noise)
            co_return;
        noise->SetAmplitudeGain(g);
        noise->SetFrequencyGain(g);
        platform::WaitAwaiter frame = platform::Tasks::NextFrame();
        co_await frame;
    }
    if (auto* noise = channel.Get()) {
        noise->SetProfile(nullptr);
        noise->SetAmplitudeGain(1);
        noise->SetFrequencyGain(1);
    }
}

void CameraService::StartShake(platform::VirtualCamera* cam, NoiseProfilePtr noise) {
    // The old shake must end before the references are overwritten, or its camera would keep the
    // profile with nothing left to stop it. The check keeps StopShake from logging when nothing
    // shakes.
    if (currentlyShakingCam.Get())
        StopShake();
    auto* target = ChooseCamera(cam);
    if (!target)
        return;
    currentlyShakingCam = target;
    auto* channel = target->GetOrAddNoise();
    currentShakeChannel = channel;
    channel->SetProfile(noise ? noise : noiseSettings);
    // StopShake leaves the gains as they are, so a reused channel may still carry values from
    // SetShakeSettings.
    channel->SetAmplitudeGain(1);
    channel->SetFrequencyGain(1);
}

void CameraService::StopShake() {
    if (!currentlyShakingCam.Get()) {
        platform::Log::Info(kNoShakingCam);
        return;
    }
    if (auto* channel = currentShakeChannel.Get())
        channel->SetProfile(nullptr);
    currentlyShakingCam = nullptr;
    currentShakeChannel = nullptr;
}

void CameraService::SetShakeSettings(std::optional<float> amplitudeGain,
                                     std::optional<float> frequencyGain) {
    auto* channel = currentShakeChannel.Get();
    // Checked before either gain is touched; an empty optional then leaves its gain unchanged.
    if (!currentlyShakingCam.Get() || !channel)
        throw std::runtime_error(kNoShakingCam);
    if (amplitudeGain)
        channel->SetAmplitudeGain(*amplitudeGain);
    if (frequencyGain)
        channel->SetFrequencyGain(*frequencyGain);
}

}  // namespace game
