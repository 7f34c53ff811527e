// A headless frame of the run right after a hit, read back from the PNG: the "+N" stands
// beside the player's disc.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "game/gameplay/arm/player_controller.h"
#include "game/gameplay/run/run_palette.h"
#include "game/gameplay/run/run_view.h"
#include "game/testing/run_fixture.h"
#include "platform/render/color32.h"
#include "platform/render/pixel_image.h"
#include "platform/render/render_service.h"
#include "platform/render/sdl_software_backend.h"
#include "platform/render/world_text.h"
#include "platform/testing/screen_capture.h"

namespace game {
namespace {

// Ties sample spacing and screen positions to one scale; another camera size or capture height
// needs another value.
constexpr float kPixelsPerUnit = 192;  // 10 world units over the 1920 rows

class ScoreFeedbackScreenshotTest : public testing::RunFixture {
  protected:
    // The fatal assert skips the test body when the attach fails, so backend is set from the
    // capture before any body uses it.
    void SetUp() override {
        ASSERT_TRUE(screen.Attach(world()));
        backend = screen.backend();
    }
    // Light text strokes in a world box: x0..x1, y0..y1.
    int LightPixels(const platform::PixelImage& image, float x0, float y0, float x1, float y1) {
        platform::Color32 want = platform::Color32::FromColor(RunPalette::kText);
        int n = 0;
        // Both loops step 2/192 of a unit, every second pixel, so a count stands for roughly a
        // quarter of the matching pixels. A 0.9 by 0.6 box gives about 87 by 58 samples.
        for (float y = y0; y < y1; y += 1 / kPixelsPerUnit * 2)
            for (float x = x0; x < x1; x += 1 / kPixelsPerUnit * 2) {
                // World x 0 maps to column 540 and the camera's height to row 960; one unit above
                // the camera is row 1152.
                auto px = image.PixelAtScreen(
                    static_cast<int>(540 + x * kPixelsPerUnit),
                    static_cast<int>(960 + (y - RunView::kCameraY) * kPixelsPerUnit));
                n += platform::Color32::Distance(px, want) < 40 ? 1 : 0;
            }
        return n;
    }

    platform::testing::ScreenCapture screen;
    platform::SdlSoftwareBackend* backend = nullptr;
    // Taken from screen, so it must stay declared after it: members are initialised in declaration
    // order.
    const platform::testing::TempDir& dir = screen.dir();
};

TEST_F(ScoreFeedbackScreenshotTest, PlusNStandsBesideThePlayerAfterAHit) {
    Build(false);
    world().BeginConstruction();
    RunView::BuildStage();
    RunView::BuildHud();
    world().EndConstruction();
    Step();
    Play();
    Hold();
    player->TurnTo(-70);
    tw.StepSeconds(0.2);
    const platform::Vector3 disc = player->Visual()->position();
    std::string path = dir.File("before.png");
    ASSERT_TRUE(backend->SaveScreenshot(path));
    std::string error;
    auto before = platform::PixelImage::LoadPng(path, &error);
    ASSERT_TRUE(before) << error;

    handler->IncreaseScore(false);
    // 0.1 s falls inside the 0.3 s in which the text stays at full alpha, so the shot does not
    // catch the fade.
    tw.StepSeconds(0.1);
    path = dir.File("plus.png");
    ASSERT_TRUE(backend->SaveScreenshot(path));
    // An optional copy to keep; its result is ignored, so a bad folder does not fail the test.
    if (const char* keep = std::getenv("KESTO_KEEP_SHOTS"))
        backend->SaveScreenshot(std::string(keep) + "/score_feedback.png");
    auto after = platform::PixelImage::LoadPng(path, &error);
    ASSERT_TRUE(after) << error;

    // 0.85 inside the ring from the disc, towards the centre.
    const float inside = 1 - 0.85f / std::sqrt(disc.x * disc.x + disc.y * disc.y);
    // Scaling by 1 - 0.85/r shortens the vector from the origin by 0.85: a disc 2 units out gives
    // 0.575 and a box centred 1.15 out. The disc must not sit on the origin, as r divides.
    const float cx = disc.x * inside, cy = disc.y * inside;
    const float x0 = cx - 0.45f, x1 = cx + 0.45f, y0 = cy - 0.3f, y1 = cy + 0.3f;
    EXPECT_LT(LightPixels(*before, x0, y0, x1, y1), 5) << "nothing there before the hit";
    EXPECT_GT(LightPixels(*after, x0, y0, x1, y1), 40) << "the +1 in light strokes";
}

}  // namespace
}  // namespace game
