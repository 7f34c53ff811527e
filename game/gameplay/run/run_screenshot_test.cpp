// Headless screenshots of the run read back from the PNG: a level in play (ring, arm,
// arcs with a cracked breakable and a key, the score board with its target, the
// progress bar), fever in endless mode (gold arcs, the fever bar's full look) and the
// arm wearing a chosen skin.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "game/gameplay/combo/fever_bar_controller.h"
#include "game/gameplay/combo/score_board.h"
#include "game/gameplay/run/run_palette.h"
#include "game/gameplay/targets/target_breakable.h"
#include "game/gameplay/targets/targets_view.h"
#include "game/gameplay/themes/theme_handler.h"
#include "game/gameplay/themes/theme_view.h"
#include "game/testing/fake_skin_source.h"
#include "game/testing/run_fixture.h"
#include "platform/render/color32.h"
#include "platform/render/pixel_image.h"
#include "platform/render/render_service.h"
#include "platform/render/sdl_software_backend.h"
#include "platform/render/world_text.h"
#include "platform/testing/screen_capture.h"

namespace game {
namespace {

using platform::Color32;
using testing::Breakable;
using testing::RunFixture;
using testing::Standard;

constexpr float kPixelsPerUnit = 192;  // 10 world units over the 1920 rows

// Puts the stage and the HUD around the fixture's run, captures a frame and compares single pixels
// or counts of pixels with the expected colours. The helpers turn ring angles and world points
// into screen positions, so the tests can speak in world units.
class RunScreenshotTest : public RunFixture {
  protected:
    // A failed attach is fatal here, so the test body does not run without a capture.
    void SetUp() override { ASSERT_TRUE(screen.Attach(world())); }
    void BuildScene(bool endless) {
        Build(endless);
        // Stage and HUD are made within one construction span, and a step follows it before a test
        // touches the scene.
        world().BeginConstruction();
        RunView::BuildStage();
        RunView::BuildHud();
        world().EndConstruction();
        Step();
    }
    // A failed capture gives an empty image instead of dereferencing nothing; the pixel checks
    // then have no picture to match.
    platform::PixelImage Shoot(const char* name) {
        auto image = screen.Shot("run_" + std::string(name));
        return image ? *image : platform::PixelImage();
    }
    // The pixel under a world point on the ring's middle at the angle (degrees,
    // counter-clockwise from the top).
    static Color32 OnRing(const platform::PixelImage& image, float degrees, float outward = 0) {
        // The minus sign on x makes positive angles run to the left. At 0 the point is the top of
        // the ring; at -110 the sine is about -0.94 and the cosine about -0.34, so it lies to the
        // right and a little below the centre.
        float a = degrees * platform::kDeg2Rad;
        float x = -std::sin(a) * (TargetsView::kRingMiddle + outward);
        float y = std::cos(a) * (TargetsView::kRingMiddle + outward);
        return AtWorld(image, x, y);
    }
    static Color32 AtWorld(const platform::PixelImage& image, float x, float y) {
        // Assumes a screen 1080 wide and 1920 high with rows counted upwards. A point at the
        // camera's height falls on row 960, and one unit above it on row 1152. Another resolution
        // or camera zoom would need other constants.
        return image.PixelAtScreen(
            static_cast<int>(540 + x * kPixelsPerUnit),
            static_cast<int>(960 + (y - RunView::kCameraY) * kPixelsPerUnit));
    }
    static void ExpectNear(Color32 got, platform::Color want, int tolerance, const char* what) {
        Color32 w = Color32::FromColor(want);
        EXPECT_LE(Color32::Distance(got, w), tolerance)
            << what
            << fmt::format(": got ({}, {}, {}), want ({}, {}, {})", got.r, got.g, got.b, w.r, w.g,
                           w.b);
    }
    // How many pixels of a screen box are near the colour (text shows as strokes of it).
    static int CountNear(const platform::PixelImage& image, int x0, int y0, int x1, int y1,
                         platform::Color colour) {
        Color32 want = Color32::FromColor(colour);
        int n = 0;
        // Looks at every second pixel both ways, about a quarter of the box. The score's box of
        // 240 by 140 gives 120 * 70 = 8400 samples, so the thresholds in the tests count samples,
        // not pixels.
        for (int y = y0; y < y1; y += 2)
            for (int x = x0; x < x1; x += 2)
                n += Color32::Distance(image.PixelAtScreen(x, y), want) < 40 ? 1 : 0;
        return n;
    }

