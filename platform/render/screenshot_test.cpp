// Headless frames drawn by the software backend, written to PNG and read back: the
// demo scene's colours must be where the scene says they are.
#include <gtest/gtest.h>

#include <filesystem>

#include <fmt/format.h>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/pixel_image.h"
#include "platform/render/render_service.h"
#include "platform/render/sdl_software_backend.h"
#include "platform/render/sprite_renderer.h"
#include "platform/testing/demo_scene.h"
#include "platform/testing/test_world.h"

namespace platform {
namespace {

// Frame size in pixels, used both to build the backend and to name the test case.
struct ScreenSize {
    int width, height;
};

// gtest builds the fixture anew for each size, so a case starts with its own world and folder.
class DemoScreenshotTest : public ::testing::TestWithParam<ScreenSize> {
  protected:
    testing::TestWorld tw;
    testing::TempDir dir;
};

TEST_P(DemoScreenshotTest, ColoursAppearWhereTheSceneDrewThem) {
    auto [w, h] = GetParam();
    std::string error;
    // Held by shared pointer because the test still reads the backend after the service has
    // received it.
    std::shared_ptr<SdlSoftwareBackend> backend = SdlSoftwareBackend::Create(w, h, &error);
    ASSERT_TRUE(backend) << error;
    tw.world().Service<RenderService>().SetBackend(backend);
    DemoScene demo;
    demo.BuildWorld();
    tw.Step(2);

    std::string path = dir.File("demo.png");
    ASSERT_TRUE(backend->SaveScreenshot(path));
    auto image = PixelImage::LoadPng(path, &error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->width(), w);
    EXPECT_EQ(image->height(), h);
    auto failures = demo.Check(*image);
    for (const auto& f : failures)
        ADD_FAILURE() << f;
    // Only failures are reported above, so a scene with no expectations would pass; the floor of 8
    // keeps the test from running empty.
    EXPECT_GE(demo.expectations().size(), 8u);
}

INSTANTIATE_TEST_SUITE_P(Sizes, DemoScreenshotTest,
                         ::testing::Values(ScreenSize{1080, 1920}, ScreenSize{540, 960}),
                         [](const ::testing::TestParamInfo<ScreenSize>& i) {
                             // Gives case names such as 1080x1920; gtest accepts only letters,
                             // digits and underscores in them, and the x keeps to that.
                             return fmt::format("{}x{}", i.param.width, i.param.height);
                         });

// The runner's way: a software display attached to the world, a screenshot at the end.
TEST(DisplayScreenshotTest, SoftwareDisplayWritesTheLastFrame) {
    testing::TestWorld tw;
    testing::TempDir dir;
    std::string error;
    auto display = Display::Create({DisplayMode::Software}, &error);
    ASSERT_TRUE(display) << error;
    // Attach is expected to give the world its full design size before anything is built.
    display->Attach(tw.world());
    EXPECT_EQ(tw.world().App().screenWidth, 1080);
    EXPECT_EQ(tw.world().App().screenHeight, 1920);
    DemoScene demo;
    demo.BuildWorld();
    display->PollEvents(tw.world());
    tw.Step();
    // A path that cannot be written fails with a logged error and leaves nothing behind.
    EXPECT_FALSE(display->SaveScreenshot(dir.File("missing/folder/shot.png")));
    EXPECT_TRUE(tw.LogContains("Screenshot not written", LogLevel::Error));
    std::string path = dir.File("shot.png");
    ASSERT_TRUE(display->SaveScreenshot(path));
    auto image = PixelImage::LoadPng(path);
    ASSERT_TRUE(image);
    EXPECT_TRUE(demo.Check(*image).empty());
    // After one failed and one successful save the folder must hold shot.png alone; a leftover
    // partial file or a created "missing" folder would show up here.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename(), "shot.png");
    display->Detach(tw.world());
    // Detaching must take the backend out of the service, not merely stop drawing to it.
    EXPECT_EQ(tw.world().Service<RenderService>().backend(), nullptr);

    // The null display can be created but has no frame to save: the save returns false and leaves
    // no file that loads.
    auto none = Display::Create({DisplayMode::Null});
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->SaveScreenshot(dir.File("none.png")));
    EXPECT_FALSE(PixelImage::LoadPng(dir.File("none.png")));
}

// What the materials do must reach the pixels: grey-out, tint and the shine band.
TEST(MaterialPixelsTest, GreyTintAndShineShowOnScreen) {
    testing::TestWorld tw;
    // 400 by 200 pixels at 100 a unit shows x from -2 to 2, so squares 1.28 wide centred on -1.3
    // and 1.3 (0.66 to 1.94 on the right) fit without touching.
    tw.world().App().screenWidth = 400;
    tw.world().App().screenHeight = 200;
    std::shared_ptr<SdlSoftwareBackend> backend = SdlSoftwareBackend::Create(400, 200);
    ASSERT_TRUE(backend);
    tw.world().Service<RenderService>().SetBackend(backend);
    GameObject* camGo = GameObject::Create("cam");
    camGo->transform()->SetPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<Camera>();
    cam->SetOrthographicSize(1);  // 100 px a unit
    cam->SetBackgroundColor(Color::Black());
    auto square = [](float x, Color c) {
        GameObject* go = GameObject::Create("sq");
        go->transform()->SetPosition({x, 0, 0});
        go->transform()->SetLocalScale({4, 4, 1});  // 1.28 units
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->SetSprite("square");
        sr->SetColor(c);
        return sr;
    };
    auto* grey = square(-1.3f, {1, 0, 0, 1});
    // Going through material() gives this square its own copy, so the blend value is not written
    // into the shared one.
    grey->material()->SetFloat("_GreyscaleBlend", 1);
    auto* shine = square(1.3f, {0, 0, 0.5f, 1});
    // The shared material has to be set first: setting it replaces the renderer's own copy, and
    // values written to that copy would be lost.
    shine->SetSharedMaterial(Material::DefaultShine());
    shine->material()->SetFloat("_ShineLocation", 0.5f);
    shine->material()->SetFloat("_ShineWidth", 0.2f);
    tw.Step();
    auto image = backend->ReadPixels();
    ASSERT_TRUE(image);
    // Finds the pixel through the camera, so the samples follow the projection instead of fixed
    // coordinates.
    auto at = [&](Vector3 world) {
        Vector3 s = cam->WorldToScreenPoint(world);
        return image->PixelAtScreen(static_cast<int>(s.x), static_cast<int>(s.y));
    };
    Color32 g = at({-1.3f, 0, 0});
    // Full red turned grey by the usual luma weight for red: 255 x 0.299 is about 76, the same in
    // all three channels.
    EXPECT_NEAR(g.r, 76, 6);
    EXPECT_NEAR(g.g, 76, 6);
    EXPECT_NEAR(g.b, 76, 6);
    // The edge sample lies at x = 0.7, which is 0.04 units or 4 pixels inside the square's left
    // side at 0.66 and away from the band in the middle.
    Color32 middle = at({1.3f, 0, 0}), edge = at({1.3f - 0.6f, 0, 0});
    // Blue 0.5 is 127.5 of 255, so about 128 where the shine adds nothing.
    EXPECT_NEAR(edge.b, 128, 6);
    EXPECT_LT(edge.r, 8);
    EXPECT_GT(middle.r, 100);  // white added in the band
    EXPECT_GT(middle.b, edge.b + 60);
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// The window path (SDL's renderer): with the dummy video driver SDL falls back to its
// own software renderer, which is enough to check what reaches the window.
TEST(WindowScreenshotTest, WindowFrameHoldsTheDemoScene) {
    testing::TestWorld tw;
    testing::TempDir dir;
    std::string error;
    auto display = Display::Create({DisplayMode::Window}, &error);
    // A machine that cannot open a window skips the test instead of failing it.
    if (!display)
        GTEST_SKIP() << "no window here: " << error;
    display->Attach(tw.world());
    EXPECT_TRUE(tw.world().App().hasDisplay);
    // Half the 1080 x 1920 design size each way.
    EXPECT_EQ(tw.world().App().screenWidth, 540);
    EXPECT_EQ(tw.world().App().screenHeight, 960);
    DemoScene demo;
    demo.BuildWorld();
    display->PollEvents(tw.world());
    tw.Step(2);
    std::string path = dir.File("window.png");
    ASSERT_TRUE(display->SaveScreenshot(path));
    auto image = PixelImage::LoadPng(path, &error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->width(), 540);
    for (const auto& f : demo.Check(*image))
        ADD_FAILURE() << f;
    display->Detach(tw.world());
}

}  // namespace
}  // namespace platform
