/*
 * Checks RectTransform against worked-out screen rectangles and against changes made behind its
 * back. The parameterized test builds a canvas, an optional camera and an optional parent from
 * each RectCase, places one element, and compares its pixels with the expected ones before
 * converting to local space and back. The remaining tests cover a parent that resizes, a Transform
 * moved directly or reparented, and the offset and inset setters. The expected numbers rest on a
 * design size of 1080 x 1920 units, which is also the canvas size the later tests count on.
 */
#include "platform/ui/rect_transform.h"

#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/ui/ui_test_fixture.h"

namespace platform {
namespace {

struct RectCase {
    // Also becomes the last part of the generated test's name, so it must be unique among the
    // cases and hold only letters, digits and underscores, as GoogleTest requires.
    const char* name;
    int screenW, screenH;
    CanvasScaler::ScaleMode mode;
    float match;  // or the constant factor
    bool nested;  // under a 400 x 400 parent pivoted at its lower-left, centred
    bool camera;  // drawn through a camera (orthographic size 5, looking at (3, 1))
    // All in design units; the scaler turns them into pixels.
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    // Measured from the bottom-left of the screen, and free to leave it. In
    // PivotTopRightOnLowerRightAnchor the anchor is at (1080, 0) and the position puts the pivot
    // at (1070, 10). The pivot is the element's top-right corner, so a size of 100 reaches down to
    // (970, -90).
    Rect expected;  // screen pixels
};

// GoogleTest prints a parameter through this operator, so a failure shows the case's name instead
// of its raw bytes.
std::ostream& operator<<(std::ostream& os, const RectCase& c) {
    return os << c.name;
}

class RectTransformCases : public testing::UiTest,
                           public ::testing::WithParamInterface<RectCase> {};

// One element per case, checked in four ways: its screen rectangle, the round trip through local
// space, a point just outside it and, with a camera, the pixel at which that camera sees its
// corner.
TEST_P(RectTransformCases, MapsToTheExpectedScreenRect) {
    const RectCase& c = GetParam();
    SetScreen(c.screenW, c.screenH);
    Canvas* canvas = MakeCanvas();
    Camera* cam = nullptr;
    if (c.camera) {
        auto* camGo = GameObject::Create("UI Camera");
        // The camera stands away from the world origin, so the corner check at the end passes only
        // if the canvas follows the camera's position.
        camGo->transform()->SetPosition({3, 1, -10});
        cam = camGo->AddComponent<Camera>();
        cam->SetOrthographicSize(5);
        canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(cam);
    }
    // Used without a null check, so the canvas from MakeCanvas must carry a CanvasScaler on the
    // same object.
    auto* scaler = canvas->GetComponent<CanvasScaler>();
    scaler->SetScaleMode(c.mode);
    // The field match has two meanings. In constant mode it is the scale factor itself: in
    // ConstantPixelSizeTwice, 100 units become 200 pixels, centred on (540, 960), which starts the
    // rectangle at (440, 860).
    if (c.mode == CanvasScaler::ScaleMode::ConstantPixelSize)
        scaler->SetScaleFactor(c.match);
    else
        scaler->SetMatchWidthOrHeight(c.match);
    Transform* parent = canvas->transform();
    if (c.nested) {
        auto* p = GameObject::Create("parent", parent);
        auto* prt = Place(p, parent, {0, 0}, {400, 400});
        // Changing the pivot keeps the anchored position, so the parent's lower-left corner, and
        // no longer its middle, lands on the canvas centre. At scale 1 that is (540, 960), and the
        // parent's upper-right corner is then at (940, 1360). An element of 100 centred there
        // starts at (890, 1310), as NestedOnParentCorner expects.
        prt->SetPivot({0, 0});
        parent = p->transform();
    }
    auto* go = GameObject::Create("element", parent);
    // The object is created without asking for a RectTransform, so Of adds one if needed; its
    // defaults are then overwritten by the case.
    auto* rt = RectTransform::Of(go);
    rt->SetAnchors(c.anchorMin, c.anchorMax);
    rt->SetPivot(c.pivot);
    rt->SetSizeDelta(c.sizeDelta);
    rt->SetAnchoredPosition(c.anchoredPosition);
    // The layout pass comes after all setup and before the first measurement, so that the scale
    // mode and screen size set above are in effect.
    world().Service<UiSystem>().UpdateLayout(true);

    Rect r = ScreenRect(rt);
    EXPECT_NEAR(r.x, c.expected.x, 1e-3);
    EXPECT_NEAR(r.y, c.expected.y, 1e-3);
    EXPECT_NEAR(r.width, c.expected.width, 1e-3);
    EXPECT_NEAR(r.height, c.expected.height, 1e-3);

    // Screen to local and back agree, and the centre of the rect is inside it.
    Vector2 centre = r.center();
    Vector2 local;
    // An assertion and not an expectation, because local keeps no useful value when the conversion
    // fails and the checks below depend on it.
    ASSERT_TRUE(rt->ScreenPointToLocalPoint(centre, local));
    EXPECT_TRUE(rt->rect().Contains(local));
    Vector2 back = rt->LocalPointToScreenPoint(local);
    EXPECT_NEAR(back.x, centre.x, 1e-3);
    EXPECT_NEAR(back.y, centre.y, 1e-3);
    // Two pixels past the right edge at mid height, so only the horizontal bound can reject the
    // point.
    EXPECT_FALSE(rt->ContainsScreenPoint({r.xMax() + 2, centre.y}));

    // Through a camera the element lives in the camera's world, where the camera sees it.
    if (cam) {
        // Corner 0 is the lower-left one, which matches the x and y of the expected rectangle. The
        // camera's own projection must agree with the canvas's conversion, here within a hundredth
        // of a pixel.
        Vector3 corner = rt->WorldCorners()[0];
        Vector3 seen = cam->WorldToScreenPoint(corner);
        EXPECT_NEAR(seen.x, c.expected.x, 1e-2);
        EXPECT_NEAR(seen.y, c.expected.y, 1e-2);
    }
}

using M = CanvasScaler::ScaleMode;
// The scale is screen size over design size, taken from the width at match 0 and from the height
// at match 1. In SquareMatchHeightTopLeft it is 1080 / 1920 = 0.5625, so x is 10 * 0.5625 = 5.625.
// The top edge is 1080 - 20 * 0.5625 = 1068.75, and taking off the height of 28.125 gives y =
// 1040.625. In BlendedMatchBottomStrip both ratios are 2/3, so a blend of 0.5 gives 2/3 too, and
// the 60-unit strip raised by 30 becomes 40 pixels at y 20.
INSTANTIATE_TEST_SUITE_P(Ui, RectTransformCases,
                         ::testing::Values(RectCase{"CentredAtDesignSize",
                                                    1080,
                                                    1920,
                                                    M::ScaleWithScreenSize,
                                                    0,
                                                    false,
                                                    false,
                                                    {0.5f, 0.5f},
                                                    {0.5f, 0.5f},
                                                    {0.5f, 0.5f},
                                                    {0, 0},
                                                    {200, 100},
                                                    {440, 910, 200, 100}},
                                           RectCase{"HalfScreenMatchWidth",
                                                    540,
                                                    960,
                                                    M::ScaleWithScreenSize,
                                                    0,
                                                    false,
                                                    false,
                                                    {0.5f, 0.5f},
                                                    {0.5f, 0.5f},
                                                    {0.5f, 0.5f},
                                                    {0, 0},
                                                    {200, 100},
                                                    {220, 455, 100, 50}},
                                           RectCase{"SquareMatchHeightTopLeft",
                                                    1080,
                                                    1080,
                                                    M::ScaleWithScreenSize,
                                                    1,
                                                    false,
                                                    false,
                                                    {0, 1},
                                                    {0, 1},
                                                    {0, 1},
                                                    {10, -20},
                                                    {100, 50},
                                                    {5.625f, 1040.625f, 56.25f, 28.125f}},
                                           RectCase{"SquareMatchWidthStretched",
                                                    1080,
                                                    1080,
                                                    M::ScaleWithScreenSize,
                                                    0,
                                                    false,
                                                    false,
                                                    {0, 0},
                                                    {1, 1},
                                                    {0.5f, 0.5f},
                                                    {0, 0},
                                                    {-100, -100},
                                                    {50, 50, 980, 980}},
                                           RectCase{"BlendedMatchBottomStrip",
                                                    720,
                                                    1280,
                                                    M::ScaleWithScreenSize,
                                                    0.5f,
                                                    false,
                                                    false,
                                                    {0, 0},
                                                    {1, 0},
                                                    {0.5f, 0},
                                                    {0, 30},
                                                    {0, 60},
                                                    {0, 20, 720, 40}},
                                           RectCase{"PivotTopRightOnLowerRightAnchor",
                                                    1080,
                                                    1920,
                                                    M::ScaleWithScreenSize,
                                                    0,
                                                    false,
                                                    false,
                                                    {1, 0},
                                                    {1, 0},
                                                    {1, 1},
                                                    {-10, 10},
                                                    {100, 100},
                                                    {970, -90, 100, 100}},
                                           RectCase{"ConstantPixelSizeTwice",
                                                    1080,
                                                    1920,
                                                    M::ConstantPixelSize,
                                                    2,
                                                    false,
                                                    false,
                                                    {0.5f, 0.5f},
                                                    {0.5f, 0.5f},
                                                    {0.5f, 0.5f},
                                                    {0, 0},
                                                    {100, 100},
                                                    {440, 860, 200, 200}},
                                           RectCase{"NestedOnParentCorner",
                                                    1080,
                                                    1920,
                                                    M::ScaleWithScreenSize,
                                                    0,
                                                    true,
                                                    false,
                                                    {1, 1},
                                                    {1, 1},
                                                    {0.5f, 0.5f},
                                                    {0, 0},
                                                    {100, 100},
                                                    {890, 1310, 100, 100}},
                                           RectCase{"CameraCanvasMatchHeight",
                                                    1080,
                                                    1080,
                                                    M::ScaleWithScreenSize,
                                                    1,
                                                    false,
                                                    true,
                                                    {0, 1},
                                                    {0, 1},
                                                    {0, 1},
                                                    {10, -20},
                                                    {100, 50},
                                                    {5.625f, 1040.625f, 56.25f, 28.125f}},
                                           RectCase{"CameraCanvasNested",
                                                    540,
                                                    960,
                                                    M::ScaleWithScreenSize,
                                                    0,
                                                    true,
                                                    true,
                                                    {1, 1},
                                                    {1, 1},
                                                    {0.5f, 0.5f},
                                                    {0, 0},
                                                    {100, 100},
                                                    {445, 655, 50, 50}}),
                         [](const auto& info) { return std::string(info.param.name); });

class RectTransformTest : public testing::UiTest {};

// The child hangs on the middle of the parent's right edge. That edge is 200 from the parent's
// centre at first and 300 after the resize, so the child's local x goes from 210 to 310 while its
// anchored x stays 10.
TEST_F(RectTransformTest, KeepsAnchoredPositionWhenTheParentResizes) {
    Canvas* canvas = MakeCanvas();
    auto* parent = GameObject::Create("parent", canvas->transform());
    auto* prt = Place(parent, canvas->transform(), {0, 0}, {400, 400});
    auto* child = GameObject::Create("child", parent->transform());
    auto* crt = Place(child, parent->transform(), {10, 0}, {50, 50}, {1, 0.5f});
    EXPECT_FLOAT_EQ(child->transform()->localPosition().x, 210);
    // This alone moves the child, since a new size syncs the subtree. The child's Transform still
    // holds the value last written, so the old 210 is not mistaken for a direct move.
    prt->SetSizeDelta({600, 400});
    EXPECT_EQ(crt->anchoredPosition(), Vector2(10, 0));
    EXPECT_FLOAT_EQ(child->transform()->localPosition().x, 310);
}

// Covers both ways a Transform can change without a RectTransform setter: a plain local move, and
// a new parent with the world placement kept.
TEST_F(RectTransformTest, AdoptsDirectMovesAndReparentingKeepsWorldPlacement) {
    Canvas* canvas = MakeCanvas();
    auto* a = GameObject::Create("a", canvas->transform());
    Place(a, canvas->transform(), {-200, 0}, {100, 100});
    auto* b = GameObject::Create("b", canvas->transform());
    Place(b, canvas->transform(), {200, 0}, {100, 100});
    auto* el = GameObject::Create("el", a->transform());
    auto* rt = Place(el, a->transform(), {0, 0}, {20, 20});

    // A tween or a helper that moves the Transform directly is taken as the new place.
    el->transform()->SetLocalPosition({5, 7, 0});
    // The anchors and the parent's pivot are centred, so the reference point is (0, 0) and the
    // local position is adopted as it stands.
    EXPECT_EQ(rt->anchoredPosition(), Vector2(5, 7));

    // Reading the corners also syncs the chain, so the move to (5, 7) is settled before the parent
    // changes.
    Vector3 before = rt->WorldCorners()[0];
    el->transform()->SetParent(b->transform(), true);
    // This sync runs under the new parent and has to adopt the local position that SetParent left.
    // Restoring the old anchored position instead would make the element jump by 400 units.
    Vector3 after = rt->WorldCorners()[0];
    EXPECT_NEAR(after.x, before.x, 1e-3);
    EXPECT_NEAR(after.y, before.y, 1e-3);
    // The element was at -200 + 5 = -195 from the canvas centre, and the new parent is at 200, so
    // its offset is -195 - 200 = -395.
    EXPECT_NEAR(rt->anchoredPosition().x, -395, 1e-3);
}

// Sets a stretched rectangle by its corner offsets, then the same element by insets from two
// edges, which replaces the stretch one axis at a time.
TEST_F(RectTransformTest, OffsetsAndEdgeInsetsDescribeTheSameRect) {
    Canvas* canvas = MakeCanvas();
    auto* go = GameObject::Create("el", canvas->transform());
    auto* rt = RectTransform::Of(go);
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetOffsetMin({20, 30});
    // The second corner must not disturb the first. The lower offsets leave a size delta of (30,
    // 20) and upper offsets of (50, 50); moving those to (-40, -50) brings the delta to (-60,
    // -80), hence the width and height below.
    rt->SetOffsetMax({-40, -50});
    Rect r = rt->rect();
    EXPECT_FLOAT_EQ(r.width, 1080 - 60);
    EXPECT_FLOAT_EQ(r.height, 1920 - 80);
    EXPECT_EQ(rt->offsetMin(), Vector2(20, 30));
    EXPECT_EQ(rt->offsetMax(), Vector2(-40, -50));

    // Only the vertical anchors collapse here; the width stays stretched until the call for the
    // left edge.
    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 100, 200);
    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 10, 300);
    Rect s = ScreenRect(rt);
    EXPECT_NEAR(s.x, 10, 1e-3);
    // The upper edge is 100 below the top of the 1920-high canvas, at 1820, and with a height of
    // 200 the lower one is at 1620. Screen pixels equal design units here, as the scale is 1.
    EXPECT_NEAR(s.yMax(), 1920 - 100, 1e-3);
    EXPECT_NEAR(s.width, 300, 1e-3);
    EXPECT_NEAR(s.height, 200, 1e-3);
}

}  // namespace
}  // namespace platform
