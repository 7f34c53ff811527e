// A headless frame drawn by the software backend, written to PNG and read back: a panel
// caught half-way through its scale-and-fade appear, and a button held down in its
// pressed tint.
#include <gtest/gtest.h>

#include <string>

#include <fmt/format.h>

#include "game/ui/buttons/default_button.h"
#include "game/ui/panels/base_panel.h"
#include "game/ui/panels/base_panel_extension.h"
#include "game/ui/panels/fade_panel_extension.h"
#include "game/ui/panels/panel_service.h"
#include "game/ui/panels/scale_panel_extension.h"
#include "platform/render/color32.h"
#include "platform/render/pixel_image.h"
#include "platform/render/render_service.h"
#include "platform/render/sdl_software_backend.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_test_fixture.h"

namespace game {
namespace {

using platform::Color32;

constexpr Color32 kBackground{30, 30, 40};
constexpr Color32 kPanel{230, 90, 60};
constexpr Color32 kButton{60, 140, 230};
constexpr float kAppearSeconds = 1.0f;

class ButtonsScreenshotTest : public platform::testing::UiTest {
  protected:
    void SetUp() override {
        SetScreen(1080, 1920);  // design resolution: one design unit a pixel
        std::string error;
        backend = platform::SdlSoftwareBackend::Create(1080, 1920, &error);
        ASSERT_TRUE(backend) << error;
        world().Service<platform::RenderService>().SetBackend(backend);

        world().BeginConstruction();
        platform::Canvas* canvas = MakeCanvas();
        canvas->gameObject()->AddComponent<PanelService>();
        platform::Transform* root = canvas->transform();
        auto* back = MakeGraphic<platform::Image>("Background", root, {}, {1080, 1920});
        back->SetColor(kBackground.ToColor());
        back->SetRaycastTarget(false);

        platform::GameObject* panelObject = platform::GameObject::Create("Panel", root);
        Place(panelObject, root, {0, 350}, {700, 700});
        auto* scale = BasePanelExtension::AddTo<ScalePanelExtension>(panelObject);
        scale->appearDuration = kAppearSeconds;
        auto* fade = BasePanelExtension::AddTo<FadePanelExtension>(panelObject);
        fade->appearDuration = kAppearSeconds;
        panel = BasePanel::AddTo<BasePanel>(panelObject);
        auto* face = MakeGraphic<platform::Image>("Face", panelObject->transform(), {}, {700, 700});
        face->SetColor(kPanel.ToColor());
        face->SetRaycastTarget(false);

        auto* buttonFace = MakeGraphic<platform::Image>("Button", root, {0, -600}, {420, 150});
        buttonFace->SetSprite("rounded_box");
        buttonFace->SetType(platform::Image::Type::Sliced);
        buttonFace->SetColor(kButton.ToColor());
        button = BaseButton::AddTo<DefaultButton>(buttonFace->gameObject());
        world().EndConstruction();
        Step();
    }

    // A screen point of an element's full-size rectangle, as fractions of it.
    static platform::Vector2 At(platform::Component* c, float fx, float fy) {
        platform::Rect r = ScreenRect(platform::RectTransform::Of(c->gameObject()));
        return {r.x + r.width * fx, r.y + r.height * fy};
    }
    static void ExpectNear(const platform::PixelImage& image, platform::Vector2 p, Color32 want,
                           const char* what) {
        Color32 got = image.PixelAtScreen(static_cast<int>(p.x), static_cast<int>(p.y));
        EXPECT_LE(Color32::Distance(got, want), 12)
            << what
            << fmt::format(": at ({:.0f}, {:.0f}) got ({}, {}, {}), want ({}, {}, {})", p.x, p.y,
                           got.r, got.g, got.b, want.r, want.g, want.b);
    }
    static Color32 Lerp(Color32 a, Color32 b, float t) {
        auto mix = [t](std::uint8_t x, std::uint8_t y) {
            return static_cast<std::uint8_t>(
                static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t + 0.5f);
        };
        return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b)};
    }
    static Color32 Scaled(Color32 c, float k) {
        auto mul = [k](std::uint8_t x) {
            return static_cast<std::uint8_t>(static_cast<float>(x) * k + 0.5f);
        };
        return {mul(c.r), mul(c.g), mul(c.b)};
    }

