// Runs the kesto program from the loading scene through the main scene to the initial
// scene stacked on it (the run, waiting for its first tap), and looks at what is left on
// screen.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/program_testing.h"
#include "game/gameplay/run/run_palette.h"
#include "game/gameplay/run/run_view.h"
#include "game/gameplay/targets/targets_view.h"
#include "platform/render/color32.h"
#include "platform/render/pixel_image.h"
#include "platform/testing/test_world.h"

namespace app {
namespace {

using namespace app::run;

// The world camera shows 10 units over the 1920 design height.
constexpr float kPixelsPerUnitOnScreen = 192;

using platform::Color32;

TEST(SceneStackProgramTest, TheInitialSceneIsUpOverTheMainSceneOnceTheLoadingSceneHasGone) {
    platform::testing::TempDir dir;
    std::string log = dir.File("run.log");
    std::string shot = dir.File("shot.png");
    ASSERT_EQ(RunProgram({"--headless", "--frames", "600", "--data-dir", dir.path(), "--log-file",
                          log, "--screenshot", shot}),
              0);

    std::string text = ReadFile(log);
    std::size_t loadingMain = text.find("[Kesto/LoadingSceneHandler]: Loading scene");
    ASSERT_NE(loadingMain, std::string::npos);
    EXPECT_NE(text.find("[Kesto/LoadingSceneHandler]: Done", loadingMain), std::string::npos);
    EXPECT_EQ(text.find("is not a valid scene!"), std::string::npos);
    EXPECT_EQ(text.find("[error]"), std::string::npos) << text;

    std::string error;
    auto image = platform::PixelImage::LoadPng(shot, &error);
    ASSERT_TRUE(image) << error;
    struct Point {
        const char* what;
        float x, y;
        Color32 expected;
    } points[] = {
        // The loading scene's screen and the loading panel are gone; the game scene,
        // stacked as the initial scene, shows the run waiting for its first tap.
        {"stage background in a corner", -500, -900,
         Color32::FromColor(game::RunPalette::kBackgroundBottom)},
        {"the ring below its centre, where the loading bar was", 0,
         (-game::TargetsView::kRingMiddle - game::RunView::kCameraY) * kPixelsPerUnitOnScreen,
         Color32::FromColor(game::RunPalette::kRing)},
        {"the play icon at the ring's centre", -70,
         -game::RunView::kCameraY * kPixelsPerUnitOnScreen,
         Color32::FromColor(game::RunPalette::kPlayer)},
    };
    for (const Point& p : points) {
        Color32 got = AtDesign(*image, p.x, p.y);
        EXPECT_TRUE(Near(got, p.expected, 12))
            << p.what << ": got " << int(got.r) << "," << int(got.g) << "," << int(got.b);
    }
}

}  // namespace
}  // namespace app
