// Headless frames of the demo with its UI, drawn by the software backend, written to PNG
// and read back: the UI's colours must be where its elements are.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "platform/core/game_object.h"
#include "platform/render/font_library.h"
#include "platform/render/pixel_image.h"
#include "platform/render/render_service.h"
#include "platform/render/sdl_software_backend.h"
#include "platform/testing/demo_scene.h"
#include "platform/testing/test_world.h"
#include "platform/testing/ui_demo.h"
#include "platform/ui/event_system.h"

namespace platform {
namespace {

struct ScreenSize {
    int width, height;
};

// Each screen size gets its own world and temporary folder, so the runs share neither scene nor
// picture file.
class UiScreenshotTest : public ::testing::TestWithParam<ScreenSize> {
  protected:
    testing::TestWorld tw;
    testing::TempDir dir;
};

TEST_P(UiScreenshotTest, TextBarAndButtonShowWhereTheyAre) {
    auto [w, h] = GetParam();
    std::string error;
    std::shared_ptr<SdlSoftwareBackend> backend = SdlSoftwareBackend::Create(w, h, &error);
    ASSERT_TRUE(backend) << error;
    // The test keeps its own pointer to the backend, since the picture is saved from the very
    // surface the render service draws to.
    tw.world().Service<RenderService>().SetBackend(backend);
    DemoScene demo;
    demo.BuildWorld();
    // Counted between building the world and adding the UI, so that the subtraction below leaves
    // only the UI's expectations.
    std::size_t worldChecks = demo.expectations().size();
    UiDemo::AddTo(demo);
    tw.Step(2);

    std::string path = dir.File("ui.png");
    ASSERT_TRUE(backend->SaveScreenshot(path));
    auto image = PixelImage::LoadPng(path, &error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->width(), w);
    EXPECT_EQ(image->height(), h);
    // Each failed expectation is reported on its own, so one run shows all the mismatches.
    for (const auto& f : demo.Check(*image))
        ADD_FAILURE() << f;
    std::size_t uiChecks = demo.expectations().size() - worldChecks;
    // Guards against passing with nothing checked: at least seven UI expectations with a font,
    // four without.
    EXPECT_GE(uiChecks, FontLibrary::Shared().IsAvailable() ? 7u : 4u);

    // The button drawn there is what a tap there hits.
    GameObject* hit = tw.world().Service<EventSystem>().RaycastTop(
        {static_cast<float>(w) / 2, static_cast<float>(h) * 200 / 1920});
    // The tap is at half the width and 200/1920 of the height, which is (270, 100) at 540 by 960.
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->name(), "Button");
}

INSTANTIATE_TEST_SUITE_P(Sizes, UiScreenshotTest,
                         ::testing::Values(ScreenSize{1080, 1920}, ScreenSize{540, 960}),
                         [](const ::testing::TestParamInfo<ScreenSize>& i) {
                             // Gives test names such as 540x960, using only characters gtest
                             // accepts.
                             return fmt::format("{}x{}", i.param.width, i.param.height);
                         });

}  // namespace
}  // namespace platform
