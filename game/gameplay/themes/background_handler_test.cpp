// The background: the cross-fade's timing and layer swap, the fit to the camera's view
// and the capture plate of the green-screen switch.
#include <gtest/gtest.h>

#include <string>

#include "game/foundation/player/data_service.h"
#include "game/gameplay/themes/background_handler.h"
#include "game/gameplay/themes/theme_view.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/testing/test_world.h"

namespace game {
namespace {

// Holds a portrait scene with a camera, a background and one extra object to hide. `front` and
// `back` name the layers by their role at the start; after a swap they still point to the same
// objects, so their roles are then reversed.
class BackgroundTest : public platform::testing::WorldTest {
  protected:
    // The screen size and the camera are set before the background is built, because its fit reads
    // both. Anything the background reads on enabling, such as the green-screen setting, must
    // exist before this call.
    void Build() {
        world().App().screenWidth = 1080;
        world().App().screenHeight = 1920;
        world().BeginConstruction();
        auto* cameraObject = platform::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        camera = cameraObject->AddComponent<platform::Camera>();
        camera->SetOrthographicSize(8);
        hidden = platform::GameObject::Create("Stage");
        background = ThemeView::BuildBackground(cameraObject->transform());
        background->objectsToTurnOff.emplace_back(hidden);
        world().EndConstruction();
        Step();
        front = background->LayerAt(BackgroundHandler::kFrontOrder);
        back = background->LayerAt(BackgroundHandler::kBackOrder);
        ASSERT_TRUE(front && back);
    }
    // The tests compare sprite pointers, so the colours of the gradient don't matter.
    const platform::Sprite* Picture(const char* name) {
        return ThemeView::Gradient(name, {1, 0, 0, 1}, {0, 0, 1, 1});
    }

    platform::Camera* camera = nullptr;
    platform::GameObject* hidden = nullptr;
    BackgroundHandler* background = nullptr;
    SpriteChanger* front = nullptr;
    SpriteChanger* back = nullptr;
};

// Halfway through a 0.4 second fade the front's alpha is 1 - 0.2 / 0.4 = 0.5. The tolerance leaves
// room for the frame steps.
TEST_F(BackgroundTest, CrossFadesThenSwapsTheLayers) {
    Build();
    const platform::Sprite* next = Picture("Next");
    background->SetBackground(next, 0.4f);
    EXPECT_EQ(back->SpriteRenderer()->sprite(), next) << "the new picture waits behind";
    tw.StepSeconds(0.2);
    EXPECT_NEAR(front->SpriteRenderer()->color().a, 0.5f, 0.05f) << "the front fades linearly";
    EXPECT_TRUE(back->SpriteRenderer()->enabled()) << "the back layer draws while it shows through";
    tw.StepSeconds(0.2);
    // The swap waits for one frame and the return to full opacity for another; three steps cover
    // both with one to spare.
    Step(3);
    EXPECT_EQ(background->LayerAt(BackgroundHandler::kFrontOrder), back) << "swapped";
    EXPECT_EQ(background->LayerAt(BackgroundHandler::kBackOrder), front);
    EXPECT_EQ(front->SpriteRenderer()->color().a, 1) << "the old front ready behind";
    EXPECT_EQ(back->SpriteRenderer()->color().a, 1);
    EXPECT_FALSE(front->SpriteRenderer()->enabled()) << "the hidden layer costs no fill";
    EXPECT_TRUE(back->SpriteRenderer()->enabled());
}

// A duration of 0 skips the tween, so the front is already transparent when the call returns. Only
// the frame waits remain: the orders are checked after two steps and the restored opacity after a
// third.
TEST_F(BackgroundTest, AnInstantChangeSwapsWithinTwoFrames) {
    Build();
    background->SetBackground(Picture("Now"), 0);
    EXPECT_EQ(front->SpriteRenderer()->color().a, 0) << "the new picture shows at once";
    Step(2);
    EXPECT_EQ(background->LayerAt(BackgroundHandler::kFrontOrder), back);
    Step();
    EXPECT_EQ(front->SpriteRenderer()->color().a, 1);
}

// Multiplies the scale by the picture's size and compares the result with the view, 9 by 16 units
// here, so the test holds whatever size the picture has.
TEST_F(BackgroundTest, FillsTheCameraViewExactly) {
    Build();
    const platform::Vector2 size = background->CurrentSize();
    // A zero size would leave the scale at 1, so the comparison below needs a measured picture.
    ASSERT_GT(size.x, 0);
    const platform::Vector3 scale = background->transform()->localScale();
    EXPECT_NEAR(scale.x * size.x, 16.0f / 1920 * 1080, 1e-3) << "the view's width";
    EXPECT_NEAR(scale.y * size.y, 16.0f, 1e-3) << "the view's height";
}

// The data service is created and switched to green screen before Build, since the background
// reads the setting when it is enabled.
TEST_F(BackgroundTest, CaptureModeShowsAPlainPlateAndHidesTheRest) {
    auto* services = platform::GameObject::Create("Services");
    DataService* data = services->AddComponent<DataService>();
    data->InjectDependencies({});
    data->SetIsGreenScreen(true);
    data->SetGreenScreenColor({1, 0, 0, 1});
    Build();
    platform::SpriteRenderer* plate = background->greenScreen.Get();
    ASSERT_TRUE(plate);
    EXPECT_TRUE(plate->gameObject()->activeSelf());
    EXPECT_EQ(plate->color(), platform::Color(1, 0, 0, 1));
    // The extra object comes from objectsToTurnOff, while the two layers are switched off through
    // backGrounds; the checks cover both lists.
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_FALSE(front->gameObject()->activeSelf());
    EXPECT_FALSE(back->gameObject()->activeSelf());
}

TEST_F(BackgroundTest, AMissingLayerLeavesThePictureWithAWarning) {
    Build();
    // Order 5 is neither -1 nor -2, so the lookup of the back layer finds nothing and the change
    // stops before it sets a sprite or an alpha.
    back->SpriteRenderer()->SetSortingOrder(5);
    const platform::Sprite* before = front->SpriteRenderer()->sprite();
    background->SetBackground(Picture("Lost"), 0);
    Step(3);
    EXPECT_EQ(front->SpriteRenderer()->sprite(), before);
    EXPECT_EQ(front->SpriteRenderer()->color().a, 1);
    EXPECT_TRUE(tw.LogContains("one layer at sorting order -1", platform::LogLevel::Warning));
}

}  // namespace
}  // namespace game
