/*
 * Runs a real camera, its brain and two virtual cameras through world steps and checks where the
 * camera ends up. `menu` starts live with priority 10 against 5, and the tests step once before
 * changing priorities or noise, so the brain has already taken it. The assertions read the
 * camera's own transform, which carries blend and noise together. `menu` sits at the origin, so in
 * the noise tests the camera's x and y are the noise alone.
 */
#include "platform/render/camera_brain.h"

#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/core/objects.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/render/camera_noise.h"
#include "platform/testing/test_world.h"

namespace platform {
namespace {

// A main camera with a brain and two virtual cameras far apart.
class CameraBrainTest : public testing::WorldTest {
  protected:
    void SetUp() override {
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        // The depth of -15 differs from the virtual cameras' 0, so a brain that copied their z
        // would be noticed.
        go->transform()->SetPosition({0, 0, -15});
        camera = go->AddComponent<Camera>();
        brain = go->AddComponent<CameraBrain>();
        brain->SetDefaultBlend({CameraBlendStyle::EaseInOut, 0.5f});
        menu = MakeVirtual("Menu", {0, 0, 0}, 8, 10);
        play = MakeVirtual("Play", {0, -4, 0}, 6, 5);
    }
    VirtualCamera* MakeVirtual(const char* name, Vector3 pos, float size, int priority) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(pos);
        auto* v = go->AddComponent<VirtualCamera>();
        v->SetOrthographicSize(size);
        v->SetPriority(priority);
        return v;
    }
    Vector3 CamPos() const { return camera->transform()->position(); }

    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
    VirtualCamera* menu = nullptr;
    VirtualCamera* play = nullptr;
};

TEST_F(CameraBrainTest, FollowsAPriorityChangeWithABlend) {
    Step();
    // The first live camera is taken at once, keeping the camera's own depth.
    EXPECT_EQ(brain->ActiveVirtualCamera(), menu);
    EXPECT_NEAR(CamPos().y, 0, 1e-5f);
    EXPECT_NEAR(CamPos().z, -15, 1e-5f);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 8);

    play->SetPriority(20);
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), play);
    EXPECT_TRUE(brain->IsBlending());
    // 0.25 s of the 0.5 s blend comes on top of the step that started it, so the midpoint is met
    // only roughly and the tolerances are wide.
    tw.StepSeconds(0.25);
    // Half way with ease in-out: half the distance, both in place and in size.
    EXPECT_NEAR(CamPos().y, -2, 0.3f);
    EXPECT_NEAR(camera->orthographicSize(), 7, 0.15f);
    EXPECT_GT(CamPos().y, -4);
    // 0.25 s and 0.3 s together pass the 0.5 s blend, so the values must now be the target's own.
    tw.StepSeconds(0.3);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_NEAR(CamPos().y, -4, 1e-4f);
    EXPECT_NEAR(camera->orthographicSize(), 6, 1e-4f);
}

TEST_F(CameraBrainTest, SwitchingOffAndOnPicksTheLiveCamera) {
    Step();
    ASSERT_EQ(brain->ActiveVirtualCamera(), menu);
    // Same priority: the one switched on last wins.
    play->SetPriority(10);
    play->SetEnabled(false);
    play->SetEnabled(true);
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), play);
    // Deactivating the whole object must drop the camera just as disabling the component does.
    play->gameObject()->SetActive(false);
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), menu);
    // `play` is still inactive, so destroying `menu` leaves no candidate and the brain must let go
    // of its old one.
    Destroy(menu->gameObject());
    Step(2);
    EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
    EXPECT_EQ(CameraBrain::FindLiveVirtualCamera(), nullptr);
}

TEST_F(CameraBrainTest, CutSwitchesAtOnce) {
    // The 2 seconds must have no effect with Cut; if they counted, the brain would still be
    // blending after one step.
    brain->SetDefaultBlend({CameraBlendStyle::Cut, 2});
    Step();
    play->SetPriority(99);
    Step();
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_NEAR(CamPos().y, -4, 1e-5f);
}

TEST_F(CameraBrainTest, NoiseShakesByItsGainsAndStopsWithoutAProfile) {
    Step();
    CameraNoise* noise = menu->GetOrAddNoise();
    EXPECT_EQ(menu->GetOrAddNoise(), noise);  // added once
    float maxFull = 0;
    noise->SetProfile(NoiseProfile::Shake());
    for (int i = 0; i < 60; ++i) {
        Step();
        maxFull = std::max(maxFull, std::fabs(CamPos().x) + std::fabs(CamPos().y));
    }
    EXPECT_GT(maxFull, 0.05f);

    noise->SetAmplitudeGain(0.25f);
    float maxQuarter = 0;
    for (int i = 0; i < 60; ++i) {
        Step();
        maxQuarter = std::max(maxQuarter, std::fabs(CamPos().x) + std::fabs(CamPos().y));
    }
    // The bound is half rather than a quarter because the two loops sample different stretches of
    // the noise.
    EXPECT_LT(maxQuarter, maxFull * 0.5f);
    EXPECT_GT(maxQuarter, 0);

    noise->SetAmplitudeGain(0);
    Step();
    EXPECT_NEAR(CamPos().x, 0, 1e-6f);
    // With the gain back at 1, only the missing profile can explain a zero offset.
    noise->SetAmplitudeGain(1);
    noise->SetProfile(nullptr);
    Step();
    EXPECT_NEAR(CamPos().x, 0, 1e-6f);
    EXPECT_NEAR(CamPos().y, 0, 1e-6f);
}

TEST_F(CameraBrainTest, FrequencyGainSpeedsTheNoiseUp) {
    // Count sign changes of the offset over one second at gain 1 and gain 3.
    auto crossings = [&](float gain) {
        CameraNoise* noise = menu->GetOrAddNoise();
        noise->SetProfile(NoiseProfile::Handheld());
        noise->SetFrequencyGain(gain);
        int n = 0;
        float prev = 0;
        for (int i = 0; i < 600; ++i) {
            Step();
            float x = CamPos().x;
            // The first sample has no predecessor, so it only fills `prev`.
            if (i > 0 && (x > 0) != (prev > 0))
                ++n;
            prev = x;
        }
        return n;
    };
    Step();
    int slow = crossings(1), fast = crossings(3);
    // Three times the frequency should give about three times the crossings; asking for more than
    // twice leaves room for chance.
    EXPECT_GT(fast, slow * 2);
}

}  // namespace
}  // namespace platform
