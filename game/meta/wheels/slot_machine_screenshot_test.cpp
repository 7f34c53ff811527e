// A headless frame of the slot machine stopped on a win, read back from the PNG: the pay
// line shows the prize's colour in all three reels, and the lid has left them in view.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "game/meta/wheels/slot_machine_handler.h"
#include "game/meta/wheels/slot_machine_play_button.h"
#include "game/meta/wheels/slot_machine_view.h"
#include "game/ui/hud/ui_kit.h"
#include "game/ui/hud/ui_palette.h"
#include "platform/render/color32.h"
#include "platform/render/pixel_image.h"
#include "platform/render/render_service.h"
#include "platform/render/sdl_software_backend.h"
#include "platform/ui/ui_test_fixture.h"

namespace game {
namespace {

using platform::Color32;

class SlotMachineScreenshotTest : public platform::testing::UiTest {
  protected:
    void SetUp() override {
        SetScreen(1080, 1920);
        std::string error;
        backend = platform::SdlSoftwareBackend::Create(1080, 1920, &error);
        ASSERT_TRUE(backend) << error;
        world().BeginConstruction();
        canvas = MakeCanvas("Canvas", 0.5f);
        auto* back =
            MakeGraphic<platform::Image>("Backdrop", canvas->transform(), {}, {1080, 1920});
        back->SetColor(ui_palette::kScreen.ToColor());
        ui_kit::Icon(canvas->transform(), "Glow", "glow", {0, 80}, {1400, 1400},
                     ui_palette::kScreenGlow);
        machine = SlotMachineView::Build(canvas->transform(), {0, 80});
        world().EndConstruction();
        Step();
    }
    // The colour at a design point (the canvas is the screen, centre at 540, 960).
    Color32 At(const platform::PixelImage& image, float x, float y) {
        return image.PixelAtScreen(static_cast<int>(540 + x), static_cast<int>(960 + y));
    }

    std::shared_ptr<platform::SdlSoftwareBackend> backend;
    platform::testing::TempDir dir;
    platform::Canvas* canvas = nullptr;
    SlotMachineHandler* machine = nullptr;
};

TEST_F(SlotMachineScreenshotTest, StoppedOnAWinTheRowShowsThreePrizes) {
    machine->SlotMachineSprites = {"gem", "key", "star", "gift", "chest"};
    int completes = 0;
    platform::Connection done = machine->OnComplete().Connect([&] { ++completes; });
    ASSERT_TRUE(machine->PlayWin("gem"));
    for (int frame = 0; frame < 60 * 20 && completes == 0; ++frame)
        Step();
    ASSERT_EQ(completes, 1);
    // Drawn once it stands: software frames are slow.
    world().Service<platform::RenderService>().SetBackend(backend);
    Step();
    std::string path = dir.File("slot_win.png");
    ASSERT_TRUE(backend->SaveScreenshot(path));
    if (const char* keep = std::getenv("KESTO_KEEP_SHOTS"))
        backend->SaveScreenshot(std::string(keep) + "/slot_machine_win.png");
    std::string error;
    auto image = platform::PixelImage::LoadPng(path, &error);
    ASSERT_TRUE(image) << error;

    // The reels' pay line sits at design height 80 - 40 (screen y grows upwards).
    const float payY = 80 - 40;
    const Color32 gem{64, 200, 255};
    for (float x : {-256.0f, 0.0f, 256.0f}) {
        int hits = 0;
        for (float dx = -30; dx <= 30; dx += 6)
            for (float dy = -30; dy <= 30; dy += 6)
                hits += Color32::Distance(At(*image, x + dx, payY + dy), gem) < 60 ? 1 : 0;
        EXPECT_GT(hits, 20) << "a gem on the pay line of the reel at " << x;
    }
    // The lid's star no longer covers the middle reel.
    EXPECT_GT(Color32::Distance(At(*image, 0, payY + 40), ui_palette::kGold), 60);
}

// The machine above its own play button after a play: the button counts its cooldown down
// in its greyed face and offers the orange button that plays meanwhile.
TEST_F(SlotMachineScreenshotTest, ThePlayButtonCountsDownUnderTheMachine) {
    world().BeginConstruction();
    SlotMachinePlayButton* play =
        SlotMachineView::BuildPlayButton(canvas->transform(), {0, -620}, 300);
    world().EndConstruction();
    Step();
    machine->SlotMachineSprites = {"gem", "key", "star", "gift", "chest"};
    int completes = 0;
    platform::Connection done = machine->OnComplete().Connect([&] { ++completes; });
    play->Play();
    for (int frame = 0; frame < 60 * 20 && completes == 0; ++frame)
        Step();
    ASSERT_EQ(completes, 1);
    tw.StepSeconds(12.5);
    ASSERT_EQ(play->ButtonText->text(), "04:48");
    world().Service<platform::RenderService>().SetBackend(backend);
    Step();
    std::string path = dir.File("slot_play_button.png");
    ASSERT_TRUE(backend->SaveScreenshot(path));
    if (const char* keep = std::getenv("KESTO_KEEP_SHOTS"))
        backend->SaveScreenshot(std::string(keep) + "/slot_machine_play_button.png");
    std::string error;
    auto image = platform::PixelImage::LoadPng(path, &error);
    ASSERT_TRUE(image) << error;
    // The second button's orange face, beside its video badge.
    EXPECT_LT(Color32::Distance(At(*image, 200, -620 - 110 + 40), ui_palette::kWarm), 60);
    // The play button's face is dimmed while it waits: no longer the bright call to action.
    EXPECT_GT(Color32::Distance(At(*image, -240, -620 + 80 + 40), ui_palette::kPlay), 60);
}

}  // namespace
}  // namespace game
