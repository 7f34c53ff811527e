// A headless frame of the free-spin popup stopped on a win, read back from the PNG: the
// reels show the prize on the pay line, the result line and the countdown over the
// rewarded spin show under them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "game/meta/freespin/freespin_test_fixture.h"
#include "game/ui/hud/ui_kit.h"
#include "game/ui/hud/ui_palette.h"
#include "platform/render/color32.h"
#include "platform/render/pixel_image.h"
#include "platform/render/render_service.h"
#include "platform/render/sdl_software_backend.h"

namespace game {
namespace {

namespace palette = ui_palette;
using platform::Color32;

class FreespinScreenshotTest : public testing::FreespinTest {
  protected:
    void SetUp() override {
        FreespinTest::SetUp();
        std::string error;
        backend = platform::SdlSoftwareBackend::Create(1080, 1920, &error);
        ASSERT_TRUE(backend) << error;
        world().BeginConstruction();
        auto* back = MakeGraphic<platform::Image>("Screen", canvas->transform(), {}, {1080, 1920});
        back->SetColor(palette::kScreen.ToColor());
        world().EndConstruction();
    }
    Color32 At(const platform::PixelImage& image, float x, float y) {
        return image.PixelAtScreen(static_cast<int>(540 + x), static_cast<int>(960 + y));
    }
    // How many points of a 60 x 60 patch round (x, y) are near the colour.
    int Hits(const platform::PixelImage& image, float x, float y, Color32 colour) {
        int hits = 0;
        for (float dx = -30; dx <= 30; dx += 6)
            for (float dy = -30; dy <= 30; dy += 6)
                hits += Color32::Distance(At(image, x + dx, y + dy), colour) < 60 ? 1 : 0;
        return hits;
    }

    std::shared_ptr<platform::SdlSoftwareBackend> backend;
    platform::testing::TempDir dir;
};

TEST_F(FreespinScreenshotTest, StoppedOnAGemWin) {
    DueIn(-1);
    settings->win = 1;
    FreespinPopup* popup = Open();
    ASSERT_TRUE(popup);
    platform::Random::InitState(4);  // gems
    popup->OnSpinButtonClicked();
    FinishSpin(popup);
    ASSERT_TRUE(popup->HasWon());
    ASSERT_EQ(popup->GetPrizeType(), PrizeType::Kesto);
    tw.StepSeconds(0.6);  // the result line has grown, the confetti is in the air
    world().Service<platform::RenderService>().SetBackend(backend);
    Step();
    std::string path = dir.File("freespin_win.png");
    ASSERT_TRUE(backend->SaveScreenshot(path));
    if (const char* keep = std::getenv("KESTO_KEEP_SHOTS"))
        backend->SaveScreenshot(std::string(keep) + "/freespin_win.png");
    std::string error;
    auto image = platform::PixelImage::LoadPng(path, &error);
    ASSERT_TRUE(image) << error;

    const Color32 gem{64, 200, 255};
    const float payY = 250 - 40;
    for (float x : {-276.0f, -20.0f, 236.0f})
        EXPECT_GT(Hits(*image, x, payY, gem), 20) << "a gem on the pay line at " << x;
    EXPECT_GT(Hits(*image, 0, -285, palette::kGold), 3) << "the result line";
    EXPECT_GT(Hits(*image, -250, -620 + 8, palette::kWarm), 40) << "the rewarded spin";
    EXPECT_GT(Hits(*image, -250, -430, palette::kBar), 40) << "the countdown's chip";
    EXPECT_GT(Hits(*image, 470, 740 + 8, palette::kDanger), 20) << "the close button is back";
}

}  // namespace
}  // namespace game
