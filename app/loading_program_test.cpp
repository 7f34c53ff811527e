// Runs the kesto program and looks at its loading screen while the start-up runs.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/program_testing.h"
#include "framework/startup/loading_scene_view.h"
#include "platform/render/color32.h"
#include "platform/render/pixel_image.h"
#include "platform/testing/test_world.h"

namespace app {
namespace {

using namespace app::run;

using framework::LoadingSceneView;
using platform::Color32;

TEST(LoadingProgramTest, ScreenshotWhileTheStepsRunShowsTheBarAndTheStepsLabel) {
    platform::testing::TempDir dir;
    std::string script = dir.File("script.json");
    // The backend SDK takes its time to start: the start-up stays on its second step.
    std::ofstream(script) << R"({"vantix": {"initDelaySeconds": 30}})";
    std::string shot = dir.File("shot.png");
    std::string log = dir.File("run.log");
    ASSERT_EQ(RunProgram({"--headless", "--frames", "60", "--data-dir", dir.path(), "--log-file",
                          log, "--sdk-script", script, "--screenshot", shot}),
              0);

    std::string text = ReadFile(log);
    EXPECT_NE(text.find("Loading Step: vantix_init"), std::string::npos);
    EXPECT_EQ(text.find("Loading Step: vantix_session"), std::string::npos);
    EXPECT_EQ(text.find("Loading scene"), std::string::npos);  // still during the steps

    std::string error;
    auto image = platform::PixelImage::LoadPng(shot, &error);
    ASSERT_TRUE(image) << error;
    ASSERT_EQ(image->width(), 1080);
    ASSERT_EQ(image->height(), 1920);

    const float left = -LoadingSceneView::kBarWidth / 2;
    const float y = LoadingSceneView::kBarY;
    struct Point {
        const char* what;
        float x, y;
        Color32 expected;
    } points[] = {
        // One step of thirteen: the bar is filled to 0.8 / 13, about 6 %. The points sit
        // outside the shine's sweep.
        {"bar fill near its left end", left + 0.02f * LoadingSceneView::kBarWidth, y,
         LoadingSceneView::kBarFill},
        {"bar back past the fill", left + 0.1f * LoadingSceneView::kBarWidth, y,
         LoadingSceneView::kBarBack},
        {"bar back near its right end", left + 0.97f * LoadingSceneView::kBarWidth, y,
         LoadingSceneView::kBarBack},
        {"background above the bar", 0, y + 120, LoadingSceneView::kBackground},
        {"background in a corner", -500, -900, LoadingSceneView::kBackground},
    };
    for (const Point& p : points) {
        Color32 got = AtDesign(*image, p.x, p.y);
        EXPECT_TRUE(Near(got, p.expected, 12))
            << p.what << ": got " << int(got.r) << "," << int(got.g) << "," << int(got.b);
    }

    // The step's label "Vantix": letters in the middle of the label's box, none at its ends.
    auto labelPixels = [&](float x0, float x1) {
        int count = 0;
        const float h = LoadingSceneView::kLabelHeight / 2;
        for (float x = x0; x < x1; x += 1)
            for (float yy = LoadingSceneView::kLabelY - h; yy < LoadingSceneView::kLabelY + h;
                 yy += 1)
                if (Near(AtDesign(*image, x, yy), LoadingSceneView::kLabel, 40))
                    ++count;
        return count;
    };
    EXPECT_GT(labelPixels(-100, 100), 200);
    EXPECT_EQ(labelPixels(-480, -120), 0);  // a short label: not "Loading scene"
    EXPECT_EQ(labelPixels(120, 480), 0);
}

}  // namespace
}  // namespace app
