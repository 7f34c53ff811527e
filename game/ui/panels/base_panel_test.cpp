/*
 * Drives real panels through appear and disappear on a stepped clock and checks what can be
 * observed from outside. A table of cases replays acts and waits on one panel and compares its
 * flags, state, extension flags and canvas after each step. Further tests record the order of
 * hooks and callbacks, the arguments handed on to children and extensions, and what happens when
 * the panel or the host of its appear routine is destroyed midway. Waits are chosen to fall
 * clearly before or after the end of a transition, since routines advance by frames.
 */
#include "game/ui/panels/base_panel.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "game/ui/panels/fade_panel_extension.h"
#include "game/ui/panels/hidden_panel.h"
#include "game/ui/panels/loading_panel.h"
#include "game/ui/panels/panel_test_fixture.h"
#include "platform/async/routines.h"
#include "platform/core/objects.h"
#include "platform/ui/canvas_group.h"

namespace game {
namespace {

using testing::PanelTest;
using testing::ProbePanel;
using testing::RoutineHost;

// --- the state machine, step by step ---

enum class Act { None, Appear, Disappear };
// Selects the panel and the extension observed with it: a fade for Plain and Hidden, a mask fade
// for Loading.
enum class Kind { Plain, Hidden, Loading };

struct Flags {
    // The three are independent: visible stays true during a disappear and during a repeated
    // appear, and turns false only once a disappear has finished.
    bool appearing, visible, disappearing;
    UIState state;
    bool extensionAppearing, extensionDisappearing;
    // Expected both for the canvas being enabled and for its group blocking raycasts, which have
    // to switch together.
    bool canvasOn;
};

struct PanelStep {
    Act act;
    // Zero means no frame is stepped, so the flags are checked as the call itself left them.
    double thenWaitSeconds;
    Flags expected;
};

// The steps of a case share one panel, so their waits add up and each starts from the state the
// previous one left.
struct TransitionCase {
    const char* name;
    Kind kind;
    std::vector<PanelStep> steps;
};

// Found by GoogleTest through argument lookup; failures then show the case name instead of the raw
// bytes of the struct.
void PrintTo(const TransitionCase& c, std::ostream* os) {
    *os << c.name;
}

// In these four the canvas is off only when fully invisible: it is switched on at the start of an
// appear and off at the end of a disappear.
constexpr Flags kAppearing{true, false, false, UIState::IsAppearing, true, false, true};
constexpr Flags kVisible{false, true, false, UIState::IsVisible, false, false, true};
constexpr Flags kDisappearing{false, true, true, UIState::IsDisappearing, false, true, true};
constexpr Flags kInvisible{false, false, false, UIState::IsInvisible, false, false, false};

// Times run from the last act. The hidden panel, for example, is checked 0.5, 9.5 and 11 s after
// its appear, so the last two checks lie on either side of ten seconds. The loading panel is still
// appearing at 0.3 s, visible at 0.7 s, still disappearing at 0.6 s and gone at 1.1 s.
const TransitionCase kTransitionCases[] = {
    {"Appear", Kind::Plain, {{Act::Appear, 0, kAppearing}, {Act::None, 0.5, kVisible}}},
    {"Disappear",
     Kind::Plain,
     {{Act::Appear, 0.5, kVisible},
      {Act::Disappear, 0, kDisappearing},
      {Act::None, 0.5, kInvisible}}},
    {"AppearAgainOnVisible",
     Kind::Plain,
     {{Act::Appear, 0.5, kVisible},
      {Act::Appear, 0, {true, true, false, UIState::IsAppearing, true, false, true}},
      {Act::None, 0.5, kVisible}}},
    // The cut appear leaves no flag behind, and the panel appears again afterwards.
    {"AppearInterruptedByDisappear",
     Kind::Plain,
     {{Act::Appear, 0.1, kAppearing},
      {Act::Disappear, 0, {false, false, true, UIState::IsDisappearing, false, true, true}},
      {Act::None, 0.5, kInvisible},
      {Act::Appear, 0.5, kVisible}}},
    // The cut disappear neither waits on its killed fade nor switches the canvas off
    // under the new appear.
    {"DisappearInterruptedByAppear",
     Kind::Plain,
     {{Act::Appear, 0.5, kVisible},
      {Act::Disappear, 0.1, kDisappearing},
      {Act::Appear, 0, {true, true, false, UIState::IsAppearing, true, false, true}},
      {Act::None, 0.5, kVisible},
      {Act::Disappear, 0.5, kInvisible}}},
    {"HiddenPanelHidesItselfAfterTenSeconds",
     Kind::Hidden,
     {{Act::Appear, 0.5, kVisible}, {Act::None, 9.0, kVisible}, {Act::None, 1.5, kInvisible}}},
    // The mask's own timeline: 0.55 s in, 0.9 s out.
    {"LoadingPanel",
     Kind::Loading,
     {{Act::Appear, 0.3, kAppearing},
      {Act::None, 0.4, kVisible},
      {Act::Disappear, 0.6, kDisappearing},
      {Act::None, 0.5, kInvisible}}},
};

class PanelTransitionTest : public PanelTest, public ::testing::WithParamInterface<TransitionCase> {
  protected:
    // Hands back the panel and, through the reference, its extension as an interface, so that the
    // test body treats fade and mask alike. Plain leaves the switch and is built below it.
    BasePanel* Make(Kind kind, IPanelExtension*& extension) {
        FadePanelExtension* fade = nullptr;
        switch (kind) {
            case Kind::Plain:
                extension = nullptr;
                break;
            case Kind::Hidden: {
                BasePanel* p = MakePanel<HiddenPanel>("Hidden", true, &fade);
                extension = fade;
                return p;
            }
            case Kind::Loading: {
                MaskFadePanelExtension* mask = nullptr;
                BasePanel* p = MakePanel<LoadingPanel>(
                    "Loading", false, nullptr, [&](LoadingPanel* lp) { mask = AddMask(lp); });
                extension = mask;
                return p;
            }
        }
        BasePanel* p = MakePanel<BasePanel>("Plain", true, &fade);
        extension = fade;
        return p;
    }
};

TEST_P(PanelTransitionTest, FlagsAtEachStep) {
    IPanelExtension* extension = nullptr;
    BasePanel* panel = Make(GetParam().kind, extension);
    // The loop dereferences the extension, so a kind built without one has to stop here.
    ASSERT_NE(extension, nullptr);
    int index = 0;
    for (const PanelStep& step : GetParam().steps) {
        if (step.act == Act::Appear)
            panel->Appear();
        if (step.act == Act::Disappear)
            panel->Disappear();
        if (step.thenWaitSeconds > 0)
            tw.StepSeconds(step.thenWaitSeconds);
        const Flags& e = step.expected;
        SCOPED_TRACE(fmt::format("step {}", index++));
        EXPECT_EQ(panel->IsAppearing(), e.appearing);
        EXPECT_EQ(panel->IsVisible(), e.visible);
        EXPECT_EQ(panel->IsDisappearing(), e.disappearing);
        // Compared as text so that a failure names the states.
        EXPECT_EQ(ToString(panel->GetUIState()), ToString(e.state));
        EXPECT_EQ(extension->IsAppearing(), e.extensionAppearing);
        EXPECT_EQ(extension->IsDisappearing(), e.extensionDisappearing);
        EXPECT_EQ(panel->Canvas()->enabled(), e.canvasOn);
        EXPECT_EQ(panel->CanvasGroup()->blocksRaycasts(), e.canvasOn);
    }
}

INSTANTIATE_TEST_SUITE_P(Panels, PanelTransitionTest, ::testing::ValuesIn(kTransitionCases),
                         [](const ::testing::TestParamInfo<TransitionCase>& i) {
                             // GoogleTest needs unique names made of letters, digits and
                             // underscores, so the case names must keep to that.
                             return i.param.name;
                         });

// --- order of hooks, callbacks and notifications ---

TEST_F(PanelTest, HooksCallbacksAndStatesComeInTheirFixedOrder) {
    std::vector<std::string> trace;
    ProbePanel* panel = MakePanel<ProbePanel>("Probe", true);
    panel->trace = &trace;
    // The inner lambda keeps the bare pointer, which is fine for the string literals passed below;
    // a temporary string's buffer would dangle.
    auto note = [&trace](const char* what) { return [&trace, what] { trace.push_back(what); }; };
    panel->SetOnPreAppear(note("OnPreAppear"));
    panel->SetOnPostAppear(note("OnPostAppear"));
    panel->SetOnPreDisappear(note("OnPreDisappear"));
    panel->SetOnPostDisappear(note("OnPostDisappear"));
    platform::Connection s = panel->OnUIStateChanged().SubscribeToChanges(
        [&trace](const UIState& st) { trace.push_back(std::string(ToString(st))); });

    panel->Appear();
    tw.StepSeconds(0.5);
    panel->Disappear();
    tw.StepSeconds(0.5);

    // The two directions close differently: an appear sets its state before the callback, a
    // disappear calls the callback before the state changes. The missing leading IsInvisible shows
    // that subscribing does not deliver the current value.
    std::vector<std::string> expected{"PreAppear",       "IsAppearing",    "OnPreAppear",
                                      "IsVisible",       "OnPostAppear",   "PostAppear",
                                      "PreDisappear",    "IsDisappearing", "OnPreDisappear",
                                      "OnPostDisappear", "IsInvisible",    "PostDisappear"};
    EXPECT_EQ(trace, expected);
}

TEST_F(PanelTest, BarePanelIsVisibleNoEarlierThanTwoFramesAndASecondAppearIsIgnored) {
    std::vector<std::string> trace;
    ProbePanel* panel = MakePanel<ProbePanel>("Bare", false);
    panel->trace = &trace;
    panel->Appear();
    panel->Appear();
    EXPECT_TRUE(panel->IsAppearing()) << "the routine runs up to its first wait inside the call";
    // One frame is too few and three in total are enough, even with no extension or child to wait
    // for.
    Step();
    EXPECT_FALSE(panel->IsVisible());
    Step(2);
    EXPECT_TRUE(panel->IsVisible());
    // A second appear that restarted the routine would have run the hook twice.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "PreAppear"), 1);
}

// Records what its panel hands it.
class RecordingExtension : public BasePanelExtension {
  public:
    std::vector<std::pair<std::optional<float>, std::optional<float>>> appears;
    float AppearDelay() const override { return 0; }
    float DisappearDelay() const override { return 0; }
    float AppearDuration() const override { return 0; }
    float DisappearDuration() const override { return 0; }
    // Records the optionals before the base replaces empty ones with the defaults, then lets the
    // base run so that the flags the panel waits on are real.
    void Appear(std::optional<float> delay, std::optional<float> duration) override {
        appears.emplace_back(delay, duration);
        BasePanelExtension::Appear(delay, duration);
    }

