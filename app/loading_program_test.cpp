// Runs the kesto program and looks at its loading screen while the start-up runs.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "framework/startup/loading_scene_view.h"
#include "platform/render/color32.h"
#include "platform/render/pixel_image.h"
#include "platform/testing/test_world.h"

namespace app {
namespace {

using framework::LoadingSceneView;
using platform::Color32;

int RunProgram(const std::vector<std::string>& args) {
    pid_t pid = fork();
    if (pid == 0) {
        std::string program = KESTO_PROGRAM;
        std::vector<std::string> copy = args;
        std::vector<char*> argv{program.data()};
        for (auto& a : copy)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    for (int i = 0; i < 600; ++i) {  // at most 60 s
        if (waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return -1;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool Near(Color32 a, Color32 b, int tolerance) {
    return Color32::Distance(Color32(a.r, a.g, a.b), Color32(b.r, b.g, b.b)) <= tolerance;
}

// The design layout is the screen here (1080 x 1920 headless): design (x, y) from the
// centre is screen (540 + x, 960 + y), bottom-left origin.
Color32 AtDesign(const platform::PixelImage& image, float x, float y) {
    return image.PixelAtScreen(static_cast<int>(540 + x), static_cast<int>(960 + y));
}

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
