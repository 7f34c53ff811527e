// The gameplay camera: its sizes by aspect, the zoom to the play view, the jiggle and the
// shake, and the calls a run makes on start, theme change and fail.
#include <gtest/gtest.h>

#include <string>

#include "game/gameplay/run/run_view.h"
#include "game/gameplay/themes/camera_handler.h"
#include "game/testing/run_fixture.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/testing/test_world.h"

namespace game {
namespace {

// One row of the size table: the aspect given to the camera and the two sizes expected from it.
struct SizeCase {
    const char* name;
    float aspect;
    float gameplay;
    float menu;
};

class CameraSizeTest : public platform::testing::WorldTest,
                       public ::testing::WithParamInterface<SizeCase> {};

// The aspect is set before the handler is made, because the constructor reads it and sizes the
// camera straight away.
TEST_P(CameraSizeTest, SizesTheCameraForTheMenuView) {
    const SizeCase& c = GetParam();
    auto* go = platform::GameObject::Create("Main Camera");
    auto* camera = go->AddComponent<platform::Camera>();
    camera->SetAspect(c.aspect);
    CameraHandler handler(camera);
    EXPECT_NEAR(handler.TargetGamePlayOrthographicSize(), c.gameplay, 1e-4);
    EXPECT_NEAR(handler.TargetMainMenuOrthographicSize(), c.menu, 1e-4);
    EXPECT_NEAR(camera->orthographicSize(), c.menu, 1e-4) << "the menu view at once";
    EXPECT_EQ(go->transform()->localPosition(), platform::Vector3(0, -1.5f, -15));
}

// For 9 by 16 the play size is 11 - 7.1 * 0.5625 = 7.00625 and the menu size 1.25 times that,
// 8.7578125. Aspect 1.2 is capped at 1, so it shares the square's 3.9 and 4.875. The names become
// part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Aspects, CameraSizeTest,
                         ::testing::Values(SizeCase{"Portrait9By16", 0.5625f, 7.00625f, 8.7578125f},
                                           SizeCase{"Square", 1, 3.9f, 4.875f},
                                           SizeCase{"WideCountsAsSquare", 1.2f, 3.9f, 4.875f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CameraHandlerSize, NoWidthOrLessIsTheNarrowestView) {
    EXPECT_EQ(CameraHandler::GamePlaySizeFor(0), 11);
    EXPECT_EQ(CameraHandler::GamePlaySizeFor(-0.5f), 11);
}

// The world holds no camera, so the default constructor finds none. The calls must return without
// using it, and the second of stepping gives a stray tween the chance to run.
TEST(CameraHandlerWithoutCamera, DoesNothing) {
    platform::testing::TestWorld tw;
    CameraHandler handler;
    handler.ChangeToGamePlayCamera();
    handler.Jiggle(0.2f);
    handler.ShakeCamera();
    tw.StepSeconds(1);
    EXPECT_EQ(handler.Camera(), nullptr);
}

// A run whose stage (and camera) exists before its container.
class RunCameraTest : public testing::RunFixture {
  protected:
    // The stage comes first because the handler looks for the main camera when it is constructed;
    // resolved before the stage, it would hold none.
    void SetUp() override {
        world().App().screenWidth = 1080;
        world().App().screenHeight = 1920;
        world().BeginConstruction();
        RunView::BuildStage();
        world().EndConstruction();
        UseLevel({{{testing::Standard(0, 3)}}});
        Build(false);
        camera = platform::Camera::main();
        ASSERT_TRUE(camera);
        cameraHandler = container->Resolve<CameraHandler>();
    }
    platform::Camera* camera = nullptr;
    std::shared_ptr<CameraHandler> cameraHandler;
};

// The zoom lasts 0.5 seconds. At 0.25 the size must lie strictly between the menu's and the play
// view's, and at 0.55 both the size and the height have arrived.
TEST_F(RunCameraTest, StartZoomsToThePlayView) {
    EXPECT_NEAR(camera->orthographicSize(), cameraHandler->TargetMainMenuOrthographicSize(), 1e-4)
        << "the menu view before play";
    Play();
    tw.StepSeconds(0.25);
    const float mid = camera->orthographicSize();
    EXPECT_LT(mid, cameraHandler->TargetMainMenuOrthographicSize());
    EXPECT_GT(mid, cameraHandler->TargetGamePlayOrthographicSize());
    tw.StepSeconds(0.3);
    EXPECT_NEAR(camera->orthographicSize(), cameraHandler->TargetGamePlayOrthographicSize(), 1e-4);
    EXPECT_NEAR(camera->transform()->position().y, -2 * (1 - 0.5625f), 1e-4);
}

// Checks both effects in one run: the zoom must be over before the jiggle, and the jiggle before
// the shake, as each comparison needs a resting camera.
TEST_F(RunCameraTest, AThemeChangeJigglesAndAFailShakes) {
    Play();
    // Longer than the 0.5 second zoom, so the size is at its play value when the jiggle starts.
    tw.StepSeconds(0.6);
    const float size = cameraHandler->TargetGamePlayOrthographicSize();
    bus->Fire(ThemeChangeRequested{});
    bus->Fire(LevelUpEndedSignal{});
    tw.StepSeconds(0.1);
    // The turning point is 0.92 * 7.00625, about 6.446; the tolerance allows for the turn falling
    // between frames. By 0.25 seconds the size is back.
    EXPECT_NEAR(camera->orthographicSize(), 0.92f * size, 0.03f) << "the jiggle's turn";
    tw.StepSeconds(0.15);
    EXPECT_NEAR(camera->orthographicSize(), size, 0.01f);

    // Taken before the fail, as the shake has to end exactly at this position.
    const platform::Vector3 rest = camera->transform()->localPosition();
    handler->PlayerFail();
    tw.StepSeconds(0.1);
    const platform::Vector3 moved = camera->transform()->localPosition();
    EXPECT_NE(moved, rest) << "shaking";
    // The shake's strength is 0.3, so the sideways shift stays within that, plus a little for
    // rounding.
    EXPECT_LE(std::abs(moved.x - rest.x), 0.3f + 1e-4);
    // Brings the total to 0.4 seconds, past the shake's 0.3.
    tw.StepSeconds(0.3);
    EXPECT_EQ(camera->transform()->localPosition(), rest) << "back where it was";
}

}  // namespace
}  // namespace game