  protected:
    void ApplyStartValue() override {}
    float BuildTransition(const platform::Sequence&, bool, float duration) override {
        return duration;
    }
};

TEST_F(PanelTest, DelayAndDurationGoUnchangedToChildrenAndExtensions) {
    // Built first, because the parent's set-up callback puts it into the list of child panels.
    BasePanel* child = MakePanel<BasePanel>("Child", true);
    RecordingExtension* recorder = nullptr;
    BasePanel* parent = MakePanel<BasePanel>("Parent", false, nullptr, [&](BasePanel* p) {
        recorder = p->gameObject()->AddComponent<RecordingExtension>();
        p->panels.emplace_back(child);
    });
    parent->Appear(0.5f, std::nullopt);
    ASSERT_EQ(recorder->appears.size(), 1u);
    EXPECT_EQ(recorder->appears[0].first, 0.5f);
    // The duration has to arrive empty, not as a number, so that each receiver can fall back on
    // its own.
    EXPECT_FALSE(recorder->appears[0].second.has_value());
    EXPECT_TRUE(child->IsAppearing());
    // The child's fade waits its 0.5 s delay plus 0.25 s; the parent waits for it.
    tw.StepSeconds(0.6);
    EXPECT_TRUE(parent->IsAppearing());
    // 0.9 s in total, past the 0.75 s end of the child's fade with room for the frames the
    // routines need.
    tw.StepSeconds(0.3);
    EXPECT_TRUE(child->IsVisible());
    EXPECT_TRUE(parent->IsVisible());
}

// --- lifetimes ---

class PanelHostTest : public PanelTest {
  protected:
    void SetUp() override {
        PanelTest::SetUp();
        world().BeginConstruction();
        host = platform::GameObject::Create("GameService")->AddComponent<RoutineHost>();
        world().EndConstruction();
        // The provider holds a weak reference by value: once the host is destroyed it returns
        // null, and the panel falls back to hosting the routine itself.
        platform::Ref<RoutineHost> h(host);
        BasePanel::SetAppearHostProvider([h]() -> platform::Component* { return h.Get(); });
    }
    RoutineHost* host = nullptr;
};

TEST_F(PanelHostTest, PanelDestroyedMidAppearEndsItsRoutineOnTheOtherHostQuietly) {
    BasePanel* panel = MakePanel<BasePanel>("Doomed", true);
    panel->Appear();
    // Shows that the appear runs on the provided host and not on the panel.
    EXPECT_EQ(platform::Routines::RunningCount(host), 1u);
    Step(3);
    // The host stays alive, so its end cannot be what brings the count back to zero.
    platform::Destroy(panel->gameObject());
    tw.StepSeconds(0.5);
    EXPECT_EQ(platform::Routines::RunningCount(host), 0u);
    EXPECT_EQ(service->Get<BasePanel>(), nullptr);
    EXPECT_FALSE(tw.LogContains("failed", platform::LogLevel::Error));
}

TEST_F(PanelHostTest, HostDestroyedMidAppearLeavesThePanelFreeToAppearAgain) {
    BasePanel* panel = MakePanel<BasePanel>("Survivor", true);
    panel->Appear();
    Step(3);
    platform::Destroy(host->gameObject());  // as a reload of the game scene does
    Step(2);
    // An appear is ignored while this flag is set, so a stale one would block the panel for good.
    EXPECT_FALSE(panel->IsAppearing());
    panel->Appear();  // no live host left: the panel runs it itself
    EXPECT_TRUE(panel->IsAppearing());
    tw.StepSeconds(0.5);
    EXPECT_TRUE(panel->IsVisible());
}

TEST_F(PanelHostTest, DisappearStopsTheAppearRoutineOnTheOtherHost) {
    std::vector<std::string> trace;
    ProbePanel* panel = MakePanel<ProbePanel>("Probe", true);
    panel->trace = &trace;
    panel->Appear();
    Step(3);
    panel->Disappear();
    // Checked without stepping a frame: the stop takes effect inside the call, and the disappear
    // is not hosted here either.
    EXPECT_EQ(platform::Routines::RunningCount(host), 0u);
    tw.StepSeconds(0.5);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "PostAppear"), 0)
        << "a stopped appear does not close";
    EXPECT_FALSE(panel->IsVisible());
}

}  // namespace
}  // namespace game
