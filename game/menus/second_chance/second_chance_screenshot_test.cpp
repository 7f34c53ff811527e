// A headless frame of the continue offer over the in-run screen, its countdown ring half
// drained, written to PNG and read back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <fmt/format.h>

#include "game/foundation/player/data_service.h"
#include "game/menus/common/menus_screenshot_fixture.h"
#include "game/menus/second_chance/second_chance_popup.h"
#include "game/ui/hud/ui_palette.h"
#include "platform/render/pixel_image.h"

namespace game {
namespace {

namespace palette = ui_palette;
using platform::Color32;

class SecondChanceScreenshotTest : public testing::MenusScreenshotTest {
  protected:
};

TEST_F(SecondChanceScreenshotTest, TheOfferWithItsRingHalfDrained) {
    Game()->StartGame();
    Settle();
    Kesto::GetService<DataService>()->CurrentScore = 128;
    ASSERT_TRUE(SecondChancePopup::Open(HeaderMessageType::AllTimeBest, [] {}));
    auto* popup = platform::FindObjectOfType<SecondChancePopup>();
    tw.StepSeconds(0.25 + 2.5);  // appeared, then half the countdown
    EXPECT_NEAR(popup->timeBar->fillAmount(), 0.5f, 0.03f);
    tw.Step();
    auto shot = Shot("second_chance.png");
    ASSERT_TRUE(shot);
    // The ring is drawn from the top clockwise: half of it is left, on one side only.
    const float ringY = 80 - 45;  // the card's content sits 45 lower on a 16:9 screen
    Expect(*shot, -205, ringY, palette::kPlay, "the bar's remaining half");
    Expect(*shot, 205, ringY, palette::kBar, "the drained half shows the track");
    Expect(*shot, -150, 380 - 45 - 40, palette::kWarm, "the all-time-best banner");
    Expect(*shot, 250, -330 - 45 + 8, palette::kPlay, "the continue button");
}

}  // namespace
}  // namespace game
