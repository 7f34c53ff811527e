/*
 * Builds a 600 by 400 group on a canvas, adds children and a layout component, forces one layout
 * pass and compares the resulting rectangles. Positions are converted to the group's top-left
 * corner with y down, so expected values read like the padding and spacing they come from. The
 * grid tests reuse the same fixture with a table of cases.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/content_size_fitter.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/ui_test_fixture.h"
#include "platform/ui/vertical_layout_group.h"

namespace platform {
namespace {

class LayoutTest : public testing::UiTest {
  public:
    void SetUp() override {
        canvas = MakeCanvas();
        group = GameObject::Create("group", canvas->transform());
        groupRect = Place(group, canvas->transform(), {0, 0}, {600, 400});
    }
    // The preferred height comes before the preferred width. With neither given, the child gets no
    // LayoutElement and has only its own size; with one given, the other stays at -1, which counts
    // as no opinion.
    RectTransform* Child(Vector2 size, float preferredHeight = -1, float preferredWidth = -1) {
        auto* go = GameObject::Create("child", group->transform());
        auto* rt = Place(go, group->transform(), {}, size);
        if (preferredHeight >= 0 || preferredWidth >= 0) {
            auto* le = go->AddComponent<LayoutElement>();
            le->SetPreferredHeight(preferredHeight);
            le->SetPreferredWidth(preferredWidth);
        }
        children.push_back(rt);
        return rt;
    }
    // Passes true and runs the layout at once, so tests can read rectangles without stepping a
    // frame.
    void Layout() { world().Service<UiSystem>().UpdateLayout(true); }
    // The child's rectangle relative to the group's top-left corner, y down.
    Rect InGroup(RectTransform* rt) {
        Rect g = ScreenRect(groupRect);
        Rect r = ScreenRect(rt);
        // Screen y grows upwards, so the distance down is measured between top edges. If the
        // group's top is at 400 and the child's at 365, the child is at y = 35.
        return {r.x - g.x, g.yMax() - r.yMax(), r.width, r.height};
    }
    Canvas* canvas = nullptr;
    GameObject* group = nullptr;
    RectTransform* groupRect = nullptr;
    // Kept in creation order, because the grid cases pick the child to check by index.
    std::vector<RectTransform*> children;
};

TEST_F(LayoutTest, VerticalGroupStacksAndTheFitterWrapsIt) {
    auto* v = group->AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom, as the results below show: children start at x 10 and
    // y 30, and are 600 - 10 - 20 = 570 wide.
    v->SetPadding({10, 20, 30, 40});
    v->SetSpacing(5);
    v->SetChildForceExpandHeight(false);
    group->AddComponent<ContentSizeFitter>()->SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    auto* a = Child({0, 0}, 100);
    auto* b = Child({0, 0}, 50);
    // Both this child and the ignored one prefer 500, so counting either by mistake would show up
    // plainly in the fitted height.
    auto* hidden = Child({0, 0}, 500);
    hidden->gameObject()->SetActive(false);
    auto* ignored = Child({77, 77}, 500);
    ignored->gameObject()->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    Layout();
    // The sum is top padding, first child, spacing, second child and bottom padding: 225.
    EXPECT_FLOAT_EQ(groupRect->rect().height, 30 + 100 + 5 + 50 + 40);
    EXPECT_EQ(InGroup(a), (Rect{10, 30, 570, 100}));
    // The second child starts at 30 + 100 + 5 = 135.
    EXPECT_EQ(InGroup(b), (Rect{10, 135, 570, 50}));
    // An ignored child is neither moved into the stack nor resized.
    EXPECT_EQ(ignored->sizeDelta(), Vector2(77, 77));
}

TEST_F(LayoutTest, HorizontalGroupAlignsChildrenItDoesNotSize) {
    auto* h = group->AddComponent<HorizontalLayoutGroup>();
    // With control and forced expansion both off, the group only positions the children, and their
    // own sizes count as what they need.
    h->SetChildControlWidth(false);
    h->SetChildControlHeight(false);
    h->SetChildForceExpandWidth(false);
    h->SetChildForceExpandHeight(false);
    h->SetSpacing(20);
    h->SetChildAlignment(TextAnchor::MiddleCenter);
    auto* a = Child({100, 50});
    auto* b = Child({200, 100});
    Layout();
    // 320 wide in all, centred in 600; each centred vertically in 400.
    EXPECT_EQ(InGroup(a), (Rect{140, 175, 100, 50}));
    // The second child starts at 140 + 100 + 20 = 260, and vertically at (400 - 100) / 2 = 150.
    EXPECT_EQ(InGroup(b), (Rect{260, 150, 200, 100}));
    EXPECT_FLOAT_EQ(h->preferredWidth(), 320);
}

TEST_F(LayoutTest, HorizontalGroupSharesSpareRoomByFlexibleWidth) {
    auto* h = group->AddComponent<HorizontalLayoutGroup>();
    // Forced expansion would give the first child a share as well; with it off, only the flexible
    // width set below counts.
    h->SetChildForceExpandWidth(false);
    auto* a = Child({0, 0}, -1, 100);
    auto* b = Child({0, 0}, -1, 100);
    b->gameObject()->GetComponent<LayoutElement>()->SetFlexibleWidth(1);
    Layout();
    EXPECT_FLOAT_EQ(a->rect().width, 100);
    // The preferred widths use 200 of 600, and the spare 400 goes to the only flexible child: 100
    // + 400 = 500.
    EXPECT_FLOAT_EQ(b->rect().width, 500);
    // The height was left at the group's defaults, which stretch the child over the full 400.
    EXPECT_FLOAT_EQ(a->rect().height, 400);
}

// One grid setup with the cell expected for a single probed child and the height the fitter should
// give the group.
struct GridCase {
    const char* name;
    GridLayoutGroup::Constraint constraint;
    int count;
    GridLayoutGroup::Corner corner;
    GridLayoutGroup::Axis axis;
    int probe;      // which child to check
    Rect expected;  // in the group, y down
    float fittedHeight;
};

// Lets the test framework print a failing case by its name rather than as raw bytes.
std::ostream& operator<<(std::ostream& os, const GridCase& c) {
    return os << c.name;
}

class GridTest : public LayoutTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(GridTest, PlacesCells) {
    const GridCase& c = GetParam();
    auto* g = group->AddComponent<GridLayoutGroup>();
    g->SetCellSize({100, 100});
    g->SetSpacing({10, 10});
    g->SetConstraint(c.constraint);
    // Set for each case, but the flexible case expects five columns, so there the count has no
    // effect.
    g->SetConstraintCount(3);
    g->SetStartCorner(c.corner);
    g->SetStartAxis(c.axis);
    group->AddComponent<ContentSizeFitter>()->SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    // The children start at 5 by 5, so a 100 by 100 result shows that the grid imposed its cell
    // size.
    for (int i = 0; i < c.count; ++i)
        Child({5, 5});
    Layout();
    // Three rows need 3 * 100 + 2 * 10 = 320. In the flexible case five cells take 540 of the 600
    // and a sixth would need 650, so seven children make two rows, 210 high.
    EXPECT_FLOAT_EQ(groupRect->rect().height, c.fittedHeight);
    // In three columns, child 4 is in row 1, column 1, at (110, 110), and child 6 starts row 2 at
    // y 220. From the upper right, child 0 takes the third column at x 220, inside the block of
    // columns and not at the group's own right edge.
    EXPECT_EQ(InGroup(children[c.probe]), c.expected);
}

using GC = GridLayoutGroup::Constraint;
using GK = GridLayoutGroup::Corner;
using GA = GridLayoutGroup::Axis;
// The last argument names each test after its case; such names must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Ui, GridTest,
                         ::testing::Values(GridCase{"ThreeColumnsRowMajor",
                                                    GC::FixedColumnCount,
                                                    7,
                                                    GK::UpperLeft,
                                                    GA::Horizontal,
                                                    4,
                                                    {110, 110, 100, 100},
                                                    320},
                                           GridCase{"ThreeColumnsLastRow",
                                                    GC::FixedColumnCount,
                                                    7,
                                                    GK::UpperLeft,
                                                    GA::Horizontal,
                                                    6,
                                                    {0, 220, 100, 100},
                                                    320},
                                           GridCase{"FromTheUpperRight",
                                                    GC::FixedColumnCount,
                                                    7,
                                                    GK::UpperRight,
                                                    GA::Horizontal,
                                                    0,
                                                    {220, 0, 100, 100},
                                                    320},
                                           GridCase{"ColumnMajorThreeRows",
                                                    GC::FixedRowCount,
                                                    7,
                                                    GK::UpperLeft,
                                                    GA::Vertical,
                                                    4,
                                                    {110, 110, 100, 100},
                                                    320},
                                           GridCase{"FlexibleFitsFiveAcross",
                                                    GC::Flexible,
                                                    7,
                                                    GK::UpperLeft,
                                                    GA::Horizontal,
                                                    6,
                                                    {110, 110, 100, 100},
                                                    210}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform
