// A headless frame of the key chest with two chests opened, written to PNG and read back.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "game/meta/chest/chest_popup.h"
#include "game/testing/meta_popups_fixture.h"
#include "game/ui/hud/ui_palette.h"
#include "platform/core/random.h"

namespace game {
namespace {

namespace palette = ui_palette;
using platform::Color32;

// Turns drawing on for the shared popup fixture and adds a pixel check. Expect takes offsets from
// the screen centre at (540, 960) and accepts a small colour distance instead of demanding an
// exact match.
class ChestScreenshotTest : public testing::MetaPopupsTest {
  protected:
    bool Draws() const override { return true; }
    static void Expect(const platform::PixelImage& image, float x, float y, Color32 want,
                       const char* what, int tolerance = 24) {
        Color32 got = image.PixelAtScreen(static_cast<int>(540 + x), static_cast<int>(960 + y));
        EXPECT_LE(Color32::Distance(got, want), tolerance)
            << what
            << fmt::format(": got ({}, {}, {}), want ({}, {}, {})", got.r, got.g, got.b, want.r,
                           want.g, want.b);
    }
};

// Slots 0 and 4 are opened out of three keys, so slot 1, in the middle of the top row, is still
// closed when the frame is taken.
TEST_F(ChestScreenshotTest, TwoChestsOpenedShowTheirPrizesAndTheKeyLeft) {
    platform::Random::InitState(3);
    keys->SetCurrency(3, true);
    platform::Ref<ChestPopup> popup = popups->Show<ChestPopup>();
    Settle();
    popup->buttons[0]->OnButtonClicked();
    popup->buttons[4]->OnButtonClicked();
    tw.StepSeconds(0.8);
    auto shot = Shot("chest.png");
    ASSERT_TRUE(shot);
    EXPECT_EQ(popup->KeyCount(), 1);
    // The grid sits at -100 and its top row 250 higher. An x of 100 is inside the 230-wide face
    // but outside the 150-wide chest icon, so the face colour shows.
    Expect(*shot, 100, -100 + 250 + 8, palette::kBar, "a closed chest's face");
    Expect(*shot, -50, -100 + 250 + 8 + 30, Color32{176, 104, 52}, "a closed chest");
    Expect(*shot, -120, 350, popup->keyIndicator->keyOn, "the key left");
    // The key row is at height 350 with keys at -120, 0 and 120. One key is left, so the leftmost
    // is lit and the rightmost is spent.
    const Color32 spent = shot->PixelAtScreen(540 + 120, 960 + 350);
    EXPECT_GT(Color32::Distance(spent, popup->keyIndicator->keyOn), 100) << "a spent key is dim";
}

}  // namespace
}  // namespace game
