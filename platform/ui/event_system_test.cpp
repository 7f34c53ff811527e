/*
 * Drives the event system with simulated fingers over small UI scenes and checks which object is
 * hit, what events it gets and how controls react. RaycastTest lays out three overlapping graphics
 * and asks only which one is on top. PointerTest puts recorders on two of them that write to one
 * shared log, so a test compares the order of events across objects and not just their number.
 * ButtonTest has a scene of its own for click listeners and tints, where the button's tint is read
 * after the world has been stepped.
 */
#include "platform/ui/event_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/objects.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_test_fixture.h"

namespace platform {
namespace {

// Records every pointer event it receives, by name.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler {
  public:
    // The log is borrowed, not owned. Several recorders are given the same vector, which is what
    // makes the order between different objects visible.
    explicit Recorder(std::vector<std::string>* log) : log_(log) {}
    void OnPointerDown(PointerEventData&) override { Add("down"); }
    void OnPointerUp(PointerEventData&) override { Add("up"); }
    void OnPointerClick(PointerEventData&) override { Add("click"); }

  protected:
    // An entry is the object's name, a dot and the event, such as "front.down".
    void Add(const char* what) { log_->push_back(name() + "." + what); }

  private:
    std::vector<std::string>* log_;
};

// Takes drags, as a scroll view does.
class DragRecorder : public Recorder,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
  public:
    using Recorder::Recorder;
    void OnBeginDrag(PointerEventData&) override { Add("begin"); }
    void OnDrag(PointerEventData&) override { Add("drag"); }
    void OnEndDrag(PointerEventData&) override { Add("end"); }
};

// Two overlapping 400 x 400 squares, "back" at the centre and "front" 100 to the right,
// over a full-screen "background"; the point (640, 960) is inside both squares.
class RaycastTest : public testing::UiTest {
  public:
    // Creation order matters here: each graphic becomes the last sibling, so "background" lies
    // lowest and "front" highest.
    void SetUp() override {
        canvas = MakeCanvas();
        background = MakeGraphic("background", canvas->transform(), {0, 0}, {1080, 1920});
        back = MakeGraphic("back", canvas->transform(), {0, 0}, {400, 400});
        front = MakeGraphic("front", canvas->transform(), {100, 0}, {400, 400});
    }
    // The canvas centre is (540, 960), so "back" spans x 340 to 740 and "front" x 440 to 840, both
    // with y 760 to 1160. That puts x 640 in both squares and x 400 in "back" alone.
    static constexpr Vector2 kOverlap{640, 960};
    static constexpr Vector2 kBackOnly{400, 960};
    // Gives "none" when nothing is hit, so a test can compare names without a null check.
    std::string TopName(Vector2 p) {
        GameObject* go = Top(p);
        return go ? go->name() : "none";
    }
    Canvas* canvas = nullptr;
    Graphic* background = nullptr;
    Graphic* back = nullptr;
    Graphic* front = nullptr;
};

TEST_F(RaycastTest, LaterSiblingsAreOnTop) {
    EXPECT_EQ(TopName(kOverlap), "front");
    EXPECT_EQ(TopName(kBackOnly), "back");
    EXPECT_EQ(TopName({50, 50}), "background");
    // The hits are listed from the top down: "front", "back", then "background", which also covers
    // the point.
    auto hits = events().RaycastAll(kOverlap);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[1].gameObject->name(), "back");

    // As first sibling the square drops below the background too, which leaves "back" as the last
    // sibling and so on top.
    front->transform()->SetAsFirstSibling();
    EXPECT_EQ(TopName(kOverlap), "back");
}

// One row of the table below: a change made to the standard scene and the name then expected at
// the overlap point. The change is a plain function pointer, so its lambda can capture nothing and
// reaches the scene through the fixture's public members.
struct BlockCase {
    const char* name;
    void (*act)(RaycastTest&);
    const char* topAtOverlap;
};

class RaycastBlockTest : public RaycastTest, public ::testing::WithParamInterface<BlockCase> {};

// SetUp runs anew for each row, so a change made by one row does not leak into the next.
TEST_P(RaycastBlockTest, TopTargetAfterChange) {
    GetParam().act(*this);
    EXPECT_EQ(TopName(kOverlap), GetParam().topAtOverlap);
}

