/*
 * Exercises the camera service in a small simulated world: lookup by tag, the overlay stack, timed
 * punches, the continuous shake and switching of virtual cameras. Most cases share a fixture with
 * a full set of cameras, and the last builds its own world without a main camera. Time moves only
 * when a test steps the world, so the state between two frames can be checked.
 */
#include "game/gameplay/camera/camera_service.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "game/gameplay/camera/camera_tags.h"
#include "game/gameplay/camera/canvas_camera_handler.h"
#include "platform/core/game_object.h"
#include "platform/core/objects.h"
#include "platform/testing/test_world.h"
#include "platform/ui/canvas.h"

namespace game {
namespace {

using platform::Camera;
using platform::CameraNoise;
using platform::GameObject;
using platform::NoiseProfile;
using platform::VirtualCamera;

// A main camera with a brain, a UI camera and two virtual cameras, the first one live.
class CameraServiceTest : public platform::testing::WorldTest {
  protected:
    // The tests that name no camera rely on the brain choosing `first`, which gets priority 20
    // while `second` keeps its default.
    void SetUp() override {
        world().BeginConstruction();
        auto* mainGo = GameObject::Create("Main Camera");
        mainGo->SetTag(CameraTags::kMainCamera);
        main = mainGo->AddComponent<Camera>();
        mainGo->AddComponent<platform::CameraBrain>();
        auto* uiGo = GameObject::Create("UI Camera");
        uiGo->SetTag(CameraTags::kUICamera);
        ui = uiGo->AddComponent<Camera>();
        ui->SetRenderType(platform::CameraRenderType::Overlay);
        first = GameObject::Create("Play Cam")->AddComponent<VirtualCamera>();
        first->SetPriority(20);
        second = GameObject::Create("Menu Cam")->AddComponent<VirtualCamera>();
        service = GameObject::Create("Services")->AddComponent<CameraService>();
        world().EndConstruction();
        Step();
    }

