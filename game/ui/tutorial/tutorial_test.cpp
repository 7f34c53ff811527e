// Tutorial hints: where they appear, how their loops end, their text, and a headless
// frame of a tap hint caught in the middle of its press.
#include "game/ui/tutorial/tutorial_service.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/foundation/scenes/scene_view_parts.h"
#include "game/ui/hud/ui_palette.h"
#include "game/ui/tutorial/hand_tutorials.h"
#include "game/ui/tutorial/text_tutorial.h"
#include "game/ui/tutorial/tutorial_view.h"
#include "platform/render/pixel_image.h"
#include "platform/render/render_service.h"
#include "platform/render/sdl_software_backend.h"
#include "platform/tween/tweens.h"
#include "platform/ui/ui_test_fixture.h"

namespace game {
namespace {

// Gives each test a panel canvas and a tutorial canvas whose service lists every template of
// TutorialView. The objects are made between BeginConstruction and EndConstruction, and one step
// runs before the test body.
class TutorialTest : public platform::testing::UiTest {
  protected:
    void SetUp() override {
        SetScreen(1080, 1920);
        world().BeginConstruction();
        scene_view::ScreenCanvas("PanelCanvas", 100)->AddComponent<PanelService>();
        service = scene_view::ScreenCanvas("TutorialCanvas", 40)->AddComponent<TutorialService>();
        service->handTutorialPrefabs = TutorialView::All();
        world().EndConstruction();
        Step();
    }
    // Borrowed: the component belongs to the tutorial canvas's object.
    TutorialService* service = nullptr;
};

// One row of the table: the positions handed to the hint, whether they are taken in order, and
// what each successive read must return.
struct PositionCase {
    const char* name;
    std::vector<platform::Vector2> positions;
    bool inOrder;
    std::vector<platform::Vector2> reads;
};

class AppearPositionTest : public TutorialTest,
                           public ::testing::WithParamInterface<PositionCase> {};

// AppearPosition changes state when it is read. With three positions in order the reads give the
// second, third, first and second again: the index moves on before the value is taken, and wraps
// at the end.
TEST_P(AppearPositionTest, EveryReadMovesOn) {
    const PositionCase& c = GetParam();
    platform::Ref<TapHandTutorial> hint = service->Create<TapHandTutorial>();
    ASSERT_TRUE(hint);
    hint->SetAppearPositions(c.positions);
    hint->SetAppearInOrder(c.inOrder);
    for (std::size_t i = 0; i < c.reads.size(); ++i) {
        // Read once per round and kept, because a second call for y would already move on to the
        // next position.
        platform::Vector2 got = hint->AppearPosition();
        EXPECT_EQ(got.x, c.reads[i].x) << "read " << i;
        EXPECT_EQ(got.y, c.reads[i].y) << "read " << i;
    }
}

// The random rows hold at most one position, so the expected value does not depend on the draw.
INSTANTIATE_TEST_SUITE_P(
    Reads, AppearPositionTest,
    ::testing::Values(PositionCase{"ThreeInOrderStartAtTheSecond",
                                   {{1, 1}, {2, 2}, {3, 3}},
                                   true,
                                   {{2, 2}, {3, 3}, {1, 1}, {2, 2}}},
                      PositionCase{"OneInOrderStaysPut", {{7, 8}}, true, {{7, 8}, {7, 8}}},
                      PositionCase{"AnEmptyListGivesTheOrigin", {}, true, {{0, 0}, {0, 0}}},
                      PositionCase{"AnEmptyListAtRandomGivesTheOrigin", {}, false, {{0, 0}}},
                      PositionCase{"OneAtRandomIsThatOne", {{4, 5}}, false, {{4, 5}, {4, 5}}}),
    [](const ::testing::TestParamInfo<PositionCase>& info) {
        // gtest makes this part of the test's name, so each one must be unique and hold just
        // letters, digits or underscores.
        return std::string(info.param.name);
    });

TEST_F(TutorialTest, SettingThePositionReplacesTheList) {
    platform::Ref<TapHandTutorial> hint = service->Create<TapHandTutorial>();
    hint->SetAppearPositions({{1, 1}, {2, 2}, {3, 3}});
    hint->SetAppearPosition({9, 9});
    // Appending instead of replacing would leave four entries here.
    ASSERT_EQ(hint->AppearPositions().size(), 1u);
    EXPECT_EQ(hint->AppearPosition().x, 9);
}

TEST_F(TutorialTest, ATapHintWithOnePositionTapsInPlaceUntilItDisappears) {
    platform::Ref<TapHandTutorial> hint = service->Create<TapHandTutorial>();
    ASSERT_TRUE(hint);
    hint->SetAppearPosition({120, -300});
    hint->Appear();
    // Starts at the resting scale and keeps the lowest value seen, so a press is noticed whichever
    // frame it falls in.
    float smallest = 1;
    for (int i = 0; i < 150; ++i) {  // over two seconds: several loops
        Step();
        smallest = std::min(smallest, hint->handContainer->transform()->localScale().x);
        platform::Vector2 at = hint->PanelRect()->anchoredPosition();
        // Checked after every step, since a hint that slid away and came back would pass a single
        // check at the end.
        ASSERT_EQ(at.x, 120);
        ASSERT_EQ(at.y, -300);
    }
    EXPECT_LT(smallest, 0.85f) << "the hand was pressed";
    EXPECT_TRUE(platform::Tweens::IsTweening(hint->LoopId()));

    // Gone mid-loop: the loop stops at once, the hint fades out and is destroyed.
    tw.StepSeconds(0.1);
    // Fetched before Disappear so that the same key can be asked about afterwards.
    const platform::RectTransform* loop = hint->LoopId();
    hint->Disappear();
    EXPECT_FALSE(platform::Tweens::IsTweening(loop));
    Step();
    // One frame into the fade the hint must still exist; it goes after kFadeSeconds, with 0.1 s to
    // spare below.
    EXPECT_TRUE(hint);
    tw.StepSeconds(BaseHandTutorial::kFadeSeconds + 0.1);
    EXPECT_FALSE(hint);
}

TEST_F(TutorialTest, ATextHintWithABlankTextScalesInEmptyAndSaysSo) {
    struct Case {
        const char* text;
        // Whether the text counts as real: the bubble is then active and no message is logged.
        bool bubble;
    } cases[] = {{"", false}, {"   ", false}, {"Tap to hit the arc", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Drops the previous case's messages, so that "Text is null!" from a blank text is not
        // found again in the next case.
        tw.ClearLog();
        platform::Ref<HeaderTextTutorial> hint = service->Create<HeaderTextTutorial>();
        hint->SetBubbleText(c.text);
        hint->SetAppearPosition({0, 400});
        hint->Appear();
        // Long enough for the scale-in to finish: the scale is expected to be exactly 1
        // afterwards, even with a blank text.
        tw.StepSeconds(0.3);
        EXPECT_EQ(tw.LogContains("Text is null!"), !c.bubble);
        EXPECT_EQ(hint->textArea->gameObject()->activeSelf(), c.bubble);
        EXPECT_FLOAT_EQ(hint->transform()->localScale().x, 1);
        if (c.bubble) {
            EXPECT_EQ(hint->textElement->text(), c.text);
        }
        hint->Disappear();
        tw.StepSeconds(0.4);
        EXPECT_FALSE(hint);
    }
}

TEST_F(TutorialTest, AMissingTemplateIsLoggedAndGivesNone) {
    // With no listed template Create passes null on, so Instantiate logs and returns before any
    // object is built.
    service->handTutorialPrefabs.clear();
    tw.ClearLog();
    EXPECT_FALSE(service->Create<TapHandTutorial>());
    EXPECT_TRUE(tw.LogContains("Hand tutorial prefab can not be found on handTutorialPrefabs"));
}

TEST_F(TutorialTest, AHeaderTextFollowsItsAnchor) {
    world().BeginConstruction();
    // The anchor hangs under the canvas that Create will use, so its position and the hint's are
    // measured in the same space.
    platform::RectTransform* anchor =
        scene_view::Element("Anchor", service->Canvas()->transform(), {0, 500}, {10, 10});
    world().EndConstruction();
    platform::Ref<HeaderTextTutorial> hint = service->Create<HeaderTextTutorial>();
    hint->SetBubbleText("Level 3");
    // Set before Appear, so the hint already comes up at the anchor's height of 500.
    hint->SetAnchor(anchor);
    hint->Appear();
    Step();
    EXPECT_EQ(hint->PanelRect()->anchoredPosition().y, 500);
    anchor->SetAnchoredPosition({0, 650});
    // No step runs between this call and the check: Reposition has to move the hint at once.
    hint->Reposition();
    EXPECT_EQ(hint->PanelRect()->anchoredPosition().y, 650);
}

TEST_F(TutorialTest, ScreenshotOfATapHintMidPress) {
    std::string error;
    std::shared_ptr<platform::SdlSoftwareBackend> backend =
        platform::SdlSoftwareBackend::Create(1080, 1920, &error);
    ASSERT_TRUE(backend) << error;
    world().Service<platform::RenderService>().SetBackend(backend);
    world().BeginConstruction();
    // Order 0, against 40 for the tutorial canvas, keeps this plain background behind the hint.
    platform::GameObject* back = scene_view::ScreenCanvas("Back", 0);
    scene_view::Picture(scene_view::Stretched("Background", back->transform()),
                        ui_palette::kScreen);
    world().EndConstruction();

    platform::Ref<TapHandTutorial> hint = service->Create<TapHandTutorial>();
    hint->SetBubbleText("Tap!");
    hint->SetAppearPosition({0, 0});
    hint->Appear();
    // Faded in, then part-way into the press.
    float scale = 1;
    // Steps until the scale lies strictly between 0.85 and 0.93, which does not tie the test to
    // the press's exact timing. The limit of 120 steps ends the loop if that never happens, and
    // the two asserts after it then fail.
    for (int i = 0; i < 120 && !(scale < 0.93f && scale > 0.85f); ++i) {
        Step();
        scale = hint->handContainer->transform()->localScale().x;
    }
    ASSERT_LT(scale, 0.93f);
    ASSERT_GT(scale, 0.85f);
    platform::testing::TempDir dir;
    std::string path = dir.File("hint.png");
    ASSERT_TRUE(backend->SaveScreenshot(path));
    auto image = platform::PixelImage::LoadPng(path, &error);
    ASSERT_TRUE(image) << error;
    // The fingertip's white in the middle, its blue nail at the very centre, the
    // background beyond the shrunk hand, and the bubble below it.
    auto at = [&](int dx, int dy) { return image->PixelAtScreen(540 + dx, 960 + dy); };
    // The middle of the 1080 by 1920 screen is (540, 960), where position {0, 0} puts the hint.
    // The distance of 20 allows for small colour differences.
    EXPECT_LE(platform::Color32::Distance(at(0, 0), ui_palette::kAction), 20);
    // At these scales the 50 wide nail reaches 21 to 23 pixels from the centre and the 110 wide
    // hand 47 to 51, so 38 lies in the white between them.
    EXPECT_LE(platform::Color32::Distance(at(38, 0), {255, 255, 255}), 20);
    EXPECT_LE(platform::Color32::Distance(at(120, 0), ui_palette::kScreen), 20);
    // The bubble is 420 by 110 and centred 150 below the hint, so it spans 210 to either side and
    // 95 to 205 down; this point is inside it, off to the right of the middle.
    EXPECT_LE(platform::Color32::Distance(at(150, -150), ui_palette::kCard), 20)
        << "the bubble below (screen y grows upwards)";
}

}  // namespace
}  // namespace game
