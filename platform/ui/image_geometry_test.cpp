/*
 * Checks the image geometry builders by measuring the meshes they produce, without a canvas or
 * renderer. Fills run through a table of cases, each checked for covered area, for one point
 * inside and one outside, and for UVs that follow positions. Separate tests cover nine-slicing,
 * including a rect too narrow for its borders, and fitting a rect to a sprite's aspect.
 */
#include "platform/ui/image_geometry.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

constexpr Rect kRect{-100, -50, 200, 100};  // 200 x 100 around the pivot
constexpr Rect kUv{0, 0, 1, 1};

// One row of the fill table. Area alone would accept a fill from the wrong side, so the two points
// pin down where the covered part lies.
struct FillCase {
    const char* name;
    FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    float area;       // covered fraction of the rect
    Vector2 inside;   // a point that must be covered (unless amount is 0)
    Vector2 outside;  // a point that must not be covered (unless amount is 1)
};

// GoogleTest uses this to print a failing case by its name instead of dumping its bytes.
std::ostream& operator<<(std::ostream& os, const FillCase& c) {
    return os << c.name;
}

// Tells whether some triangle contains p, by checking on which side of each edge it lies. Mixed
// signs mean outside; accepting either uniform sign makes the result independent of winding. A
// point exactly on an edge counts as covered, so the table's points keep clear of the fill's
// boundary.
bool Covers(const UiMesh& m, Vector2 p) {
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        Vector2 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
                c = m.vertices[m.indices[i + 2]].position;
        auto side = [](Vector2 p0, Vector2 p1, Vector2 q) {
            return (p1.x - p0.x) * (q.y - p0.y) - (p1.y - p0.y) * (q.x - p0.x);
        };
        float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
        bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
        if (!(neg && pos))
            return true;
    }
    return false;
}

class FilledImage : public ::testing::TestWithParam<FillCase> {};

TEST_P(FilledImage, CoversTheFilledPart) {
    const FillCase& c = GetParam();
    UiMesh mesh;
    ImageGeometry::Filled(mesh, kRect, kUv, c.method, c.origin, c.clockwise, c.amount,
                          Color::White());
    EXPECT_NEAR(mesh.Area() / (kRect.width * kRect.height), c.area, 1e-4);
    // An empty fill covers no point and a full one leaves none out, so those rows give {} for the
    // point that is not checked.
    if (c.amount > 0) {
        EXPECT_TRUE(Covers(mesh, c.inside));
    }
    if (c.amount < 1) {
        EXPECT_FALSE(Covers(mesh, c.outside));
    }
    // UVs follow positions: the texture is revealed, not squeezed.
    for (const auto& v : mesh.vertices) {
        // The expected values assume kUv spans the whole texture: a vertex at (0, -50) must have
        // UV (0.5, 1), as v runs down.
        EXPECT_NEAR(v.uv.x, (v.position.x - kRect.x) / kRect.width, 1e-4);
        EXPECT_NEAR(v.uv.y, 1 - (v.position.y - kRect.y) / kRect.height, 1e-4);
    }
}

// Filled takes its origin as an int whose meaning depends on the method: L and B are both 0, R and
// T both 1, while the radial top is 2.
constexpr int L = static_cast<int>(FillOrigin::Left), R = static_cast<int>(FillOrigin::Right);
constexpr int B = static_cast<int>(FillOrigin::Bottom), T = static_cast<int>(FillOrigin::Top);
constexpr int RB = static_cast<int>(RadialOrigin::Bottom), RT = static_cast<int>(RadialOrigin::Top);