INSTANTIATE_TEST_SUITE_P(
    Ui, RaycastBlockTest,
    ::testing::Values(
        BlockCase{"NotARaycastTarget", [](RaycastTest& t) { t.front->SetRaycastTarget(false); },
                  "back"},
        BlockCase{"InactiveObject", [](RaycastTest& t) { t.front->gameObject()->SetActive(false); },
                  "back"},
        BlockCase{"GraphicDisabled", [](RaycastTest& t) { t.front->SetEnabled(false); }, "back"},
        BlockCase{"InvisibleStillBlocks",
                  [](RaycastTest& t) {
                      // Both ways of hiding the square are used at once, its own alpha and a
                      // group's, to show that neither takes it out of the hit test.
                      t.front->SetAlpha(0);
                      t.front->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0);
                  },
                  "front"},
        BlockCase{"GroupBlocksRaycastsOff",
                  [](RaycastTest& t) {
                      t.front->gameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
                  },
                  "back"},
        BlockCase{"GroupNotInteractableStillBlocks",
                  [](RaycastTest& t) {
                      // Being interactable and blocking raycasts are separate flags: the group
                      // still stops the tap here, so it does not fall through to "back".
                      t.front->gameObject()->AddComponent<CanvasGroup>()->SetInteractable(false);
                  },
                  "front"},
        BlockCase{"CanvasSwitchedOff", [](RaycastTest& t) { t.canvas->SetEnabled(false); }, "none"},
        BlockCase{"NestedCanvasOverrideSortsBelow",
                  [](RaycastTest& t) {
                      // The front square on a nested canvas ordered under the root's own.
                      auto* c = t.front->gameObject()->AddComponent<Canvas>();
                      c->SetOverrideSorting(true);
                      c->SetSortingOrder(-1);
                  },
                  "back"},
        BlockCase{"SecondCanvasAboveByOrder",
                  [](RaycastTest& t) {
                      Canvas* top = t.MakeCanvas("popup");
                      top->SetSortingOrder(10);
                      // The body spans x 615 to 665 and y 935 to 985, so it does cover the overlap
                      // point and would be hit if the popup's order of 10 were the highest.
                      t.MakeGraphic("popupBody", top->transform(), {100, 0}, {50, 50});
                      // The root canvas made first but ordered above it still wins.
                      t.canvas->SetSortingOrder(20);
                  },
                  "front"},
        BlockCase{"ClippedByMask",
                  [](RaycastTest& t) {
                      // A 100 x 100 mask at the right end holds the front square.
                      auto* maskGo = GameObject::Create("mask", t.canvas->transform());
                      // The mask spans x 940 to 1040, so the overlap point at x 640 is outside it.
                      testing::UiTest::Place(maskGo, t.canvas->transform(), {450, 0}, {100, 100});
                      maskGo->AddComponent<RectMask>();
                      // The square has to stay where it was on screen for this case to mean
                      // anything: if it moved along with the mask it would miss the point without
                      // being clipped.
                      t.front->transform()->SetParent(maskGo->transform(), true);
                  },
                  "back"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RaycastTest, NestedGroupsIgnoringParentsTakeTapsAgain) {
    auto* outer = GameObject::Create("outer", canvas->transform());
    Place(outer, canvas->transform(), {0, 0}, {1080, 1920});
    outer->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    // The outer object has no graphic and cannot be hit itself. It only passes its group's setting
    // down to the square, and the tap then reaches "back".
    front->transform()->SetParent(outer->transform(), true);
    EXPECT_EQ(TopName(kOverlap), "back");
    auto* own = front->gameObject()->AddComponent<CanvasGroup>();
    // From here the chain of groups ends at the square's own group, whose default settings let it
    // take taps again.
    own->SetIgnoreParentGroups(true);
    EXPECT_EQ(TopName(kOverlap), "front");
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(front->gameObject()), 1);
    outer->GetComponent<CanvasGroup>()->SetAlpha(0.5f);
    // With the parent counted again the alphas multiply: 0.5 x 0.5 = 0.25.
    own->SetIgnoreParentGroups(false);
    own->SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(front->gameObject()), 0.25f);
}

// Adds recorders to the two squares. The background gets none, so a press that reaches it leaves
// no entry in the log.
class PointerTest : public RaycastTest {
  protected:
    void SetUp() override {
        // The base scene must be built first, since the recorders are attached to its graphics.
        RaycastTest::SetUp();
        front->gameObject()->AddComponent<Recorder>(&log);
        back->gameObject()->AddComponent<Recorder>(&log);
    }
    std::vector<std::string> log;
};

