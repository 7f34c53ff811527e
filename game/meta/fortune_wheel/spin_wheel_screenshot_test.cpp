// A headless frame of the fortune wheel caught mid-spin, read back from the PNG: the
// highlight glows behind the raised, enlarged wheel, the disc has turned away from its
// rest angle, and the spin button has faded out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "game/meta/economy/currency_section.h"
#include "game/meta/economy/currency_service.h"
#include "game/meta/economy/game_configs.h"
#include "game/meta/fortune_wheel/spin_wheel_popup.h"
#include "game/meta/fortune_wheel/spin_wheel_popup_view.h"
#include "game/meta/timers/timer_service.h"
#include "game/meta/wheels/wheels_test_fixture.h"
#include "game/ui/hud/ui_palette.h"
#include "platform/core/objects.h"
#include "platform/render/color32.h"
#include "platform/render/particle_system.h"
#include "platform/render/pixel_image.h"
#include "platform/render/render_service.h"
#include "platform/render/sdl_software_backend.h"
#include "platform/ui/ui_test_fixture.h"

namespace game {
namespace {

using platform::Color32;

// Uses the UI fixture as it stands; the test sets its own screen size, services and popup.
class SpinWheelScreenshotTest : public platform::testing::UiTest {};

// Walks one popup through its life: at rest, 2.5 seconds into a spin, and after the stop. The
// render backend is attached just around the frames that are saved, so the simulated seconds
// between them cost no drawing.
TEST_F(SpinWheelScreenshotTest, MidSpinTheWheelTurnsRaisedInItsHighlight) {
    SetScreen(1080, 1920);
    std::string error;
    std::shared_ptr<platform::SdlSoftwareBackend> backend =
        platform::SdlSoftwareBackend::Create(1080, 1920, &error);
    ASSERT_TRUE(backend) << error;
    // Builds a currency entry with nothing but its key set.
    auto asset = [](const char* key) {
        auto a = std::make_shared<CurrencyScriptable>();
        a->key = key;
        return a;
    };
    Kesto::Settings()->Section<CurrencySection>().currencyScriptables = {asset("Gem"), asset("Key"),
                                                                         asset("SkipItTicket")};

    world().BeginConstruction();
    platform::Canvas* canvas = MakeCanvas("Canvas", 0.5f);
    auto* back = MakeGraphic<platform::Image>("Screen", canvas->transform(), {}, {1080, 1920});
    back->SetColor(ui_palette::kScreen.ToColor());
    auto* services = platform::GameObject::Create("Services");
    services->AddComponent<CurrencyService>();
    services->AddComponent<TimerService>();
    auto* skins = services->AddComponent<testing::FakeWheelSkins>();
    // The same id goes to the popup's template below, so the skin named there is found in this
    // catalogue.
    skins->catalogue = {testing::GemSkin("fox")};
    world().EndConstruction();
    // One frame passes with the services in place before the popup that relies on them is built.
    Step();

    auto configs = std::make_shared<GameConfigs>();
    configs->data.SetFortuneWheelSettings({{{0, 50, 30, 0, 0},
                                            {2, 1, 10, 0, 0},
                                            {0, 100, 20, 1, 0},
                                            {3, 1, 10, 0, 0},
                                            {0, 25, 35, 0, 0},
                                            {1, 1, 5, 0, 200},
                                            {0, 200, 8, 2, 0},
                                            {2, 2, 5, 0, 0}}});
    world().BeginConstruction();
    platform::GameObject* go = platform::Instantiate(
        SpinWheelPopupView::Template({"fox"}).objectTemplate, canvas->transform());
    world().EndConstruction();
    auto* popup = go->GetComponent<SpinWheelPopup>();
    // The configs and skins are handed over before Appear, so the popup has them when it opens.
    popup->InjectDependencies({{configs}, {}});
    popup->skins = InterfaceRef<IWheelSkins>(skins);
    popup->Appear();
    tw.StepSeconds(0.5);
    // The half second lets the popup finish appearing; the click below is meant for a wheel that
    // offers a free spin.
    ASSERT_EQ(popup->CurrentState(), SpinWheelPopup::State::Free);
    // With KESTO_KEEP_SHOTS naming a directory, extra pictures are kept there for a person to look
    // at; no expectation reads them. The backend is detached again so that the 2.5 seconds of
    // spinning are not drawn.
    if (const char* keep = std::getenv("KESTO_KEEP_SHOTS")) {
        world().Service<platform::RenderService>().SetBackend(backend);
        Step();
        backend->SaveScreenshot(std::string(keep) + "/fortune_wheel_idle.png");
        world().Service<platform::RenderService>().SetBackend(nullptr);
    }
    popup->OnSpinButtonClicked();
    tw.StepSeconds(2.5);
    // Guards the picture checks below: they hold for a wheel in motion, not for one that has
    // already stopped.
    ASSERT_TRUE(popup->IsSpinning());

    // Drawn only now: software frames are slow.
    world().Service<platform::RenderService>().SetBackend(backend);
    // The backend needs one drawn frame before there is a picture to save.
    Step();
    platform::testing::TempDir dir;
    std::string path = dir.File("wheel_mid_spin.png");
    ASSERT_TRUE(backend->SaveScreenshot(path));
    if (const char* keep = std::getenv("KESTO_KEEP_SHOTS"))
        backend->SaveScreenshot(std::string(keep) + "/fortune_wheel_mid_spin.png");
    auto image = platform::PixelImage::LoadPng(path, &error);
    ASSERT_TRUE(image) << error;

    const float rotation = popup->m_pickerWheel->wheelCircle->localRotation();
    // Rotation is in degrees and clockwise is negative, so this asks for more than a quarter turn.
    EXPECT_LT(rotation, -90) << "the disc has turned clockwise";
    EXPECT_NEAR(popup->m_pickerWheel->transform()->localScale().x, 1.2f, 0.01f);
    EXPECT_NEAR(popup->spinButtonGroup->alpha(), 0, 0.01f);
    // Screen y grows upwards from the bottom; the wheel stands raised to design y 200.
    auto at = [&](float x, float y) {
        // Offsets count from the middle of the 1080 by 1920 screen, one design unit to a pixel:
        // at(-500, 200) reads pixel (40, 1160).
        return image->PixelAtScreen(static_cast<int>(540 + x), static_cast<int>(960 + y));
    };
    // The gold rim at the top of the raised, enlarged wheel.
    const float rimY = 200 + (PickerWheelView::kDiameter / 2 + 30) * 1.2f;
    // The sample lies 120 to the left, where the circle has already dropped a little below its
    // top, hence the 8 pixels less. The tolerance leaves room for shading and blended edges.
    EXPECT_LT(Color32::Distance(at(-120, rimY - 8), ui_palette::kGold), 90);
    // The slices: saturated colours all round the disc, not the empty face.
    int coloured = 0;
    // Sixteen samples, 22.5 degrees apart, on a circle of radius 300 around the raised wheel's
    // centre: i = 0 is straight up and i = 4 is to the right, at pixel (840, 1160).
    for (int i = 0; i < 16; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / 16;
        Color32 c = at(std::sin(a) * 300, 200 + std::cos(a) * 300);
        // The gap between the strongest and weakest channel measures saturation: white, grey and
        // black give about 0, while a vivid colour goes well over 80.
        const int hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
        coloured += hi - lo > 80 ? 1 : 0;
    }
    // Up to four samples may land on something pale, such as an icon or a label, at whatever angle
    // the disc was caught.
    EXPECT_GE(coloured, 12);
    // The highlight lights the backdrop beside the wheel.
    Color32 glow = at(-500, 200);
    // This spot is 40 pixels from the left edge; without the glow its red would equal the plain
    // backdrop's.
    EXPECT_GT(glow.r, ui_palette::kScreen.r + 30);

    // At the end the slice won plays its burst of sparks.
    world().Service<platform::RenderService>().SetBackend(nullptr);
    // The limit of 480 frames makes a spin that never ends fail the assertion below rather than
    // hang the test.
    for (int frame = 0; frame < 60 * 8 && popup->IsSpinning(); ++frame)
        Step();
    ASSERT_FALSE(popup->IsSpinning());
    tw.StepSeconds(0.6);
    int sparks = 0;
    // Summing over every particle system in the popup keeps the check independent of which slice
    // won.
    for (auto* burst : popup->GetComponentsInChildren<platform::ParticleSystem>())
        sparks += burst->particleCount();
    EXPECT_GT(sparks, 0);
    if (const char* keep = std::getenv("KESTO_KEEP_SHOTS")) {
        world().Service<platform::RenderService>().SetBackend(backend);
        Step();
        backend->SaveScreenshot(std::string(keep) + "/fortune_wheel_won.png");
    }
}

}  // namespace
}  // namespace game
