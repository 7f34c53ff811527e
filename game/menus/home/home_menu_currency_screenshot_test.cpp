// A headless frame of the home menu drawn by the software backend, written to PNG and
// read back: gems won in the middle of the screen swarming into the gem counter of the
// top bar, the counter counting up as they land.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <fmt/format.h>

#include "game/menus/common/menus_screenshot_fixture.h"
#include "game/menus/home/home_menu.h"
#include "game/meta/economy/currency_counter_view.h"
#include "game/meta/economy/currency_palette.h"
#include "game/meta/economy/currency_panel_handler.h"
#include "game/meta/economy/flow/kesto_flow_handler.h"
#include "platform/render/color32.h"
#include "platform/render/pixel_image.h"
#include "platform/ui/text.h"

namespace game {
namespace {

using platform::Color32;

class HomeMenuCurrencyScreenshotTest : public testing::MenusScreenshotTest {
  protected:
    void SetUp() override {
        MenusScreenshotTest::SetUp();
        world().BeginConstruction();
        BuildCurrencyCanvas();
        world().EndConstruction();
    }
    CurrencyPanelHandler* GemCounter() {
        for (auto* counter :
             Menu<HomeMenu>()->gameObject()->GetComponentsInChildren<CurrencyPanelHandler>())
            if (counter->currencyScriptable->key == "Gem")
                return counter;
        return nullptr;
    }
};

TEST_F(HomeMenuCurrencyScreenshotTest, GemsFlyIntoTheCounterWhileItCountsUp) {
    KestoCurrency* gems = Kesto::GetService<CurrencyService>()->GetCurrency(CurrencyService::Gems);
    ASSERT_TRUE(Menus()->IsVisible<HomeMenu>());
    CurrencyPanelHandler* counter = GemCounter();
    ASSERT_NE(counter, nullptr);
    gems->StoreCurrency(1250);
    counter->Disappear();  // shown anew, it reads the balance again
    Settle();
    counter->Appear();
    Settle();
    ASSERT_EQ(counter->currencyText->text(),
              CurrencyPanelHandler::FormatCurrency(*counter->currencyScriptable, 1250));

    gems->AddCurrency(500, {0, -300});
    KestoFlowHandler* flow = counter->FlowHandler();
    ASSERT_EQ(flow->ActivePieces().size(), 50u);
    // Mid-flight: some pieces have landed, most are still on their way.
    for (int i = 0; i < 240 && flow->ActivePieces().size() > 44; ++i)
        tw.Step();
    const std::size_t flying = flow->ActivePieces().size();
    ASSERT_GT(flying, 30u);
    ASSERT_LT(flying, 50u);
    EXPECT_GT(counter->ShownCurrency(), 1250);
    EXPECT_LT(counter->ShownCurrency(), 1750);
    EXPECT_EQ(counter->currencyText->text(),
              CurrencyPanelHandler::FormatCurrency(*counter->currencyScriptable,
                                                   counter->ShownCurrency()));

    auto image = Shot("home_gem_flow.png");
    ASSERT_TRUE(image);

    // The pieces in flight draw in the gem colour, over the menu.
    int seen = 0, checked = 0;
    for (const auto& piece : flow->ActivePieces()) {
        if (piece->transform()->localScale().x < 0.9f)
            continue;
        platform::Rect r = ScreenRect(platform::RectTransform::Of(piece->gameObject()));
        Color32 got = image->PixelAtScreen(static_cast<int>(r.center().x),
                                           static_cast<int>(r.center().y + 8));
        ++checked;
        if (Color32::Distance(got, CurrencyPalette::Gem) < 60)
            ++seen;
    }
    ASSERT_GT(checked, 5);
    EXPECT_GE(seen, checked * 3 / 4) << fmt::format("{} of {} pieces drawn", seen, checked);

    // The swarm lands in full and the counter settles on the stored balance.
    tw.StepSeconds(3);
    EXPECT_TRUE(flow->ActivePieces().empty());
    EXPECT_EQ(counter->ShownCurrency(), 1750);
    EXPECT_EQ(counter->currencyText->text(),
              CurrencyPanelHandler::FormatCurrency(*counter->currencyScriptable, 1750));
    EXPECT_EQ(gems->Currency(), 1750);
}

}  // namespace
}  // namespace game
