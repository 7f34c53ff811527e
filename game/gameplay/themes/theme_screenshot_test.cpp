// One run frame in several themes (two level themes, endless, fever), read back from the
// PNG: the sky gradient, the ring and the arcs take the run's theme, after the zoom to
// the play view.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "game/gameplay/levels/level_service.h"
#include "game/gameplay/run/run_view.h"
#include "game/gameplay/targets/target_base.h"
#include "game/gameplay/targets/targets_view.h"
#include "game/gameplay/themes/camera_handler.h"
#include "game/gameplay/themes/theme_handler.h"
#include "game/gameplay/themes/theme_view.h"
#include "game/testing/run_fixture.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/color32.h"
#include "platform/render/pixel_image.h"
#include "platform/render/render_service.h"
#include "platform/render/sdl_software_backend.h"
#include "platform/render/texture.h"
#include "platform/storage/preferences.h"
#include "platform/testing/screen_capture.h"

namespace game {
namespace {

using platform::Color32;

// One row of the test: the run to build and the theme it should show. themeIndex is compared with
// the handler's index in every row, but it picks the expected theme only when both flags are
// false.
struct ThemeShot {
    const char* name;
    int levelNumber;
    int themeIndex;
    bool endless = false;
    bool fever = false;
};

class ThemeScreenshotTest : public testing::RunFixture,
                            public ::testing::WithParamInterface<ThemeShot> {
  protected:
    // The capture is attached before a test builds its stage. A fatal failure here keeps the test
    // body from running.
    void SetUp() override { ASSERT_TRUE(screen.Attach(world())); }

    // The stage first, so the run's container finds its camera, background and changers.
    void BuildRun(int levelNumber, bool endless) {
        // Stored before LevelService is created, so a number read while the service starts up is
        // already this row's.
        platform::Preferences::SetInt("Kesto.LevelService.CurrentLevelNumber", levelNumber);
        world().BeginConstruction();
        platform::GameObject::Create("Levels")->AddComponent<LevelService>();
        RunView::BuildStage();
        RunView::BuildHud();
        world().EndConstruction();
        UseLevel({{{testing::Standard(0, 3)}}});
        Build(endless);
        // Fetched only after the stage is built; the pointer is null until then, and AtWorld uses
        // it unchecked, so the test asserts it first.
        camera = platform::Camera::main();
    }

    // A failed capture becomes a default image, so an empty optional is never dereferenced.
    platform::PixelImage Shoot(const std::string& name) {
        auto image = screen.Shot(name);
        return image ? *image : platform::PixelImage();
    }

    // Goes through the run's own camera, so a sample stays on the same world point whatever the
    // zoom. The casts drop the fraction of a pixel.
    Color32 AtWorld(const platform::PixelImage& image, float x, float y) const {
        platform::Vector3 screen = camera->WorldToScreenPoint({x, y, 0});
        return image.PixelAtScreen(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }
    // Angles start at the top and grow counter-clockwise: 0 gives (0, R), 90 gives (-R, 0) and 180
    // gives (0, -R), with R the middle of the ring's band.
    Color32 OnRing(const platform::PixelImage& image, float degrees) const {
        float a = degrees * platform::kDeg2Rad;
        return AtWorld(image, -std::sin(a) * TargetsView::kRingMiddle,
                       std::cos(a) * TargetsView::kRingMiddle);
    }
    // The wanted colour is first rounded to bytes like the PNG's pixels, so the tolerance is in
    // Color32 distance units.
    static void ExpectNear(Color32 got, platform::Color want, int tolerance, const char* what) {
        Color32 w = Color32::FromColor(want);
        EXPECT_LE(Color32::Distance(got, w), tolerance)
            << what
            << fmt::format(": got ({}, {}, {}), want ({}, {}, {})", got.r, got.g, got.b, w.r, w.g,
                           w.b);
    }

    platform::testing::ScreenCapture screen;
    platform::Camera* camera = nullptr;
};

TEST_P(ThemeScreenshotTest, TheRunFrameTakesItsTheme) {
    const ThemeShot& shot = GetParam();
    BuildRun(shot.levelNumber, shot.endless);
    ASSERT_TRUE(camera);
    Play();
    Hold();
    TargetBase* target = FirstTarget();
    ASSERT_TRUE(target);
    const float arc = target->transform()->rotation();
    // Turns the player 100 degrees from the arc, which is 80 degrees from the bare point opposite,
    // so it stands clear of both ring samples.
    player->TurnTo(arc + 100);
    if (shot.fever)
        FillComboToFever();
    // Lets the zoom and the theme change play out; the camera size is checked to 0.001 just below.
    tw.StepSeconds(0.8);
    auto themes = container->Resolve<ThemeHandler>();
    ASSERT_EQ(themes->ThemeIndex(), shot.themeIndex);
    const ThemeSettings& all = ThemeView::StandardThemes();
    // Fever is tested first because the fever row sets endless too; the other order would expect
    // the endless theme there.
    const Theme& theme = shot.fever     ? all.FeverTheme()
                         : shot.endless ? all.EndlessTheme()
                                        : all.Themes()[shot.themeIndex];
    EXPECT_EQ(themes->ActiveTheme().name, theme.name);
    EXPECT_NEAR(camera->orthographicSize(), CameraHandler::GamePlaySizeFor(1080.0f / 1920), 1e-3)
        << "zoomed to the play view";
    platform::PixelImage image = Shoot(fmt::format("theme_{}.png", shot.name));

    // The sky at the middle row, left of the ring: half-way down the gradient.
    const platform::Sprite* sky = theme.backGroundSprite;
    ASSERT_TRUE(sky);
    // Column 0 is enough, since each gradient row has a single colour. Row 128 of 256 matches
    // screen row 960 of 1920.
    const platform::Color32 mid = sky->texture()->GetPixel(0, sky->texture()->height() / 2);
    EXPECT_LE(Color32::Distance(image.PixelAtScreen(20, 960), mid), 12) << "the sky gradient";
    ExpectNear(OnRing(image, arc + 180), ThemeHandler::ColorOf(theme, ColorType::Road, {}), 16,
               "the bare ring opposite the arc");
    ExpectNear(OnRing(image, arc), ThemeHandler::ColorOf(theme, ColorType::Target, {}), 30,
               "the arc");
}

// The name serves as the test's suffix and as part of the PNG's file name, so it must be unique
// and, for googletest, alphanumeric.
INSTANTIATE_TEST_SUITE_P(Themes, ThemeScreenshotTest,
                         ::testing::Values(ThemeShot{"night", 0, 0}, ThemeShot{"lagoon", 5, 1},
                                           ThemeShot{"endless", 2, 2, true},
                                           ThemeShot{"fever", 2, 2, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
