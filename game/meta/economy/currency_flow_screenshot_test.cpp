// A headless frame drawn by the software backend, written to PNG and read back: gems
// won in the middle of the screen swarming into the gem counter of the top bar, the
// counter counting up as they land.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <fmt/format.h>

#include "game/meta/economy/currency_palette.h"
#include "game/meta/economy/economy_test_fixture.h"
#include "game/meta/economy/flow/kesto_flow_handler.h"
#include "platform/render/color32.h"
#include "platform/render/pixel_image.h"
#include "platform/render/render_service.h"
#include "platform/render/sdl_software_backend.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {
namespace {

using platform::Color32;

constexpr Color32 kBackground{44, 30, 92};

class CurrencyFlowScreenshotTest : public testing::EconomyUiTest {
  protected:
    void SetUp() override {
        EconomyUiTest::SetUp();
        std::string error;
        backend = platform::SdlSoftwareBackend::Create(1080, 1920, &error);
        ASSERT_TRUE(backend) << error;
        world().Service<platform::RenderService>().SetBackend(backend);
        world().BeginConstruction();
        auto* back =
            MakeGraphic<platform::Image>("Background", canvas->transform(), {}, {1080, 1920});
        back->SetColor(kBackground.ToColor());
        back->SetRaycastTarget(false);
        back->transform()->SetSiblingIndex(0);
        world().EndConstruction();
        gems->StoreCurrency(1250);
        keys->StoreCurrency(1);
        currencies->GetCurrency(CurrencyService::SkipItTickets)->StoreCurrency(3);
        world().BeginConstruction();
        gemCounter = BuildCurrencyCounter(canvas->transform(), Asset(CurrencyService::Gems),
                                          {60, -110}, {0, 1});
        keyRow =
            BuildKeyRow(canvas->transform(), Asset(CurrencyService::Keys), {400, -110}, {0, 1});
        ticketCounter = BuildCurrencyCounter(
            canvas->transform(), Asset(CurrencyService::SkipItTickets), {770, -110}, {0, 1});
        world().EndConstruction();
        Show(gemCounter);
        Show(keyRow);
        Show(ticketCounter);
    }
    std::shared_ptr<platform::SdlSoftwareBackend> backend;
    platform::testing::TempDir dir;
    CurrencyPanelHandler* gemCounter = nullptr;
    KeyPanelHandler* keyRow = nullptr;
    CurrencyPanelHandler* ticketCounter = nullptr;
};

TEST_F(CurrencyFlowScreenshotTest, GemsFlyIntoTheCounterWhileItCountsUp) {
    gems->AddCurrency(500, {0, -200});
    KestoFlowHandler* flow = gemCounter->FlowHandler();
    ASSERT_EQ(flow->ActivePieces().size(), 50u);
    // Mid-flight: some pieces have landed, most are still on their way.
    for (int i = 0; i < 240 && flow->ActivePieces().size() > 44; ++i)
        tw.Step();
    const std::size_t flying = flow->ActivePieces().size();
    ASSERT_GT(flying, 30u);
    ASSERT_LT(flying, 50u);
    EXPECT_GT(gemCounter->ShownCurrency(), 1250);
    EXPECT_LT(gemCounter->ShownCurrency(), 1750);
    EXPECT_EQ(gemCounter->currencyText->text(),
              CurrencyPanelHandler::FormatCurrency(*Asset(CurrencyService::Gems),
                                                   gemCounter->ShownCurrency()));

    std::string path = dir.File("gem_flow.png");
    ASSERT_TRUE(backend->SaveScreenshot(path));
    if (const char* keep = std::getenv("KESTO_KEEP_SCREENSHOTS"))
        std::filesystem::copy_file(path, std::string(keep) + "/gem_flow.png",
                                   std::filesystem::copy_options::overwrite_existing);
    std::string error;
    auto image = platform::PixelImage::LoadPng(path, &error);
    ASSERT_TRUE(image) << error;

    // Every piece still in flight and already visible shows in the gem colour.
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
    // The background between the swarm and the bar is untouched at the screen's edge.
    EXPECT_LE(Color32::Distance(image->PixelAtScreen(20, 960), kBackground), 12);

    // The swarm lands in full and the counter settles on the stored balance.
    tw.StepSeconds(3);
    EXPECT_TRUE(flow->ActivePieces().empty());
    EXPECT_EQ(gemCounter->ShownCurrency(), 1750);
    EXPECT_EQ(gems->Currency(), 1750);
}

}  // namespace
}  // namespace game
