// Runs the kesto program from the loading scene through the main scene to the initial
// scene stacked on it, and looks at what is left on screen.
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
#include "game/foundation/scenes/game_scene_view.h"
#include "platform/render/color32.h"
#include "platform/render/pixel_image.h"
#include "platform/testing/test_world.h"

namespace app {
namespace {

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

// Design (x, y) from the centre is screen (540 + x, 960 + y) headless.
Color32 AtDesign(const platform::PixelImage& image, float x, float y) {
    return image.PixelAtScreen(static_cast<int>(540 + x), static_cast<int>(960 + y));
}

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
        // stacked as the initial scene, is what shows.
        {"placeholder background in a corner", -500, -900,
         game::GameSceneView::kPlaceholderBackground},
        {"placeholder background where the loading bar was", 0, framework::LoadingSceneView::kBarY,
         game::GameSceneView::kPlaceholderBackground},
        {"placeholder mark", 0, 120, game::GameSceneView::kPlaceholderMark},
    };
    for (const Point& p : points) {
        Color32 got = AtDesign(*image, p.x, p.y);
        EXPECT_TRUE(Near(got, p.expected, 12))
            << p.what << ": got " << int(got.r) << "," << int(got.g) << "," << int(got.b);
    }
}

}  // namespace
}  // namespace app
