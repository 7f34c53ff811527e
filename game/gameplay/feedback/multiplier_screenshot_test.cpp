// The multiplier strip in a headless frame, read back from the PNG: the needle stands
// over the slot it last reported, at each stop of its swing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <fmt/format.h>

#include <cmath>
#include "game/foundation/scenes/scene_view_parts.h"
#include "game/gameplay/feedback/multiplier.h"
#include "game/gameplay/feedback/multiplier_indicator.h"
#include "game/gameplay/feedback/multiplier_view.h"
#include "platform/core/transform.h"
#include "platform/render/color32.h"
#include "platform/render/pixel_image.h"
#include "platform/render/render_service.h"
#include "platform/render/sdl_software_backend.h"
#include "platform/testing/screen_capture.h"
#include "platform/testing/test_world.h"
#include "platform/ui/image.h"

namespace game {
namespace {

using platform::Color32;

// One stop of the swing. The name becomes part of both the test name and the kept picture's file
// name, so it has to stay plain letters and digits.
struct StopCase {
    const char* name;
    double seconds;  // swinging before the stop
};

class MultiplierScreenshotTest : public platform::testing::WorldTest,
                                 public ::testing::WithParamInterface<StopCase> {
  protected:
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so the body runs only with an
        // attached screen.
        ASSERT_TRUE(screen.Attach(world()));
        backend = screen.backend();
    }
    platform::testing::ScreenCapture screen;
    platform::SdlSoftwareBackend* backend = nullptr;
    const platform::testing::TempDir& dir = screen.dir();
};

TEST_P(MultiplierScreenshotTest, TheNeedleStandsOverTheSlotItReported) {
    world().BeginConstruction();
    platform::GameObject* canvas = scene_view::ScreenCanvas("Result", 5);
    scene_view::Picture(scene_view::Stretched("Backdrop", canvas->transform()), {40, 34, 86});
    MultiplierView::Strip strip = MultiplierView::Build(canvas->transform(), {0, 0});
    world().EndConstruction();
    std::vector<int> reported;
    // Connected before the swing starts, so the first slot entered is recorded too.
    platform::Connection token =
        strip.needle->OnMultiplyValueChanged().Connect([&](int v) { reported.push_back(v); });
    Step();
    strip.needle->StartIndicator();
    tw.StepSeconds(GetParam().seconds);
    strip.needle->StopIndicator();
    Step();
    // Also guards reported.back() below, which must not be called on an empty vector.
    ASSERT_FALSE(reported.empty());

    std::string path = dir.File("multiplier.png");
    ASSERT_TRUE(backend->SaveScreenshot(path));
    // When the variable is set, each case also leaves a copy under its own name in that folder;
    // the test does not depend on it.
    if (const char* keep = std::getenv("KESTO_KEEP_SHOTS"))
        backend->SaveScreenshot(fmt::format("{}/multiplier_{}.png", keep, GetParam().name));
    std::string error;
    auto image = platform::PixelImage::LoadPng(path, &error);
    ASSERT_TRUE(image) << error;

    const float x = strip.needle->transform()->localPosition().x;
    // Adding 2.5 slot widths (350) puts the strip's left edge at 0. An x of -206 gives 144 / 140 =
    // 1.03, so slot 1, the left x3. The floor keeps a needle left of the strip at -1, where a bare
    // cast could round it up to 0 and hide it from the check below.
    const int slot = static_cast<int>(
        std::floor((x + 2.5f * MultiplierView::kSlotWidth) / MultiplierView::kSlotWidth));
    ASSERT_GE(slot, 0);
    ASSERT_LT(slot, 5);
    EXPECT_EQ(reported.back(), strip.slots[static_cast<std::size_t>(slot)]->MultiplyValue())
        << "the last slot entered is the one under the needle";
    // The strip is built at {0, 0}, which is pixel 540, 960 on the screen. Cutting x to a whole
    // pixel still hits the blade, which is 16 wide.
    const int sx = 540 + static_cast<int>(x);
    EXPECT_LE(Color32::Distance(image->PixelAtScreen(sx, 960 + 40), {255, 255, 255}), 12)
        << "the white needle";
    // Beside the needle, the slot's own face.
    const platform::Color32 face =
        platform::Color32::FromColor(strip.slots[static_cast<std::size_t>(slot)]
                                         ->gameObject()
                                         ->GetComponent<platform::Image>()
                                         ->color());
    // Steps 30 pixels from the needle towards the slot's middle, clear of the blade and its shade.
    // At x -206 the slot's centre is -140, the offset is -66, and the sample moves right, onto the
    // face.
    const int side = sx + (x - (slot - 2) * MultiplierView::kSlotWidth > 0 ? -30 : 30);
    EXPECT_LE(Color32::Distance(image->PixelAtScreen(side, 960 - 50), face), 16)
        << fmt::format("the slot's face at x {}", side);
    // The listener holds a reference to the local vector, so it is cut off before that vector
    // goes.
    token.Disconnect();
}

// In its first second the needle is at -350 * cos(pi * t): about -206 at 0.3 (slot 1, x3), 0 at
// 0.5 (slot 2, x5) and about 346 at 0.95 (slot 4, x2).
INSTANTIATE_TEST_SUITE_P(Stops, MultiplierScreenshotTest,
                         ::testing::Values(StopCase{"EarlyOverX3", 0.3},
                                           StopCase{"MiddleOverX5", 0.5},
                                           StopCase{"LateOverX2", 0.95}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
