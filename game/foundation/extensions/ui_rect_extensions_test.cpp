// UI rectangle, scroll view and canvas helpers on a small canvas.
#include "game/foundation/extensions/ui_rect_extensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "game/foundation/extensions/graphic_extensions.h"
#include "game/foundation/extensions/scroll_view_extensions.h"
#include "game/foundation/extensions/transform_extensions.h"
#include "game/foundation/math/rect_extensions.h"
#include "platform/render/camera.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/ui_test_fixture.h"

namespace game {
namespace {

using platform::GameObject;
using platform::Rect;
using platform::RectTransform;
using platform::Vector2;
using platform::Vector3;

// Gives each test a 1080 x 1920 screen and its own canvas. The screen is set before the canvas is
// made, and the expected numbers below depend on that size.
class UiRectExtensionsTest : public platform::testing::UiTest {
  protected:
    void SetUp() override {
        SetScreen(1080, 1920);
        canvas = MakeCanvas();
    }
    // With the default anchor, pos is the offset of the element's centre from its parent's centre.
    // That is why the box test below gets back the same (50, 20) it passes in.
    RectTransform* Element(const char* name, platform::Transform* parent, Vector2 pos, Vector2 size,
                           Vector2 anchor = {0.5f, 0.5f}) {
        return Place(GameObject::Create(name, parent), parent, pos, size, anchor);
    }
    platform::Canvas* canvas = nullptr;
};

TEST_F(UiRectExtensionsTest, BoxesInAnotherElementsSpace) {
    auto* parent = Element("parent", canvas->transform(), {0, 0}, {400, 400});
    auto* child = Element("child", parent->transform(), {50, 20}, {100, 60});
    platform::Bounds box = UiRectExtensions::TransformBoundsTo(child, parent->transform());
    // The child's corners run from 0 to 100 in x and from -10 to 50 in y of the parent's space,
    // which gives centre (50, 20) and size 100 x 60.
    EXPECT_NEAR(box.center.x, 50, 1e-3);
    EXPECT_NEAR(box.center.y, 20, 1e-3);
    EXPECT_NEAR(box.size.x, 100, 1e-3);
    EXPECT_NEAR(box.size.y, 60, 1e-3);

    // A turned target sees the turned corners' enclosing box.
    parent->transform()->SetLocalRotation(90);
    auto* other = Element("other", canvas->transform(), {0, 0}, {10, 10});
    platform::Bounds turned = UiRectExtensions::TransformBoundsTo(child, other->transform());
    // The child turns with its parent while the target stays upright, so its 100 x 60 sides swap
    // to 60 x 100.
    EXPECT_NEAR(turned.size.x, 60, 1e-3);
    EXPECT_NEAR(turned.size.y, 100, 1e-3);
    // Without a source the result equals a default Bounds, even though the target is valid.
    EXPECT_EQ(UiRectExtensions::TransformBoundsTo(nullptr, parent->transform()),
              platform::Bounds());

    Rect simple = UiRectExtensions::SimpleRect(child);
    Vector3 p = child->transform()->position();
    // The parent is still turned by 90 degrees here, yet the size stays 100 x 60: it comes from
    // the element's own rectangle and not from its world corners.
    EXPECT_EQ(simple, (Rect{p.x, p.y, 100, 60}));
}

TEST_F(UiRectExtensionsTest, CornersOnTheScreensRightEdgeAreNotVisible) {
    auto* camGo = GameObject::Create("camera");
    camGo->transform()->SetPosition({0, 0, -10});
    auto* camera = camGo->AddComponent<platform::Camera>();  // 2.8125 across, 5 up
    // A world-space rectangle (on no canvas) from x = 0 to the view's right edge.
    auto* rt = RectTransform::Of(GameObject::Create("panel"));
    // A width of 2.8125 centred at half that width puts the left corners at x = 0 and the right
    // ones at x = 2.8125. On the screen these are x = 540 and x = 1080. As 1080 is not below the
    // width, just the two left corners count, which makes the panel visible but not fully visible.
    rt->SetSizeDelta({2.8125f, 2});
    rt->SetAnchoredPosition({2.8125f / 2, 0});
    EXPECT_EQ(UiRectExtensions::CountCornersVisibleFrom(rt, camera), 2);
    EXPECT_TRUE(UiRectExtensions::IsVisibleFrom(rt, camera));
    EXPECT_FALSE(UiRectExtensions::IsFullyVisibleFrom(rt, camera));
    // The corners now lie at x = -0.40625 and x = 2.40625, both inside the view's half width of
    // 2.8125, so all four count.
    rt->SetAnchoredPosition({1, 0});
    EXPECT_EQ(UiRectExtensions::CountCornersVisibleFrom(rt, camera), 4);
    EXPECT_TRUE(UiRectExtensions::IsFullyVisibleFrom(rt, camera));
    // Even the nearest corners, at about x = 8.59, are far outside the view.
    rt->SetAnchoredPosition({10, 0});
    EXPECT_FALSE(UiRectExtensions::IsVisibleFrom(rt, camera));
    EXPECT_EQ(UiRectExtensions::CountCornersVisibleFrom(rt, nullptr), 0);
}

TEST(RectOverlap, CentredRectanglesOverlapWhenTheyTouch) {
    struct Case {
        Rect a, b;
        bool collides;
    };
    // With x and y read as centres, two 2 x 2 rectangles meet while their centres are at most 1 +
    // 1 = 2 apart on each axis. A distance of 2 therefore collides, while 2.01 and 3 do not.
    const Case cases[] = {
        {{0, 0, 2, 2}, {1, 1, 2, 2}, true},
        {{0, 0, 2, 2}, {2, 0, 2, 2}, true},  // edges touch
        {{0, 0, 2, 2}, {2.01f, 0, 2, 2}, false},
        {{0, 0, 2, 2}, {0, -2, 2, 2}, true},
        {{0, 0, 2, 2}, {0, 3, 2, 2}, false},
        {{0, 0, 10, 10}, {1, 1, 1, 1}, true},  // one inside the other
        {{0, 0, 2, 2}, {-3, 0, 2, 2}, false},
    };
    // Each pair is tried both ways round, so the test must be symmetric. The message prints b
    // alone because a is centred on the origin in each case.
    for (const auto& c : cases) {
        EXPECT_EQ(RectExtensions::CollidesWith(c.a, c.b), c.collides) << c.b.x << "," << c.b.y;
        EXPECT_EQ(RectExtensions::CollidesWith(c.b, c.a), c.collides) << c.b.x << "," << c.b.y;
    }
}

// A view 400 high over content 1200 high, which leaves 800 hidden. The expected scroll values in
// the tests below are worked out from these sizes, so changing one means changing them too.
class ScrollHelpersTest : public UiRectExtensionsTest {
  protected:
    void SetUp() override {
        // The base set-up has to run first, because the elements below are created under its
        // canvas.
        UiRectExtensionsTest::SetUp();
        view = Element("scroll", canvas->transform(), {0, 0}, {400, 400});
        content = Element("content", view->transform(), {0, 200}, {400, 1200});
        // The content is positioned again once its pivot is on the top edge. From then on, y =
        // 200, half the view's height, lines up the top of the content with the top of the view.
        content->SetPivot({0.5f, 1});
        content->SetAnchoredPosition({0, 200});
        // The items hang from the content's top edge, with their centres 200, 600 and 1000 below
        // it.
        for (int i = 0; i < 3; ++i)
            items.push_back(Element("item", content->transform(), {0, -200.0f - 400.0f * i},
                                    {100, 100}, {0.5f, 1}));
        scroll = view->gameObject()->AddComponent<platform::ScrollRect>();
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        Step();
    }
    // Where the item's centre sits in the view.
    Vector3 CentreInView(RectTransform* item) {
        return UiRectExtensions::TransformBoundsTo(item, view->transform()).center;
    }
    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    std::vector<RectTransform*> items;
    platform::ScrollRect* scroll = nullptr;
};

TEST_F(ScrollHelpersTest, DistancesNormaliseByWhatIsHiddenAndNeverGiveNaN) {
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4);  // at the top
    // The divisor is the hidden part, 1200 - 400 = 800, so 400 gives 0.5 and -800 gives -1. The
    // sign is kept.
    EXPECT_FLOAT_EQ(ScrollViewExtensions::NormalizeScrollDistance(scroll, 1, 400), 0.5f);
    EXPECT_FLOAT_EQ(ScrollViewExtensions::NormalizeScrollDistance(scroll, 1, -800), -1.0f);
    // As wide as the view, and flat: nothing to scroll, not a division by zero.
    EXPECT_EQ(ScrollViewExtensions::NormalizeScrollDistance(scroll, 0, 100), 0.0f);
    EXPECT_EQ(ScrollViewExtensions::NormalizeScrollDistance(scroll, 2, 100), 0.0f);
    // Axes 0 to 2 are accepted above, so 3 and -1 are the nearest indices outside the range on
    // either side.
    EXPECT_THROW(ScrollViewExtensions::NormalizeScrollDistance(scroll, 3, 1), std::out_of_range);
    EXPECT_THROW(ScrollViewExtensions::NormalizeScrollDistance(scroll, -1, 1), std::out_of_range);
    // The hidden part would be 300 - 400 = -100. The expected answer is 0, not a ratio with its
    // sign reversed.
    content->SetSizeDelta({400, 300});  // smaller than the view
    EXPECT_EQ(ScrollViewExtensions::NormalizeScrollDistance(scroll, 1, 100), 0.0f);
}

TEST_F(ScrollHelpersTest, CentringPutsTheTargetInTheMiddleWithinTheEnds) {
    struct Case {
        int item;
        float vertical;
        float centreY;  // of the item in the view afterwards
    };
    // The view's middle is 200 below its top, so item 1, at 600, needs a scroll of 400 out of 800.
    // Position 1 is the top, which makes that 0.5. Item 0 needs 200 - 200 = 0, which is position
    // 1, and item 2 needs 1000 - 200 = 800, which is position 0.
    const Case cases[] = {
        {1, 0.5f, 0},  // the middle item can be centred exactly
        {0, 1.0f, 0},  // the first: already at the top, clamped
        {2, 0.0f, 0},  // the last: at the bottom, clamped
    };
    for (const auto& c : cases) {
        // Back to the top, so that no case starts from where the one before it left the content.
        scroll->SetVerticalNormalizedPosition(1);
        Vector2 wanted = ScrollViewExtensions::GetScrollToCenter(scroll, items[c.item]);
        EXPECT_NEAR(wanted.y, c.vertical, 1e-4) << "item " << c.item;
        // The content is exactly as wide as the view, so a plain division by the hidden width
        // would be 0 / 0 here.
        EXPECT_FALSE(std::isnan(wanted.x));
        ScrollViewExtensions::ScrollToCenter(scroll, items[c.item]);
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.vertical, 1e-3) << "item " << c.item;
    }
    scroll->SetVerticalNormalizedPosition(1);
    ScrollViewExtensions::ScrollToCenter(scroll, items[1]);
    // Checks the outcome by geometry as well: the item's centre must be within half a unit of the
    // view's centre, whatever the normalized position says.
    EXPECT_NEAR(CentreInView(items[1]).y, 0, 0.5);
}

