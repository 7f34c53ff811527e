// A headless frame of the home screen's level road on level 8: the current level's node
// glowing with the player on it, done levels below on a filled road, locked ones above.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <fmt/format.h>

#include "game/foundation/player/data_service.h"
#include "game/gameplay/levels/level_service.h"
#include "game/menus/common/menus_screenshot_fixture.h"
#include "game/menus/home/home_menu.h"
#include "game/ui/hud/ui_palette.h"
#include "platform/core/objects.h"
#include "platform/render/pixel_image.h"

namespace game {
namespace {

namespace palette = ui_palette;
using platform::Color32;

class LevelRoadScreenshotTest : public testing::MenusScreenshotTest {
  protected:
    // Their colours blend with the road's glow: a looser match than the menus' default.
    static void Expect(const platform::PixelImage& image, float x, float y, Color32 want,
                       const char* what, int tolerance = 20) {
        EXPECT_TRUE(platform::testing::PixelNear(image, x, y, want, what, tolerance));
    }
};

TEST_F(LevelRoadScreenshotTest, TheRoadAroundTheCurrentLevel) {
    std::vector<LevelSettings> levels(4);
    levels[0].isHard = true;  // level number 8 (shown 9) is hard
    DataService::SetLevelSettings(levels);
    Kesto::GetService<LevelService>()->SetCurrentLevelNumber(7);
    Kesto::GetService<DataService>()->SetLastAnimatedSagaRoadIndex(7);
    // The home screen of the next game scene shows the road.
    for (HomeMenu* home : platform::FindObjectsOfType<HomeMenu>(true))
        platform::Destroy(home->gameObject());
    Step();
    BuildGameScene();
    tw.StepSeconds(1);
    auto shot = Shot("level_road.png");
    DataService::SetLevelSettings({});
    ASSERT_TRUE(shot);
    // The road's view is 500 high about y 400; the current cell's centre 45 % down it,
    // the cells 150 apart.
    const float current = 400 + 250 - 0.45f * 500;
    Expect(*shot, -45, current - 10, palette::kPlay, "the current node, scaled up");
    Expect(*shot, -60, current, palette::kPlay, "the current node is larger than the rest");
    Expect(*shot, 0, current - 60, palette::kPlay, "its node reaches past the normal size");
    Expect(*shot, -35, current - 150 - 10, palette::kPlay, "the level done below it");
    Expect(*shot, 0, current - 75, palette::kPlay, "the filled road between them");
    Expect(*shot, -35, current + 150 - 10, {112, 62, 84}, "the hard level ahead, locked");
    Expect(*shot, -150, current + 150, palette::kDanger, "its hard tag");
}

}  // namespace
}  // namespace game
