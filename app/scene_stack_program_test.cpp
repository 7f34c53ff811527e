// Runs the kesto program from the loading scene through the main scene to the initial
// scene stacked on it (the run, waiting for its first tap), and looks at what is left on
// screen.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/program_testing.h"
#include "framework/startup/loading_scene_view.h"
#include "game/ui/hud/ui_palette.h"
#include "platform/render/color32.h"
#include "platform/render/pixel_image.h"
#include "platform/testing/test_world.h"

namespace app {
namespace {

using namespace app::run;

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
        // stacked as the initial scene, shows its home menu.
        {"home background in a corner", -500, -900, game::ui_palette::kScreen},
        {"home background where the loading bar was", -450, framework::LoadingSceneView::kBarY,
         game::ui_palette::kScreen},
        // Left of the label, which in level mode reads "Level 1".
        {"play button", -230, -200, game::ui_palette::kPlay},
    };
    for (const Point& p : points) {
        Color32 got = AtDesign(*image, p.x, p.y);
        EXPECT_TRUE(Near(got, p.expected, 12))
            << p.what << ": got " << int(got.r) << "," << int(got.g) << "," << int(got.b);
    }
}

}  // namespace
}  // namespace app
