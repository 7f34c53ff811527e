// A headless frame of a toast rising over the home screen, read back from the PNG.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <fmt/format.h>

#include "game/gameplay/feedback/feedback_service.h"
#include "game/gameplay/feedback/feedback_view.h"
#include "game/gameplay/feedback/toast_feedback.h"
#include "game/menus/common/menus_screenshot_fixture.h"
#include "game/menus/home/home_menu.h"
#include "game/ui/hud/ui_palette.h"
#include "platform/render/pixel_image.h"

namespace game {
namespace {

using platform::Color32;

class HomeToastScreenshotTest : public testing::MenusScreenshotTest {
  protected:
};

TEST_F(HomeToastScreenshotTest, AToastRisesOverTheHomeScreen) {
    ASSERT_TRUE(Menus()->IsVisible<HomeMenu>());
    world().BeginConstruction();
    auto* canvas = scene_view::ScreenCanvas("FeedbackCanvas", 150);
    auto* feedbacks = canvas->AddComponent<FeedbackService>();
    world().EndConstruction();
    feedbacks->feedbackTemplates = {
        PanelTemplate::Of<ToastFeedback>(FeedbackView::ToastTemplate())};

    platform::Ref<ToastFeedback> toast = feedbacks->Create<ToastFeedback>();
    ASSERT_TRUE(toast.Get());
    toast->SetText("Get More Keys First", 130)->SetWaitDuration(1);
    toast->Appear();
    tw.StepSeconds(0.6);  // risen most of the way, not fading yet

    auto image = Shot("home_toast.png");
    ASSERT_TRUE(image);

    const float y = toast->content->localPosition().y;
    EXPECT_GT(y, 150) << "risen";
    // The pill's dark face beside the text, at the content's height above the centre,
    // between the feature buttons' column and the ring.
    Color32 pill = image->PixelAtScreen(540 - 320, static_cast<int>(960 - y));
    EXPECT_LE(Color32::Distance(pill, {24, 22, 54}), 30)
        << fmt::format("pill: ({}, {}, {})", pill.r, pill.g, pill.b);
    // The text's light strokes across its middle.
    int light = 0;
    for (int x = 200; x < 880; x += 2)
        for (int dy = -30; dy <= 30; dy += 2)
            light += Color32::Distance(image->PixelAtScreen(x, static_cast<int>(960 - y) + dy),
                                       ui_palette::kText) < 40;
    EXPECT_GT(light, 150) << "the toast's text";
}

}  // namespace
}  // namespace game
