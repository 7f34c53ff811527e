/*
 * Checks the camera helpers against the camera's own projection and against hand-worked angles and
 * canvas offsets. The first two tests use a perspective camera from the fixture, the last an
 * orthographic one. The fixed screen size is what makes the pixel and width figures in the tests
 * hold.
 */
#include "game/foundation/extensions/camera_extensions.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/foundation/extensions/component_extensions.h"
#include "platform/core/objects.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_test_fixture.h"

namespace game {
namespace {

using platform::Camera;
using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

class CameraExtensionsTest : public platform::testing::UiTest {
  protected:
    // The centre pixel is (540, 960) and the aspect ratio is 1080 / 1920 = 0.5625; the tests below
    // build on both.
    void SetUp() override { SetScreen(1080, 1920); }
    // A perspective camera at (1, 2, -10), 60 degrees high, twice as wide as high.
    Camera* Perspective(bool main = false) {
        auto* go = GameObject::Create("camera");
        go->transform()->SetPosition({1, 2, -10});
        // Untagged by default, so that a test can decide whether the scene has a main camera.
        if (main)
            go->SetTag("MainCamera");
        auto* c = go->AddComponent<Camera>();
        c->SetOrthographic(false);
        c->SetFieldOfView(60);
        c->SetAspect(2);
        return c;
    }
};

TEST_F(CameraExtensionsTest, ViewportAnglesAndPlanePoints) {
    Camera* camera = Perspective();
    const float hv = 30 * platform::kDeg2Rad;
    // At aspect 2 the horizontal half-angle is atan(2 * tan 30) = 49.1 degrees, the same relation
    // the code under test uses.
    const float hh = std::atan(2 * std::tan(hv));
    struct Case {
        Vector2 viewport;
        Vector2 angles;
    };
    // The centre and the right, left and top edges: the centre must give no angle and an edge
    // exactly one half-angle, with its sign.
    const Case cases[] = {
        {{0.5f, 0.5f}, {0, 0}},
        {{1, 0.5f}, {hh, 0}},
        {{0, 0.5f}, {-hh, 0}},
        {{0.5f, 1}, {0, hv}},
    };
    for (const auto& c : cases) {
        Vector2 a = CameraExtensions::ViewportPointToAngle(camera, c.viewport);
        EXPECT_NEAR(a.x, c.angles.x, 1e-5) << c.viewport.x << "," << c.viewport.y;
        EXPECT_NEAR(a.y, c.angles.y, 1e-5) << c.viewport.x << "," << c.viewport.y;
        // The point at a depth agrees with the camera's own projection.
        Vector3 onPlane = CameraExtensions::ViewportToWorldPlanePoint(camera, 10, c.viewport);
        Vector3 expected = camera->ViewportToWorldPoint({c.viewport.x, c.viewport.y, 10});
        EXPECT_NEAR(onPlane.x, expected.x, 1e-4);
        EXPECT_NEAR(onPlane.y, expected.y, 1e-4);
        // The camera stands at z = -10 and looks along z, so depth 10 lands on z = 0 for every
        // viewport point.
        EXPECT_NEAR(onPlane.z, 0, 1e-4);
    }
    // The camera is not rotated, so the depth is the difference in z: 5 - (-10) = 15. The x and y
    // offsets play no part.
    EXPECT_FLOAT_EQ(CameraExtensions::CameraToPointDepth(camera, {5, 5, 5}), 15);
    EXPECT_NEAR(CameraExtensions::AngleProportion(30, 2),
                std::atan(2 * std::tan(hv)) * platform::kRad2Deg, 1e-4);
    // With a proportion of 1 the tangent and arctangent cancel out and the angle comes back as it
    // was.
    EXPECT_NEAR(CameraExtensions::AngleProportion(45, 1), 45, 1e-4);
}

TEST_F(CameraExtensionsTest, ScreenPointsReadThroughTheMainCameraOrThisOne) {
    Camera* camera = Perspective();
    // No main camera: this one reads the screen point.
    Vector3 centre = CameraExtensions::ScreenToWorldPlanePoint(camera, 10, {540, 960, 0});
    // The centre of the screen lies on the view axis, so the point keeps the camera's own x and y,
    // 1 and 2.
    EXPECT_NEAR(centre.x, 1, 1e-4);
    EXPECT_NEAR(centre.y, 2, 1e-4);
    // A main camera with half the screen reads the same pixel as its right edge.
    auto* mainGo = GameObject::Create("main");
    mainGo->SetTag("MainCamera");
    // The left half of the screen is 540 pixels wide, so pixel x = 540 reads as viewport x = 1,
    // while y = 960 of 1920 stays at 0.5. Read by the first camera the same pixel would be the
    // centre.
    mainGo->AddComponent<Camera>()->SetRect({0, 0, 0.5f, 1});
    Vector3 edge = CameraExtensions::ScreenToWorldPlanePoint(camera, 10, {540, 960, 0});
    Vector3 expected = CameraExtensions::ViewportToWorldPlanePoint(camera, 10, {1, 0.5f});
    EXPECT_NEAR(edge.x, expected.x, 1e-4);
    EXPECT_NEAR(edge.y, expected.y, 1e-4);

    // From z = -10 the first point is 10 in front of the camera and the second 10 behind it.
    EXPECT_TRUE(CameraExtensions::CanSee(camera, Vector3{1, 2, 0}));
    EXPECT_FALSE(CameraExtensions::CanSee(camera, Vector3{1, 2, -20}));
    EXPECT_FALSE(CameraExtensions::CanSee(nullptr, Vector3{1, 2, 0}));
    // No camera given, with a main camera or without: nothing to place the point by.
    EXPECT_EQ(CameraExtensions::ScreenToWorldPlanePoint(nullptr, 10, {540, 960, 0}), Vector3{});
    platform::Destroy(mainGo);
    // Step lets the world carry out the destruction, so the next call runs without a main camera.
    Step();
    EXPECT_EQ(CameraExtensions::ScreenToWorldPlanePoint(nullptr, 10, {540, 960, 0}), Vector3{});
}

TEST_F(CameraExtensionsTest, WorldPointsLandOnTheCanvas) {
    auto* camGo = GameObject::Create("camera");
    camGo->SetTag("MainCamera");
    camGo->transform()->SetPosition({0, 0, -10});
    // The width follows from the screen: 5 * 0.5625 = 2.8125, which is why that number marks the
    // right edge in the cases.
    auto* camera = camGo->AddComponent<Camera>();  // orthographic, 5 up, 2.8125 across
    platform::Canvas* canvas = MakeCanvas();
    // The layout has to be brought up to date before the canvas size is read, since the expected
    // offsets are fractions of it.
    world().Service<platform::UiSystem>().UpdateLayout(true);
    Vector2 size = canvas->rectTransform()->sizeDelta();

    struct Case {
        Vector3 world;
        Vector2 onCanvas;
    };
    // The view's centre, its upper right corner and the middle of its left edge. Offsets count
    // from the canvas centre, so the corner is half the size on both axes.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0}},
        {{2.8125f, 5, 0}, {size.x / 2, size.y / 2}},
        {{-2.8125f, 0, 0}, {-size.x / 2, 0}},
    };
    for (const auto& c : cases) {
        Vector2 p = ComponentExtensions::WorldToCanvas(canvas, c.world);
        EXPECT_NEAR(p.x, c.onCanvas.x, 1e-2) << c.world.x << "," << c.world.y;
        EXPECT_NEAR(p.y, c.onCanvas.y, 1e-2) << c.world.x << "," << c.world.y;
        // Placed on the canvas plane, the point shows at the same pixel.
        Vector3 placed = CameraExtensions::WorldToScreenSpace(camera, canvas, c.world);
        // The placed point goes through the canvas's projection and the original through the
        // camera's; equal pixels mean that both show at the same spot.
        Vector2 pixel = canvas->WorldToScreenPoint(placed);
        Vector3 seen = camera->WorldToScreenPoint(c.world);
        EXPECT_NEAR(pixel.x, seen.x, 1e-2);
        EXPECT_NEAR(pixel.y, seen.y, 1e-2);
    }
    auto* nested = GameObject::Create("nested", canvas->transform());
    Place(nested, canvas->transform(), {0, 0}, {100, 100});
    auto* inner = nested->AddComponent<platform::Canvas>();
    // Asked through the inner canvas, the right edge must still come out as half the outer
    // canvas's width.
    Vector2 rooted = ComponentExtensions::WorldToRootCanvas(inner, {2.8125f, 5, 0});
    EXPECT_NEAR(rooted.x, size.x / 2, 1e-2);

    platform::Destroy(camGo);
    Step();
    // With a camera (1, 1, 0) would lie off the centre, so zero here comes from the missing
    // camera.
    EXPECT_EQ(ComponentExtensions::WorldToCanvas(canvas, {1, 1, 0}), Vector2());
}

}  // namespace
}  // namespace game
