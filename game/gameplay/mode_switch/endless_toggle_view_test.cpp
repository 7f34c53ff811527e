// The mode button drawn: each face in its place, and a tap that turns it over.
#include "game/gameplay/mode_switch/endless_toggle_view.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "game/gameplay/mode_switch/endless_toggle_handler.h"
#include "platform/render/color32.h"
#include "platform/render/pixel_image.h"
#include "platform/render/render_service.h"
#include "platform/render/sdl_software_backend.h"
#include "platform/storage/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_test_fixture.h"

namespace game {
namespace {

using platform::Color32;

// Far from both icon accents, so a missing icon cannot pass the colour checks.
constexpr Color32 kBackground{28, 24, 66, 255};

// Draws the button with the software backend and reads colours back from saved screenshots. A test
// takes a Shot into `image` before asking ColourOf, which samples that picture and not the live
// screen.
class EndlessToggleViewTest : public platform::testing::UiTest {
  protected:
    void SetUp() override {
        // The screen and the backend share one size, so element positions on screen correspond to
        // pixels in the picture.
        SetScreen(1080, 1920);
        std::string error;
        backend = platform::SdlSoftwareBackend::Create(1080, 1920, &error);
        ASSERT_TRUE(backend) << error;
        world().Service<platform::RenderService>().SetBackend(backend);
        auto configs = std::make_shared<EndlessLevelConfigs>();
        // -1 keeps the switch visible at any level and lets the stored choice decide the mode.
        configs->data.endlessActivateLevel = -1;

        world().BeginConstruction();
        platform::Canvas* canvas = MakeCanvas();
        auto* back =
            MakeGraphic<platform::Image>("Background", canvas->transform(), {}, {1080, 1920});
        back->SetColor(kBackground.ToColor());
        // The background covers the whole screen, so it is kept out of hit testing and taps go to
        // the button.
        back->SetRaycastTarget(false);
        toggle = EndlessToggleView::Build(canvas->transform(), {0, -620});
        // Set before construction ends, so the handler's Start finds this config.
        toggle->endlessLevelConfigs = configs;
        world().EndConstruction();
        // Lets Start choose the face and a frame be drawn before the first screenshot.
        Step(2);
    }

    // Saves the current frame under the fixture's temporary folder and loads it back. A failed
    // load records a test failure and returns an empty value, which callers must check before
    // sampling.
    std::optional<platform::PixelImage> Shot(const char* name) {
        std::string path = dir.File(name);
        EXPECT_TRUE(backend->SaveScreenshot(path));
        // KESTO_SHOTS keeps a copy for a person to look at.
        if (const char* keep = std::getenv("KESTO_SHOTS"))
            backend->SaveScreenshot(std::string(keep) + "/" + name);
        std::string error;
        auto image = platform::PixelImage::LoadPng(path, &error);
        EXPECT_TRUE(image) << error;
        return image;
    }
    // The colour of an element on screen, on its vertical middle line at `up` of its
    // height from the bottom edge.
    Color32 ColourOf(const platform::Ref<platform::GameObject>& face, const char* child, float up) {
        // The child is looked up by the name the view gave it, such as "Icon"; renaming it there
        // breaks this lookup.
        auto* rect = platform::RectTransform::Of(face->transform()->Find(child)->gameObject());
        platform::Rect r = ScreenRect(rect);
        // `up` is a fraction of the height: 0.5 samples the centre, 0.25 a point halfway between
        // the bottom edge and the centre.
        return image->PixelAtScreen(static_cast<int>(r.x + r.width / 2),
                                    static_cast<int>(r.y + r.height * up));
    }
    // Worked out from the button's place on screen, so the tap still lands if the view is moved or
    // resized.
    platform::Vector2 ButtonCentre() {
        platform::Rect r = ScreenRect(platform::RectTransform::Of(toggle->gameObject()));
        return {r.x + r.width / 2, r.y + r.height / 2};
    }

    std::shared_ptr<platform::SdlSoftwareBackend> backend;
    platform::testing::TempDir dir;
    EndlessToggleHandler* toggle = nullptr;
    std::optional<platform::PixelImage> image;
};

TEST_F(EndlessToggleViewTest, LevelModeOffersEndlessAndATapTurnsTheButtonOver) {
    // No choice is stored, so Start reads 0 and picks level mode, whose face offers endless.
    ASSERT_FALSE(EndlessToggleHandler::IsEndless());
    image = Shot("mode_switch_level.png");
    ASSERT_TRUE(image);
    // The expected colour is the view's endless accent. The distance of up to 40 leaves room for
    // small drawing differences.
    EXPECT_LE(Color32::Distance(ColourOf(toggle->endlessButton, "Icon", 0.5f), {255, 204, 64, 255}),
              40)
        << "the star of the endless face";

    // A real tap at the centre also covers the click connection made in the view, which calling
    // the handler directly would skip.
    ASSERT_TRUE(Tap(ButtonCentre()));
    // The picture has to be redrawn before the second shot, or it would still show the endless
    // face.
    Step(2);
    EXPECT_TRUE(EndlessToggleHandler::IsEndless());
    EXPECT_EQ(platform::Preferences::GetInt("IsEndlessKey"), 1);
    EXPECT_FALSE(toggle->endlessButton->activeSelf());
    image = Shot("mode_switch_endless.png");
    ASSERT_TRUE(image);
    // The expected colour is now the level accent, sampled in the lower part of the icon.
    EXPECT_LE(Color32::Distance(ColourOf(toggle->levelButton, "Icon", 0.25f), {110, 214, 255, 255}),
              40)
        << "the chest of the level face, below its lock";
}

}  // namespace
}  // namespace game