TEST_F(UiRectExtensionsTest, RootCanvasPositionsAndGraphicColours) {
    auto* nestedGo = GameObject::Create("nested", canvas->transform());
    Place(nestedGo, canvas->transform(), {10, 10}, {300, 300});
    nestedGo->AddComponent<platform::Canvas>();
    auto* element = Element("element", nestedGo->transform(), {100, 50}, {20, 20});
    Vector3 p = TransformExtensions::GetRootCanvasPosition(element->transform());
    // The offsets of both levels add up: 10 + 100 = 110 and 10 + 50 = 60. Stopping at the nested
    // canvas would give (100, 50) instead.
    EXPECT_NEAR(p.x, 110, 1e-3);
    EXPECT_NEAR(p.y, 60, 1e-3);
    // A transform under no canvas gives the zero vector.
    EXPECT_EQ(TransformExtensions::GetRootCanvasPosition(GameObject::Create("loose")->transform()),
              Vector3());

    auto* graphic = MakeGraphic("g", canvas->transform(), {0, 0}, {10, 10});
    graphic->SetColor({1, 0, 0, 0.5f});
    // Red at full value drops to 0.5, and the alpha of 0.5 set above must survive the change.
    GraphicExtensions::SetColorV(graphic, 0.5f);
    EXPECT_NEAR(graphic->color().r, 0.5f, 1e-5);
    EXPECT_NEAR(graphic->color().a, 0.5f, 1e-5);
    // The value is still 0.5 from the step before, so with no saturation each of the three
    // channels becomes 0.5, green included.
    GraphicExtensions::SetColorS(graphic, 0.0f);
    EXPECT_NEAR(graphic->color().g, 0.5f, 1e-5);  // grey now
    GraphicExtensions::SetAlpha(graphic, 0.25f);
    EXPECT_EQ(graphic->color().a, 0.25f);
}

}  // namespace
}  // namespace game