    platform::testing::ScreenCapture screen;
};

TEST_F(RunScreenshotTest, ALevelInPlay) {
    // The first number of each arc is its angle, which the pixel checks below probe again; 40 is
    // the target shown on the board.
    UseLevel({BatchData{{Standard(60, 3), Breakable(200, 2), Standard(300, 2)}}}, 40);
    BuildScene(false);
    Play();
    Hold();
    // -110 is the same direction as 250, between the arcs at 200 and 300, so the player's disc
    // does not hide a probed spot.
    player->TurnTo(-110);
    auto* wood = dynamic_cast<TargetBreakable*>(targets->ActiveTargets()[1]);
    ASSERT_TRUE(wood);
    wood->TakeDamage();  // one crack: the next stage's look
    targets->ActiveTargets()[0]->ShowKey(handler);
    handler->SetCurrentScore(12);
    tw.StepSeconds(1.0);
    platform::PixelImage image = Shoot("level.png");

    ExpectNear(OnRing(image, 0), RunPalette::kRing, 14, "the bare ring at the top");
    ExpectNear(OnRing(image, 300), RunPalette::kTarget, 30, "a coral arc");
    // The remaining health is the index into the stages, so the expected colour follows the damage
    // done above. The later check against stage 2 makes sure that this is really a different look.
    const BreakableStage& stage = wood->Stages()[static_cast<std::size_t>(wood->Health())];
    ExpectNear(OnRing(image, 200), stage.color, 30, "the cracked wood arc in its stage's look");
    ExpectNear(OnRing(image, 200 + 20), stage.color, 30, "the wood arc beside its middle");
    EXPECT_NE(Color32::FromColor(stage.color), Color32::FromColor(wood->Stages()[2].color))
        << "a crack changes the look";
    // Probed 0.2 units outside the ring's middle, about 38 pixels.
    ExpectNear(OnRing(image, 60, 0.2f), {1.0f, 0.84f, 0.25f, 1}, 40, "the key's badge on its arc");
    ExpectNear(OnRing(image, -110, 0.15f), RunPalette::kPlayer, 40,
               "the player's disc at the arm's end");
    // Score and target above the ring: "12" and "TARGET 40" in white strokes.
    EXPECT_GT(CountNear(image, 420, 1440, 660, 1580, RunPalette::kText), 100)
        << "the score's digits";
    EXPECT_GT(CountNear(image, 470, 1590, 610, 1660, RunPalette::kText), 20)
        << "the target's number";
    // The progress bar at 12 of 40: the fill colour at a fifth of the bar, the track beyond.
    const float left = 540 - 961 / 2.0f, barY = 960 + RunView::kProgressBarY - 22;
    // The bar is 961 wide around column 540, so it starts at 59.5. A score of 12 of 40 fills 30
    // percent, up to about column 347; the samples at columns 251 and 732 therefore lie clearly
    // inside the fill and clearly beyond it.
    ExpectNear(image.PixelAtScreen(static_cast<int>(left + 961 * 0.2f), static_cast<int>(barY)),
               RunPalette::kTarget, 20, "the progress fill");
    ExpectNear(image.PixelAtScreen(static_cast<int>(left + 961 * 0.7f), static_cast<int>(barY)),
               {0.16f, 0.15f, 0.36f, 1}, 20, "the progress track");
}

TEST_F(RunScreenshotTest, FeverInEndlessMode) {
    BuildScene(true);
    Play();
    Hold();
    // Four scores spaced 0.11 seconds apart, 0.44 in all, have to be enough to reach fever. If the
    // combo rules change, the assertion below stops the test before it judges the wrong picture.
    for (int hit = 0; hit < 4; ++hit) {
        handler->IncreaseScore(false);
        tw.StepSeconds(0.11);
    }
    ASSERT_EQ(combo->GameMode(), GameMode::Fever);
    TargetBase* target = FirstTarget();
    // Turns the arm to the opposite side, so the player does not cover the arc whose colour is
    // checked.
    player->TurnTo(target->transform()->rotation() + 180);
    tw.StepSeconds(0.5);
    platform::PixelImage image = Shoot("fever.png");

    ExpectNear(OnRing(image, target->transform()->rotation()), RunPalette::kFeverTarget, 30,
               "the arc in the fever colour");
    const float left = 540 - 961 / 2.0f, barY = 960 + RunView::kFeverBarY - 26;
    // Half of the width is column 540, the bar's centre; gold there shows that the fill reaches at
    // least the middle.
    ExpectNear(image.PixelAtScreen(static_cast<int>(left + 961 * 0.5f), static_cast<int>(barY)),
               {1.0f, 0.78f, 0.2f, 1}, 20, "the full fever bar in gold");
    // The label is searched in a band of 50 rows centred 40 above the bar's own position, so
    // moving the bar moves the band with it.
    const int labelY = 960 + static_cast<int>(RunView::kFeverBarY) + 40;
    EXPECT_GT(CountNear(image, 360, labelY - 25, 720, labelY + 25, {1, 0.9f, 0.35f, 1}), 20)
        << "the fever label";
    // Taken from the fever theme itself, so a change to that theme's colour does not need a second
    // edit here.
    const platform::Color feverBest = ThemeHandler::ColorOf(
        ThemeView::StandardThemes().FeverTheme(), ColorType::BestText, RunPalette::kSubText);
    EXPECT_GT(CountNear(image, 330, 1670, 750, 1730, feverBest), 40)
        << "a new best announced above the score, in the fever theme's colour";
    auto* board = platform::FindObjectOfType<ScoreBoard>();
    ASSERT_TRUE(board);
    // The pixel count only shows strokes in the right colour; this pins the words.
    EXPECT_EQ(board->targetText->text(), "NEW BEST!");
}

TEST_F(RunScreenshotTest, TheArmWearsTheSelectedSkin) {
    world().BeginConstruction();
    // The source exists with another look before the arm is built, so the later choice tests a
    // change on a living arm and not just its first dressing.
    auto* source = platform::GameObject::Create("Skins")->AddComponent<testing::FakeSkinSource>();
    source->look = testing::StarLook();
    world().EndConstruction();
    UseLevel({BatchData{{Standard(60, 3)}}}, 40);
    BuildScene(false);
    Play();
    Hold();
    player->TurnTo(-110);
    source->Select(testing::RingLook());  // chosen in the shop while the run waits
    tw.StepSeconds(0.5);
    platform::PixelImage image = Shoot("skin.png");

    const float a = -110 * platform::kDeg2Rad;
    const float r = TargetsView::kRingMiddle;
    // Offsets are in world units from the centre of the player's disc and follow the screen's
    // axes, not the arm's turn.
    auto at = [&](float dx, float dy) {
        return AtWorld(image, -std::sin(a) * r + dx, std::cos(a) * r + dy);
    };
    ExpectNear(at(0, 0), {60 / 255.0f, 200 / 255.0f, 90 / 255.0f, 1}, 40,
               "the skin's green disc in the middle");
    // The red ring at 0.9 of the diameter: about 0.17 from the centre.
    int red = 0;
    // Sixteen points, 22.5 degrees apart, on a circle of 0.172 units or about 33 pixels. Ten must
    // be red, so up to six may fall on soft edges or on something drawn over the ring.
    for (int i = 0; i < 16; ++i) {
        float t = static_cast<float>(i) * 2 * platform::kPi / 16;
        Color32 c = at(std::cos(t) * 0.172f, std::sin(t) * 0.172f);
        red += Color32::Distance(c, {230, 40, 60}) < 60 ? 1 : 0;
    }
    EXPECT_GE(red, 10) << "the skin's red ring around the disc";
    ExpectNear(OnRing(image, 0), RunPalette::kRing, 14, "the ring away from the player");
}

}  // namespace
}  // namespace game