    std::shared_ptr<platform::SdlSoftwareBackend> backend;
    platform::testing::TempDir dir;
    BasePanel* panel = nullptr;
    DefaultButton* button = nullptr;
};

TEST_F(ButtonsScreenshotTest, APanelHalfWayInAndAButtonHeldDown) {
    panel->Appear();
    ASSERT_TRUE(Down(At(button, 0.5f, 0.5f))) << "the press lands on the button";
    tw.StepSeconds(kAppearSeconds / 2);

    // Caught in the middle of the animation, the button still held.
    ASSERT_TRUE(panel->IsAppearing());
    float scale = panel->transform()->localScale().x;
    float alpha = panel->CanvasGroup()->alpha();
    ASSERT_GT(scale, 0.3f);
    ASSERT_LT(scale, 0.7f);
    ASSERT_GT(alpha, 0.3f);
    ASSERT_LT(alpha, 0.7f);
    ASSERT_EQ(button->UiButton()->currentSelectionState(),
              platform::Selectable::SelectionState::Pressed);

    std::string path = dir.File("buttons.png");
    ASSERT_TRUE(backend->SaveScreenshot(path));
    std::string error;
    auto image = platform::PixelImage::LoadPng(path, &error);
    ASSERT_TRUE(image) << error;

    // The panel: its face faded over the background in the shrunk middle, and the
    // background where the full-size panel will reach but the half-size one does not.
    // Offsets are design units from the panel's centre (the canvas draws 1:1 here).
    Color32 faded = Lerp(kBackground, kPanel, alpha);
    platform::Vector2 centre = At(panel, 0.5f, 0.5f);
    auto off = [&](float dx, float dy) { return platform::Vector2{centre.x + dx, centre.y + dy}; };
    const float half = 350;  // of the full-size panel
    ExpectNear(*image, centre, faded, "faded panel middle");
    ExpectNear(*image, off(half * scale - 20, 0), faded, "faded panel near its shrunk edge");
    ExpectNear(*image, off(0, half * scale - 20), faded, "faded panel near its shrunk top");
    ExpectNear(*image, off(half * scale + 20, 0), kBackground, "beyond the shrunk panel");
    ExpectNear(*image, off(half - 20, half - 20), kBackground, "corner of the full-size panel");

    // The button: the pressed tint over its colour, not the colour itself.
    const auto& colors = button->UiButton()->colors();
    Color32 pressed = Scaled(kButton, colors.pressedColor.r * colors.colorMultiplier);
    ASSERT_GT(Color32::Distance(pressed, kButton), 30) << "the tints differ enough to tell";
    ExpectNear(*image, At(button, 0.5f, 0.5f), pressed, "pressed button middle");
    ExpectNear(*image, At(button, 0.2f, 0.5f), pressed, "pressed button face");
    ExpectNear(*image, At(button, 0.5f, 1.3f), kBackground, "above the button");

    // Released, the same button draws in its own colour again.
    Up(At(button, 0.5f, 0.5f));
    tw.StepSeconds(colors.fadeDuration + 0.05f);
    ASSERT_TRUE(backend->SaveScreenshot(path));
    image = platform::PixelImage::LoadPng(path, &error);
    ASSERT_TRUE(image) << error;
    ExpectNear(*image, At(button, 0.5f, 0.5f), kButton, "released button middle");

    // The appear runs to its end, so the world never closes on it half-way.
    tw.StepSeconds(kAppearSeconds);
    EXPECT_TRUE(panel->IsVisible());
    EXPECT_FALSE(panel->IsAppearing());
}

}  // namespace
}  // namespace game