TEST_F(PointerTest, TapOnTheTopElementClicksIt) {
    EXPECT_TRUE(Tap(kOverlap));
    EXPECT_EQ(log, (std::vector<std::string>{"front.down", "front.up", "front.click"}));
    // The answer stays true after the finger has been lifted, so code that runs after the tap can
    // still ask whether the UI had it.
    EXPECT_TRUE(events().IsPointerOverUI(0));
}

TEST_F(PointerTest, ReleaseElsewhereGivesNoClick) {
    Down(kOverlap);
    MoveTo({640, 1400});  // below the drag threshold no drag starts; no handler anyway
    // The front square ends at y 1160, so this release is outside it. The pressed object still
    // gets its "up", which lets it leave the pressed state, but a click needs the release to be on
    // it as well.
    Up({640, 1400});
    EXPECT_EQ(log, (std::vector<std::string>{"front.down", "front.up"}));
}

// The child handles presses but not drags, so the drag goes to the panel above it. The panel
// records presses too, yet there is no "panel.down", because the child's own handler takes the
// press.
TEST_F(PointerTest, ADragTakesThePressAwayFromTheControl) {
    // A control on a panel that takes drags, as a button in a scroll view.
    auto* panel = GameObject::Create("panel", canvas->transform());
    Place(panel, canvas->transform(), {0, 0}, {1080, 1920});
    panel->AddComponent<DragRecorder>(&log);
    auto* child = MakeGraphic("child", panel->transform(), {0, -500}, {200, 200});
    child->gameObject()->AddComponent<Recorder>(&log);
    events().SetDragThreshold(20);
    // The centre of the child: 500 below the canvas centre of (540, 960).
    Vector2 p{540, 460};
    EXPECT_TRUE(Down(p));
    MoveTo(p + Vector2{0, 10});  // under the threshold
    // At 40 pixels from the press the threshold of 20 is passed. This one move gives
    // "panel.begin", "child.up" and the first "panel.drag"; the next move gives the second. The
    // child loses its press here, so the final release ends the drag and clicks nothing.
    MoveTo(p + Vector2{0, 40});
    MoveTo(p + Vector2{0, 80});
    EXPECT_TRUE(Up(p + Vector2{0, 80}));
    EXPECT_EQ(log, (std::vector<std::string>{"child.down", "panel.begin", "child.up", "panel.drag",
                                             "panel.drag", "panel.end"}));
}

TEST_F(PointerTest, TapsOutsideTheUiFallThrough) {
    // Without the full-screen background, the corner point (50, 50) has no graphic under it, and
    // the event system reports the tap as not taken.
    background->gameObject()->SetActive(false);
    EXPECT_FALSE(Tap({50, 50}));
    EXPECT_FALSE(events().IsPointerOverUI(0));
    EXPECT_FALSE(events().IsPointerOverUI(Vector2{50, 50}));
    EXPECT_TRUE(events().IsPointerOverUI(kOverlap));
    // Each finger is tracked on its own.
    EXPECT_TRUE(Down(kOverlap, 1));
    EXPECT_TRUE(events().IsPointerOverUI(1));
    EXPECT_FALSE(events().IsPointerOverUI(0));
    EXPECT_TRUE(Up(kOverlap, 1));
    EXPECT_TRUE(log.back() == "front.click");
}

// The pause itself sends "front.up", so the control is not left looking pressed. The later release
// finds no press to finish and is reported as not taken.
TEST_F(PointerTest, PauseCancelsAPressWithoutClicking) {
    Down(kOverlap);
    world().SendApplicationPause(true);
    EXPECT_FALSE(Up(kOverlap));
    EXPECT_EQ(log, (std::vector<std::string>{"front.down", "front.up"}));
}

TEST_F(PointerTest, AHandlerDestroyingItsObjectMidEventIsSafe) {
    auto* b = front->gameObject()->AddComponent<Button>();
    // The listener destroys the object that holds both the button and the recorder while its click
    // is still being delivered.
    b->OnClick().Connect([this] { Destroy(front->gameObject()); }).BindTo(*b);
    Tap(kOverlap);
    // The world is stepped before the next query; by then the destroyed square no longer takes the
    // hit and "back" is reached.
    Step();
    EXPECT_EQ(TopName(kOverlap), "back");
    Tap(kOverlap);
    EXPECT_EQ(log.back(), "back.click");
}