    Camera* main = nullptr;
    Camera* ui = nullptr;
    VirtualCamera* first = nullptr;
    VirtualCamera* second = nullptr;
    CameraService* service = nullptr;
};

TEST_F(CameraServiceTest, FindsTheCamerasByTagAndPutsTheUICameraOverTheMainOnce) {
    EXPECT_EQ(service->MainCamera(), main);
    EXPECT_EQ(service->UICamera(), ui);
    EXPECT_EQ(service->MainCameraBrain(),
              main->gameObject()->GetComponent<platform::CameraBrain>());
    service->SetOverlayCamera(ui, false);
    // A null camera stands for the UI camera, which the stack already holds, so the size stays 1.
    // The later call with `true` empties the stack and adds the camera again, which gives 1 once
    // more.
    service->SetOverlayCamera(nullptr, false);
    ASSERT_EQ(main->cameraStack().size(), 1u);
    EXPECT_EQ(main->cameraStack()[0].Get(), ui);
    service->SetOverlayCamera(ui, true);
    EXPECT_EQ(main->cameraStack().size(), 1u);
}

TEST_F(CameraServiceTest, ADestroyedCameraIsLookedUpAgain) {
    // This first call fills the cache, so the last check proves that the service drops a dead
    // reference. The replacement has another name but the same tag, which is what the search goes
    // by.
    ASSERT_EQ(service->UICamera(), ui);
    platform::DestroyImmediate(ui->gameObject());
    auto* uiGo = GameObject::Create("UI Camera 2");
    uiGo->SetTag(CameraTags::kUICamera);
    auto* replacement = uiGo->AddComponent<Camera>();
    EXPECT_EQ(service->UICamera(), replacement);
}

TEST_F(CameraServiceTest, PunchShakesTheLiveCameraAndFadesOutToNeutral) {
    ASSERT_EQ(service->MainCameraBrain()->ActiveVirtualCamera(), first);
    service->Punch(0.5f);
    // The channel is there without a step because the routine runs up to its first wait inside
    // Punch.
    CameraNoise* noise = first->noise();
    ASSERT_NE(noise, nullptr);
    EXPECT_EQ(noise->profile(), service->NoiseSettings());
    float previous = noise->amplitudeGain();
    // One frame is already taken off the gain: 1 - dt / 0.5 stays above 0.9 for frames shorter
    // than 0.05 s.
    EXPECT_GT(previous, 0.9f);
    for (int frame = 0; frame < 20; ++frame) {
        Step();
        EXPECT_LE(noise->amplitudeGain(), previous);
        EXPECT_FLOAT_EQ(noise->frequencyGain(), noise->amplitudeGain());
        previous = noise->amplitudeGain();
    }
    // A gain under 0.5 means that more than 0.25 s of the 0.5 s have passed, so another 0.4 s
    // surely reaches the end and the reset.
    EXPECT_LT(previous, 0.5f);
    tw.StepSeconds(0.4);
    EXPECT_EQ(noise->profile(), nullptr);
    EXPECT_FLOAT_EQ(noise->amplitudeGain(), 1);
    EXPECT_FLOAT_EQ(noise->frequencyGain(), 1);
    // Noise channels are added on demand, so a camera that was never shaken has none.
    EXPECT_EQ(second->noise(), nullptr);
}

TEST_F(CameraServiceTest, PunchUsesTheGivenCameraAndProfile) {
    auto handheld = NoiseProfile::Handheld();
    service->Punch(1, second, handheld);
    ASSERT_NE(second->noise(), nullptr);
    EXPECT_EQ(second->noise()->profile(), handheld);
    EXPECT_EQ(first->noise(), nullptr);
}

TEST_F(CameraServiceTest, StartShakeStopsThePreviousShakeAndStopShakeClearsIt) {
    service->StartShake();
    ASSERT_NE(first->noise(), nullptr);
    EXPECT_EQ(first->noise()->profile(), service->NoiseSettings());
    // Only the amplitude is given, so the frequency gain must stay at the 1 set by StartShake.
    service->SetShakeSettings(0.25f, std::nullopt);
    EXPECT_FLOAT_EQ(first->noise()->amplitudeGain(), 0.25f);
    EXPECT_FLOAT_EQ(first->noise()->frequencyGain(), 1);

    // Starting on `second` has to take the profile off `first`, or both would shake.
    service->StartShake(second);
    EXPECT_EQ(first->noise()->profile(), nullptr);
    EXPECT_EQ(service->CurrentlyShakingCam(), second);
    EXPECT_FLOAT_EQ(second->noise()->amplitudeGain(), 1);

    service->StopShake();
    EXPECT_EQ(second->noise()->profile(), nullptr);
    EXPECT_EQ(service->CurrentlyShakingCam(), nullptr);
    // The message is for a stop with nothing to stop; neither the switch to `second` nor the
    // single StopShake may log it.
    EXPECT_FALSE(tw.LogContains("There is no active shaking cam"));
}

TEST_F(CameraServiceTest, WithoutAShakeStopLogsAndSettingsThrow) {
    service->StopShake();
    EXPECT_TRUE(tw.LogContains("There is no active shaking cam"));
    // Caught by hand rather than with EXPECT_THROW so that the message can be compared too.
    try {
        service->SetShakeSettings(1, 1);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "There is no active shaking cam");
    }
}

TEST_F(CameraServiceTest, SetActiveCameraSwitchesAndNoneChangesNothing) {
    // The service has no active camera on record yet, so this call switches nothing off; the next
    // one turns `second` off.
    service->SetActiveCamera(second);
    EXPECT_EQ(service->ActiveVirtualCamera(), second);
    service->SetActiveCamera(first);
    EXPECT_FALSE(second->gameObject()->activeSelf());
    EXPECT_TRUE(first->gameObject()->activeSelf());
    service->SetActiveCamera(nullptr);
    EXPECT_EQ(service->ActiveVirtualCamera(), first);
    EXPECT_TRUE(first->gameObject()->activeSelf());
    service->CloseActiveCamera();
    EXPECT_FALSE(first->gameObject()->activeSelf());
    // Closing hides the camera but does not forget it.
    EXPECT_EQ(service->ActiveVirtualCamera(), first);
}

TEST_F(CameraServiceTest, CanvasTakesTheServicesUICamera) {
    auto* go = GameObject::Create("Canvas");
    auto* canvas = go->AddComponent<platform::Canvas>();
    // The canvas has to be added first, because the handler looks for it in Awake. The check
    // follows without a step, so it also shows that Awake runs as the component is added.
    go->AddComponent<CanvasCameraHandler>();
    EXPECT_EQ(canvas->worldCamera(), ui);
}

// A virtual camera exists here, but without a brain there is no way to choose it, so both shakes
// return before adding a noise channel.
TEST(CameraServiceNoMain, NoMainCameraMeansNoBrainAndNoShake) {
    platform::testing::TestWorld tw;
    auto* vcam = GameObject::Create("Cam")->AddComponent<VirtualCamera>();
    auto* service = GameObject::Create("Services")->AddComponent<CameraService>();
    tw.Step();
    EXPECT_EQ(service->MainCamera(), nullptr);
    EXPECT_EQ(service->MainCameraBrain(), nullptr);
    service->Punch(0.5f);
    service->StartShake();
    EXPECT_EQ(vcam->noise(), nullptr);
    EXPECT_EQ(service->CurrentlyShakingCam(), nullptr);
}

}  // namespace
}  // namespace game
