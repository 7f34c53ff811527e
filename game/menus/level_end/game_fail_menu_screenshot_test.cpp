// Headless frames of the level-end screen after a won level, written to PNG and read back.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "game/menus/common/menus_screenshot_fixture.h"
#include "game/menus/level_end/game_fail_menu.h"
#include "game/menus/level_end/level_end_test_fixture.h"
#include "game/ui/hud/ui_palette.h"

namespace game {
namespace {

namespace palette = ui_palette;
using platform::Color32;

class LevelEndScreenshotTest : public testing::LevelEndTestBase<testing::MenusScreenshotTest> {
  protected:
    // A design point of the 1080 x 1920 frame, from the screen's centre with y up.
    // A looser match than the menus' default: the screen's colours sit over its glow.
    static void Expect(const platform::PixelImage& image, float x, float y, Color32 want,
                       const char* what, int tolerance = 20) {
        EXPECT_TRUE(platform::testing::PixelNear(image, x, y, want, what, tolerance));
    }
};

TEST_F(LevelEndScreenshotTest, AWonLevelShowsTheGemsTheNeedleAndTheOffers) {
    DataService* data = Kesto::GetService<DataService>().Get();
    data->SetBestScore(200);
    data->SetTotalScore(1300);
    data->SetLastClaimedScore(1000);
    endless->data.isScoreUnlockEnabled = true;
    GameFailMenu* menu = EndRun(false, true, 137, 3);
    tw.StepSeconds(1.2);
    ASSERT_TRUE(menu->IsVisible());
    auto shot = Shot("level_end.png");
    ASSERT_TRUE(shot);
    Expect(*shot, -480, -600, palette::kScreen, "background");
    Expect(*shot, -300, 500, palette::kWarm, "the header ribbon");
    Expect(*shot, 0, -320 - 200 + 8, palette::kWarm, "the rewarded offer");
    Expect(*shot, -150, -320 - 390 + 8, palette::kPlay, "the collect button");
    Expect(*shot, 0 - 40, -320 + 40, Color32{255, 190, 46}, "the x5 slot in the middle");
    Expect(*shot, -280 - 40, -320 + 40, Color32{66, 132, 255}, "the x2 slot on the left");
    Expect(*shot, -200, 10, palette::kGold, "the score bar's filled part");
    Expect(*shot, 260, 10, palette::kBar, "the score bar's empty part");
}

}  // namespace
}  // namespace game
