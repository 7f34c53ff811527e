// Headless frames of the home screen, alone and under the settings popup, written to PNG
// and read back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <fmt/format.h>

#include "game/menus/common/menus_screenshot_fixture.h"
#include "game/menus/home/home_menu.h"
#include "game/menus/settings/settings_popup.h"
#include "game/meta/economy/currency_service.h"
#include "game/meta/economy/kesto_currency.h"
#include "game/meta/freespin/free_spin_clock.h"
#include "game/meta/freespin/freespin_button_handler.h"
#include "game/ui/hud/ui_palette.h"
#include "platform/core/objects.h"
#include "platform/render/pixel_image.h"

namespace game {
namespace {

namespace palette = ui_palette;
using platform::Color32;

class HomeScreenshotTest : public testing::MenusScreenshotTest {
  protected:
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
    // Something to take: a ticket for the wheel, the chest's three keys, a free spin due.
    platform::Ref<CurrencyService> currencies = Kesto::GetService<CurrencyService>();
    currencies->GetCurrency(CurrencyService::SkipItTickets)->SetCurrency(1, true);
    currencies->GetCurrency(CurrencyService::Keys)->SetCurrency(3, true);
    FreeSpinClock::Store(FreeSpinClock::Now() - 1);
    for (FreespinButtonHandler* spin : platform::FindObjectsOfType<FreespinButtonHandler>())
        spin->CheckKey();
    Settle();
    auto home = Shot("home.png");
    ASSERT_TRUE(home);
    Expect(*home, -480, -840, palette::kScreen, "background");
    Expect(*home, -230, -200 + 8, palette::kPlay, "play button face");
    Expect(*home, -230, -200 - 111, palette::kPlayShade, "play button's shade under its face");
    Expect(*home, -420 + 55, -200 + 8, palette::kAction, "shield offer");
    Expect(*home, -420 - 60, -200 - 92, palette::kWarm, "shield offer's tag");
    Expect(*home, 410 - 55, 700 - 40, palette::kAction, "settings button");
    Expect(*home, -300, -480 + 8, palette::kWarm, "play with shield");

    // The feature buttons in their two columns, each with its caption; the dots of the
    // wheel, the chest and the free spin.
    struct ButtonCase {
        const char* name;
        float x, y;
        bool dot;
    } buttons[] = {
        {"daily", -420, 520, false}, {"tasks", -420, 305, false}, {"wheel", -420, 90, true},
        {"skins", 420, 520, false},  {"chest", 420, 305, true},   {"slots", 420, 90, true},
    };
    for (const ButtonCase& b : buttons) {
        const std::string name = b.name;
        Expect(*home, b.x - 64, b.y - 20, palette::kAction, (name + " button").c_str());
        Expect(*home, b.x - 72, b.y - 99, palette::kBar, (name + " caption").c_str());
        if (b.dot)
            Expect(*home, b.x + 54, b.y + 54 + 8, palette::kDanger, (name + " dot").c_str());
    }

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

namespace game {
namespace {

// Scrolled away from the level being played, the jump button sits beside the road's foot.
TEST_F(HomeScreenshotTest, TheJumpButtonBesideTheRoad) {
    HomeMenu* home = Menus()->Get<HomeMenu>().Get();
    ASSERT_TRUE(home);
    home->SetJumpButtonVisual(false, RoadCondition::Locked);
    Settle();
    auto shot = Shot("home_jump.png");
    ASSERT_TRUE(shot);
    Expect(*shot, 262 - 40, 210 + 40, palette::kAction, "the jump button's face");
}

}  // namespace
}  // namespace game