INSTANTIATE_TEST_SUITE_P(
    Ui, FilledImage,
    ::testing::Values(
        FillCase{"HorizontalEmpty", FillMethod::Horizontal, L, false, 0, 0, {}, {-90, 0}},
        FillCase{"HorizontalHalfFromLeft",
                 FillMethod::Horizontal,
                 L,
                 false,
                 0.5f,
                 0.5f,
                 {-90, 0},
                 {10, 0}},
        FillCase{"HorizontalHalfFromRight",
                 FillMethod::Horizontal,
                 R,
                 false,
                 0.5f,
                 0.5f,
                 {90, 0},
                 {-10, 0}},
        FillCase{"HorizontalFull", FillMethod::Horizontal, L, false, 1, 1, {99, 49}, {}},
        FillCase{"VerticalEmpty", FillMethod::Vertical, B, false, 0, 0, {}, {0, -45}},
        FillCase{
            "VerticalHalfFromBottom", FillMethod::Vertical, B, false, 0.5f, 0.5f, {0, -45}, {0, 5}},
        FillCase{
            "VerticalHalfFromTop", FillMethod::Vertical, T, false, 0.5f, 0.5f, {0, 45}, {0, -5}},
        FillCase{"VerticalFull", FillMethod::Vertical, B, false, 1, 1, {-99, -49}, {}},
        FillCase{"RadialEmpty", FillMethod::Radial360, RB, true, 0, 0, {}, {0, -40}},
        // From the bottom, clockwise: the left half fills first.
        FillCase{"RadialHalfClockwiseFromBottom",
                 FillMethod::Radial360,
                 RB,
                 true,
                 0.5f,
                 0.5f,
                 {-60, 10},
                 {60, 10}},
        FillCase{"RadialHalfCounterClockwiseFromBottom",
                 FillMethod::Radial360,
                 RB,
                 false,
                 0.5f,
                 0.5f,
                 {60, 10},
                 {-60, 10}},
        FillCase{"RadialQuarterFromTopClockwise",
                 FillMethod::Radial360,
                 RT,
                 true,
                 0.25f,
                 0.25f,
                 {60, 30},
                 {-60, 30}},
        FillCase{"RadialFull", FillMethod::Radial360, RB, true, 1, 1, {99, 49}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ImageGeometryTest, SlicedKeepsCornersAndSkipsAHollowCentre) {
    UiMesh mesh;
    SliceBorder border{10, 10, 10, 10};
    ImageGeometry::Sliced(mesh, kRect, kUv, {40, 40}, border, false, Color::White());
    // Nine pieces less the centre, each of two triangles and so six indices.
    EXPECT_EQ(mesh.indices.size(), 8u * 6u);
    // The hole is the rect less 10 on every side, 180 x 80, which leaves 5600 of the 20000.
    EXPECT_NEAR(mesh.Area(), 200 * 100 - 180 * 80, 1e-2);
    // The lower-left corner piece maps to the sprite's lower-left quarter of its border.
    bool found = false;
    for (const auto& v : mesh.vertices)
        if (v.position == Vector2(-90, -40)) {
            // The inner corner lies 10 units into a 40 unit sprite: u = 10 / 40, and v = 1 - 10 /
            // 40 counted from the top.
            EXPECT_NEAR(v.uv.x, 0.25f, 1e-5);
            EXPECT_NEAR(v.uv.y, 0.75f, 1e-5);
            found = true;
        }
    // Without this the test would pass even if no vertex sat at that corner and the UV checks
    // never ran.
    EXPECT_TRUE(found);

    // A rect narrower than both borders squeezes them, without overlapping corners.
    mesh.Clear();
    // The side borders shrink to 5 each and the middle column disappears, so two columns of three
    // pieces must fill the rect exactly; overlapping corners would raise the area above 1000.
    ImageGeometry::Sliced(mesh, {0, 0, 10, 100}, kUv, {40, 40}, border, true, Color::White());
    EXPECT_NEAR(mesh.Area(), 10 * 100, 1e-2);
}

TEST(ImageGeometryTest, PreserveAspectFitsInsideByThePivot) {
    // A square sprite in a rect twice as wide as high is limited by the height: 100 wide, with the
    // spare 100 split evenly by the centred pivot.
    Rect r = ImageGeometry::PreserveAspect({0, 0, 200, 100}, {50, 50}, {0.5f, 0.5f});
    EXPECT_EQ(r, (Rect{50, 0, 100, 100}));
    // Here the width is the limit: the height becomes 50, and pivot y 0 keeps the result at the
    // bottom.
    r = ImageGeometry::PreserveAspect({0, 0, 100, 200}, {100, 50}, {0.5f, 0});
    EXPECT_EQ(r, (Rect{0, 0, 100, 50}));
}

}  // namespace
}  // namespace platform
