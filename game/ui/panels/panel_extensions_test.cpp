/*
 * Exercises the panel extensions in simulated time, on panels built by the shared fixture. A
 * parameterised test covers the value each kind of extension holds before any appearance. The
 * tests after it start transitions, mostly on the extension itself, and step the clock to moments
 * just before and just after an expected change, so a shifted timeline fails on one side or the
 * other.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>

#include "game/ui/panels/fade_panel_extension.h"
#include "game/ui/panels/mask_fade_panel_extension.h"
#include "game/ui/panels/panel_test_fixture.h"
#include "game/ui/panels/rect_size_panel_extension.h"
#include "game/ui/panels/scale_panel_extension.h"
#include "platform/core/objects.h"
#include "platform/ui/canvas_group.h"

namespace game {
namespace {

using testing::PanelTest;

// --- start values ---

enum class ExtensionKind { Fade, Scale, RectSize };

struct StartCase {
    const char* name;
    ExtensionKind kind;
    bool visibleAtStart;
    float expected;  // alpha, scale x or width
};

// GoogleTest finds this overload by argument lookup and prints the case's name in failure messages
// instead of the struct's raw bytes.
void PrintTo(const StartCase& c, std::ostream* os) {
    *os << c.name;
}

// PanelTest already brings the test base class, so only the parameter interface is added; deriving
// from TestWithParam as well would bring that base in twice.
class ExtensionStartTest : public PanelTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(ExtensionStartTest, StartValueIsSetBeforeThePanelEverAppears) {
    const StartCase& c = GetParam();
    BasePanelExtension* extension = nullptr;
    // The start flag is set inside the setup callback and Appear is never called, so the value
    // read afterwards is the start value and not the result of a transition requested here.
    MakePanel<BasePanel>("Panel", false, nullptr, [&](BasePanel* panel) {
        platform::GameObject* go = panel->gameObject();
        switch (c.kind) {
            case ExtensionKind::Fade: {
                auto* e = BasePanelExtension::AddTo<FadePanelExtension>(go);
                e->isVisibleAtStart = c.visibleAtStart;
                extension = e;
                break;
            }
            case ExtensionKind::Scale: {
                auto* e = BasePanelExtension::AddTo<ScalePanelExtension>(go);
                e->isVisibleAtStart = c.visibleAtStart;
                extension = e;
                break;
            }
            case ExtensionKind::RectSize: {
                auto* e = BasePanelExtension::AddTo<RectSizePanelExtension>(go);
                // This kind names its start flag differently; the table's visibleAtStart feeds it
                // all the same.
                e->isActiveAtStart = c.visibleAtStart;
                extension = e;
                break;
            }
        }
    });
    ASSERT_TRUE(extension->IsInitialized());
    // Each kind keeps its start value in another place, so expected is compared with the alpha,
    // the x scale or the width.
    switch (c.kind) {
        case ExtensionKind::Fade:
            EXPECT_FLOAT_EQ(extension->CanvasGroup()->alpha(), c.expected);
            break;
        case ExtensionKind::Scale:
            EXPECT_FLOAT_EQ(extension->transform()->localScale().x, c.expected);
            break;
        case ExtensionKind::RectSize:
            EXPECT_FLOAT_EQ(extension->PanelRect()->sizeDelta().x, c.expected);
            break;
    }
}

// The lambda turns each case's name into the last part of the test's name. GoogleTest needs these
// to be unique and free of spaces, which new rows must respect.
INSTANTIATE_TEST_SUITE_P(
    Extensions, ExtensionStartTest,
    ::testing::Values(StartCase{"FadeHidden", ExtensionKind::Fade, false, 0},
                      StartCase{"FadeVisible", ExtensionKind::Fade, true, 1},
                      StartCase{"ScaleHidden", ExtensionKind::Scale, false, 0},
                      StartCase{"ScaleVisible", ExtensionKind::Scale, true, 1},
                      StartCase{"RectSizeHidden", ExtensionKind::RectSize, false, 0},
                      StartCase{"RectSizeActive", ExtensionKind::RectSize, true, 512}),
    [](const ::testing::TestParamInfo<StartCase>& i) { return i.param.name; });

// --- transitions ---

TEST_F(PanelTest, AppearOnADisappearingFadeTurnsBackFromTheCurrentAlpha) {
    FadePanelExtension* fade = nullptr;
    BasePanel* panel = MakePanel<BasePanel>("Panel", true, &fade);
    panel->Appear();
    tw.StepSeconds(0.5);
    ASSERT_FLOAT_EQ(fade->CanvasGroup()->alpha(), 1);
    // Called on the extension, not on the panel, so the panel is not asked to disappear.
    fade->Disappear(std::nullopt, std::nullopt);
    tw.StepSeconds(0.125);
    float midway = fade->CanvasGroup()->alpha();
    // Guards the test itself: with an alpha near 0 or 1 here, the comparisons after the turn could
    // not tell a continued fade from a restarted one.
    ASSERT_GT(midway, 0.2f);
    ASSERT_LT(midway, 0.8f);

    fade->Appear(std::nullopt, std::nullopt);
    EXPECT_TRUE(fade->IsAppearing());
    EXPECT_FALSE(fade->IsDisappearing()) << "the killed disappear takes its flag with it";
    // One step after the turn the alpha may not be below midway, which rules out a restart from 0,
    // nor already at 1, which rules out a jump to the end.
    Step();
    EXPECT_GE(fade->CanvasGroup()->alpha(), midway);
    EXPECT_LT(fade->CanvasGroup()->alpha(), 1);
    tw.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(fade->CanvasGroup()->alpha(), 1);
    EXPECT_FALSE(fade->IsAppearing());
}

TEST_F(PanelTest, FadeWaitsItsDelayThenTweensForItsDuration) {
    FadePanelExtension* fade = nullptr;
    MakePanel<BasePanel>("Panel", true, &fade);
    // With a delay of 0.5 s and a duration of 1 s the fade runs from 0.5 to 1.5 s. The samples
    // fall at 0.45 s, still 0; at 1.0 s, about half; and at 1.55 s, finished. The tolerance of
    // 0.05 leaves room for the size of a step.
    fade->Appear(0.5f, 1.0f);
    tw.StepSeconds(0.45);
    EXPECT_FLOAT_EQ(fade->CanvasGroup()->alpha(), 0);
    tw.StepSeconds(0.55);
    EXPECT_NEAR(fade->CanvasGroup()->alpha(), 0.5f, 0.05f);
    EXPECT_TRUE(fade->IsAppearing());
    tw.StepSeconds(0.55);
    EXPECT_FALSE(fade->IsAppearing());
}

TEST_F(PanelTest, MaskFadeKeepsItsOwnTimelineWhateverItIsGiven) {
    MaskFadePanelExtension* mask = nullptr;
    MakePanel<BasePanel>("Loading", false, nullptr, [&](BasePanel* p) { mask = AddMask(p); });
    // If these times were used, the transition would last until 7 s. It must end at 0.55 s
    // instead, between the samples at 0.5 and 0.6 s.
    mask->Appear(2.0f, 5.0f);
    tw.StepSeconds(0.5);
    EXPECT_TRUE(mask->IsAppearing());
    tw.StepSeconds(0.1);
    EXPECT_FALSE(mask->IsAppearing());
    EXPECT_FLOAT_EQ(mask->coloredLoadingImage->alpha(), 1);

    mask->Disappear(std::nullopt, std::nullopt);
    // The same bracket around the 0.9 s of the disappear: still running at 0.85 s, over at 0.95 s.
    tw.StepSeconds(0.85);
    EXPECT_TRUE(mask->IsDisappearing());
    tw.StepSeconds(0.1);
    EXPECT_FALSE(mask->IsDisappearing());
    EXPECT_FLOAT_EQ(mask->loadingImage->transform()->localScale().x, 40);
    EXPECT_FLOAT_EQ(mask->backgroundImage->alpha(), 0);
}

TEST_F(PanelTest, ExtensionClearsItsFlagWhenAThingItAnimatesIsDestroyed) {
    MaskFadePanelExtension* mask = nullptr;
    MakePanel<BasePanel>("Loading", false, nullptr, [&](BasePanel* p) { mask = AddMask(p); });
    mask->Appear(std::nullopt, std::nullopt);
    Step(3);
    // The background's fade covers the first 0.2 s of the appear, so its target goes away early in
    // the transition. The flag has to clear although the timeline was cut short.
    platform::Destroy(mask->backgroundImage->gameObject());
    Step(2);
    EXPECT_FALSE(mask->IsAppearing()) << "a panel waiting on it would wait forever";
}

TEST_F(PanelTest, ExtensionWithoutAGivenPanelFindsTheNearestAbove) {
    BasePanel* panel = MakePanel<BasePanel>("Panel", false);
    world().BeginConstruction();
    platform::GameObject* child = platform::GameObject::Create("Child", panel->transform());
    auto* fade = BasePanelExtension::AddTo<FadePanelExtension>(child);
    world().EndConstruction();
    // The child has no panel of its own, so the search has to climb to its parent.
    fade->Initialize(nullptr);
    // Panel() returns an IPanel pointer; the cast compares it with the same base part of the
    // panel.
    EXPECT_EQ(fade->Panel(), static_cast<IPanel*>(panel));
}

}  // namespace
}  // namespace game