// A single 300 x 120 button at the canvas centre, with one listener that counts clicks.
class ButtonTest : public testing::UiTest {
  protected:
    void SetUp() override {
        canvas = MakeCanvas();
        image = MakeGraphic("button", canvas->transform(), {0, 0}, {300, 120});
        button = image->gameObject()->AddComponent<Button>();
        auto colors = button->colors();
        // With no fade the tint reaches its target within one step, so tests can compare exact
        // colours. The colours are a copy and take effect only once they are set back.
        colors.fadeDuration = 0;
        button->SetColors(colors);
        token = button->OnClick().Connect([this] { ++clicks; });
    }
    static constexpr Vector2 kCentre{540, 960};
    Canvas* canvas = nullptr;
    Graphic* image = nullptr;
    Button* button = nullptr;
    Connection token;
    int clicks = 0;
};

TEST_F(ButtonTest, ClickListenersCanBeAddedAndRemoved) {
    int second = 0;
    Connection t2 = button->OnClick().Connect([&] { ++second; });
    Tap(kCentre);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(second, 1);
    // Each connection removes only its own listener: the second tap leaves the first count at 1
    // and takes the other to 2.
    token.Disconnect();
    Tap(kCentre);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(second, 2);
    t2.Disconnect();
    Tap(kCentre);
    EXPECT_EQ(second, 2);
}

TEST_F(ButtonTest, PressedAndDisabledTints) {
    Step();
    EXPECT_EQ(image->tint(), button->colors().normalColor);
    Down(kCentre);
    Step();
    EXPECT_EQ(image->tint(), button->colors().pressedColor);
    Up(kCentre);
    Step();
    EXPECT_EQ(image->tint(), button->colors().normalColor);
    EXPECT_EQ(clicks, 1);

    // Not interactable, directly or through a canvas group: disabled tint, no click,
    // and the tap is still the UI's.
    button->SetInteractable(false);
    Step();
    EXPECT_EQ(image->tint(), button->colors().disabledColor);
    EXPECT_TRUE(Tap(kCentre));
    EXPECT_EQ(clicks, 1);
    // The button's own flag is switched back on first, so only the group on the canvas can account
    // for the disabled tint that follows.
    button->SetInteractable(true);
    canvas->gameObject()->AddComponent<CanvasGroup>()->SetInteractable(false);
    Step();
    EXPECT_EQ(image->tint(), button->colors().disabledColor);
    Tap(kCentre);
    EXPECT_EQ(clicks, 1);
    // The image's own colour is left alone by the tint.
    EXPECT_EQ(image->color(), Color::White());
}

// After 0.05 of a 0.1 second fade the red channel must lie strictly between the pressed and the
// normal colour. The second step brings the total to 0.11, a little past the end, so the final
// comparison can be exact and does not hang on rounding.
TEST_F(ButtonTest, TintFadesOverTheFadeDuration) {
    auto colors = button->colors();
    colors.fadeDuration = 0.1f;
    button->SetColors(colors);
    // Lets the button settle in its normal tint, so that the fade starts from there.
    Step();
    Down(kCentre);
    tw.StepWithDelta(0.05f);
    Color mid = image->tint();
    EXPECT_GT(mid.r, colors.pressedColor.r);
    EXPECT_LT(mid.r, 1.0f);
    tw.StepWithDelta(0.06f);
    EXPECT_EQ(image->tint(), colors.pressedColor);
}

TEST_F(ButtonTest, ToggleFlipsAndShowsItsMark) {
    auto* go = GameObject::Create("toggle", canvas->transform());
    Place(go, canvas->transform(), {0, 400}, {100, 100});
    go->AddComponent<Graphic>();
    auto* toggle = go->AddComponent<Toggle>();
    auto* mark = MakeGraphic("mark", go->transform(), {0, 0}, {50, 50});
    // The mark lies over the middle of the toggle, where the tap lands. Taken out of the hit test,
    // it leaves the tap to the toggle's own graphic.
    mark->SetRaycastTarget(false);
    toggle->SetGraphic(mark);
    std::vector<bool> seen;
    Connection c = toggle->OnValueChanged().Connect([&](bool on) { seen.push_back(on); });
    // The mark is shown and hidden through the alpha of its tint: 0 while off, 1 while on.
    EXPECT_EQ(mark->tint().a, 0);
    Tap({540, 1360});
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(mark->tint().a, 1);
    // Neither the silent change nor the tap on the disabled toggle reaches the listener, so the
    // list keeps the single true from the first tap.
    toggle->SetIsOnWithoutNotify(false);
    toggle->SetInteractable(false);
    Tap({540, 1360});
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(seen, std::vector<bool>{true});
}

}  // namespace
}  // namespace platform
