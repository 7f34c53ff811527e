// Headless frames of the home screen, alone and under the settings popup, written to PNG
// and read back.
#include <gtest/gtest.h>

#include <string>

#include <fmt/format.h>

#include "game/menus/common/menus_screenshot_fixture.h"
#include "game/menus/home/home_menu.h"
#include "game/menus/settings/settings_popup.h"
#include "game/ui/hud/ui_palette.h"
#include "platform/render/pixel_image.h"

namespace game {
namespace {

namespace palette = ui_palette;
using platform::Color32;

class HomeScreenshotTest : public testing::MenusScreenshotTest {
  protected:
    // A design point of the 1080 x 1920 frame, from the screen's centre with y up.
    static void Expect(const platform::PixelImage& image, float x, float y, Color32 want,
                       const char* what) {
        Color32 got = image.PixelAtScreen(static_cast<int>(540 + x), static_cast<int>(960 + y));
        EXPECT_LE(Color32::Distance(got, want), 14)
            << what
            << fmt::format(": got ({}, {}, {}), want ({}, {}, {})", got.r, got.g, got.b, want.r,
                           want.g, want.b);
    }
    static Color32 Over(Color32 under, Color32 cover) {
        const float a = cover.a / 255.0f;
        auto mix = [a](std::uint8_t u, std::uint8_t c) {
            return static_cast<std::uint8_t>(u + (c - u) * a + 0.5f);
        };
        return {mix(under.r, cover.r), mix(under.g, cover.g), mix(under.b, cover.b)};
    }
};

TEST_F(HomeScreenshotTest, TheHomeScreenAloneAndUnderTheSettingsPopup) {
    ASSERT_TRUE(Menus()->IsVisible<HomeMenu>());
    auto home = Shot("home.png");
    ASSERT_TRUE(home);
    Expect(*home, -480, -840, palette::kScreen, "background");
    Expect(*home, -300, -200 + 8, palette::kPlay, "play button face");
    Expect(*home, -300, -200 - 117, palette::kPlayShade, "play button's shade under its face");
    Expect(*home, -170, 170, palette::kBar, "level label chip");
    Expect(*home, -380 + 70, 170 + 8, palette::kAction, "shield offer");
    Expect(*home, -380, 170 - 100, palette::kWarm, "shield offer's tag");
    Expect(*home, 410 - 55, 700 - 40, palette::kAction, "settings button");
    Expect(*home, -300, -480 + 8, palette::kWarm, "play with shield");

    platform::Ref<SettingsPopup> settings = Popups()->Show<SettingsPopup>();
    ASSERT_TRUE(settings);
    Settle();
    auto over = Shot("settings.png");
    ASSERT_TRUE(over);
    Expect(*over, -480, -840, Over(palette::kScreen, palette::kBackdrop), "dimmed background");
    Expect(*over, -400, -480, palette::kCard, "the card");
    Expect(*over, -250, 520, palette::kAction, "title band");
    Expect(*over, -200, -180 + 8, palette::kAction, "home button");
    Expect(*over, -360, 385, palette::kBar, "sound row");
}

}  // namespace
}  // namespace game
