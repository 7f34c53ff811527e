#include "platform/render/camera.h"

#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/core/objects.h"
#include "platform/core/transform.h"
#include "platform/testing/test_world.h"

namespace platform {
namespace {

struct CameraCase {
    const char* name;
    int screenW, screenH;
    bool orthographic;
    float size;  // orthographic size or field of view
    Vector3 position;
    float rotation;
    Rect viewport;
    Vector3 world;
    Vector3 expectedScreen;
};

class CameraConversionTest : public ::testing::TestWithParam<CameraCase> {
  protected:
    testing::TestWorld tw;
};

TEST_P(CameraConversionTest, WorldToScreenAndBack) {
    const CameraCase& c = GetParam();
    tw.world().App().screenWidth = c.screenW;
    tw.world().App().screenHeight = c.screenH;
    GameObject* go = GameObject::Create("cam");
    go->transform()->SetPosition(c.position);
    go->transform()->SetRotation(c.rotation);
    auto* cam = go->AddComponent<Camera>();
    cam->SetOrthographic(c.orthographic);
    if (c.orthographic)
        cam->SetOrthographicSize(c.size);
    else
        cam->SetFieldOfView(c.size);
    cam->SetRect(c.viewport);

    Vector3 s = cam->WorldToScreenPoint(c.world);
    EXPECT_NEAR(s.x, c.expectedScreen.x, 1e-2f);
    EXPECT_NEAR(s.y, c.expectedScreen.y, 1e-2f);
    EXPECT_NEAR(s.z, c.expectedScreen.z, 1e-4f);

    Vector3 back = cam->ScreenToWorldPoint(s);
    EXPECT_NEAR(back.x, c.world.x, 1e-3f);
    EXPECT_NEAR(back.y, c.world.y, 1e-3f);
    EXPECT_NEAR(back.z, c.world.z, 1e-3f);

    Vector3 vp = cam->WorldToViewportPoint(c.world);
    Vector3 viaViewport = cam->ViewportToScreenPoint(vp);
    EXPECT_NEAR(viaViewport.x, s.x, 1e-3f);
    Vector3 vpBack = cam->ScreenToViewportPoint(s);
    EXPECT_NEAR(vpBack.x, vp.x, 1e-5f);
    EXPECT_NEAR(vpBack.y, vp.y, 1e-5f);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cameras, CameraConversionTest,
    ::testing::Values(
        // Portrait design screen, 100 px a unit: the centre and a point up-right.
        CameraCase{"design_centre", 1080, 1920, true, 9.6f, {0, 0, -10}, 0, {0, 0, 1, 1}, {0, 0, 0}, {540, 960, 10}},
        CameraCase{"design_offset", 1080, 1920, true, 9.6f, {0, 0, -10}, 0, {0, 0, 1, 1}, {2, 3, 0}, {740, 1260, 10}},
        // The window at half size: the same world point lands at half the pixels.
        CameraCase{"window", 540, 960, true, 9.6f, {0, 0, -10}, 0, {0, 0, 1, 1}, {2, 3, 0}, {370, 630, 10}},
        // A gameplay-sized camera moved down, as the zoom to the play view leaves it.
        CameraCase{"gameplay", 1080, 1920, true, 7.00625f, {0, -1.5f, -15}, 0, {0, 0, 1, 1}, {0, -1.5f, 0}, {540, 960, 15}},
        CameraCase{"gameplay_edge", 1080, 1920, true, 7.00625f, {0, -1.5f, -15}, 0, {0, 0, 1, 1}, {0, 5.50625f, 0}, {540, 1920, 15}},
        // Landscape screen: aspect above 1.
        CameraCase{"landscape", 1920, 1080, true, 5, {1, 1, -10}, 0, {0, 0, 1, 1}, {1 + 5 * 1920.0f / 1080, 1, 0}, {1920, 540, 10}},
        // Turned 90 degrees: world +x appears as screen -y... from the camera's view.
        CameraCase{"rotated", 1000, 1000, true, 5, {0, 0, -10}, 90, {0, 0, 1, 1}, {5, 0, 0}, {500, 0, 10}},
        // Half-screen viewport on the right.
        CameraCase{"viewport", 1000, 1000, true, 5, {0, 0, -10}, 0, {0.5f, 0, 0.5f, 1}, {0, 0, 0}, {750, 500, 10}},
        // Perspective: 90 degrees of view, 10 units in front: the top edge is 10 up.
        CameraCase{"perspective", 1000, 1000, false, 90, {0, 0, -10}, 0, {0, 0, 1, 1}, {0, 10, 0}, {500, 1000, 10}}),
    [](const ::testing::TestParamInfo<CameraCase>& info) { return std::string(info.param.name); });
// clang-format on

class CameraLookupTest : public testing::WorldTest {};

TEST_F(CameraLookupTest, MainCameraAndTagsAndAspect) {
    EXPECT_EQ(Camera::main(), nullptr);
    GameObject* a = GameObject::Create("ui");
    a->SetTag("UICamera");
    auto* ui = a->AddComponent<Camera>();
    GameObject* b = GameObject::Create("main1");
    b->SetTag("MainCamera");
    auto* main1 = b->AddComponent<Camera>();
    GameObject* c = GameObject::Create("main2");
    c->SetTag("MainCamera");
    auto* main2 = c->AddComponent<Camera>();

    EXPECT_EQ(Camera::main(), main1);
    EXPECT_EQ(Camera::FindByTag("UICamera"), ui);
    EXPECT_EQ(Camera::FindByTag("MainCamera", true), main2);

    // A switched-off camera is no main camera, but still found by its object's tag.
    main1->SetEnabled(false);
    EXPECT_EQ(Camera::main(), main2);
    EXPECT_EQ(Camera::FindByTag("MainCamera"), main1);
    b->SetActive(false);
    EXPECT_EQ(Camera::FindByTag("MainCamera"), main2);

    world().App().screenWidth = 1080;
    world().App().screenHeight = 1920;
    EXPECT_NEAR(ui->aspect(), 0.5625f, 1e-6f);
    ui->SetAspect(2);
    EXPECT_FLOAT_EQ(ui->aspect(), 2);
    ui->ResetAspect();
    EXPECT_NEAR(ui->aspect(), 0.5625f, 1e-6f);

    Destroy(c);
    Step();
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras().size(), 1u);  // the UI camera
}

}  // namespace
}  // namespace platform
