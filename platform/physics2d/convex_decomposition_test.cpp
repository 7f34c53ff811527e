/*
 * Runs a table of outlines through Decompose and checks the number, convexity, winding and total
 * area of the pieces, or that an unusable outline is refused with an error.
 */
#include "platform/physics2d/convex_decomposition.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/physics2d/annular_sector.h"

namespace platform {
namespace {

struct OutlineCase {
    const char* name;
    std::vector<Vector2> outline;
    std::size_t pieces;  // 0: refused
};

std::vector<Vector2> Reversed(std::vector<Vector2> v) {
    std::reverse(v.begin(), v.end());
    return v;
}

class DecomposeTest : public ::testing::TestWithParam<OutlineCase> {};

TEST_P(DecomposeTest, PiecesAreConvexAndCoverTheOutline) {
    const OutlineCase& c = GetParam();
    auto r = ConvexDecomposition::Decompose(c.outline);
    if (c.pieces == 0) {
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.error.empty());
        return;
    }
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.pieces.size(), c.pieces);
    // Convex pieces alone could still leave gaps or overlap, so their areas must also add up to
    // the outline's.
    float sum = 0;
    for (auto& p : r.pieces) {
        EXPECT_TRUE(ConvexDecomposition::IsConvex(p));
        float a = ConvexDecomposition::SignedArea(p);
        EXPECT_GT(a, 0);  // counter-clockwise
        sum += a;
    }
    // Clockwise cases have negative area while the pieces are positive, hence the absolute value.
    float whole = std::fabs(ConvexDecomposition::SignedArea(c.outline));
    EXPECT_NEAR(sum, whole, whole * 1e-4f);
}

// Two arcs of 17 points make 34. The 15 inner points between the ends are reflex, so no convex
// piece can hold two inner edges, and the 16 inner edges need 16 pieces.
const auto kSector = AnnularSector::Outline({0, 0}, 380, 420, 70, 40, 16);
const float kNaN = std::numeric_limits<float>::quiet_NaN();

// BowTie's edges cross at (5, 5), which refuses it. The case name becomes part of the test name,
// so it must be unique and made of characters gtest accepts.
INSTANTIATE_TEST_SUITE_P(
    Physics2D, DecomposeTest,
    ::testing::Values(
        OutlineCase{"Square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
        OutlineCase{
            "SquareClockwiseWithRepeats", {{0, 0}, {0, 1}, {0, 1}, {1, 1}, {1, 0}, {0, 0}}, 1},
        OutlineCase{"CollinearPointsDropped", {{0, 0}, {0.5f, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
        OutlineCase{"LShape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 2},
        OutlineCase{"RingSegment", kSector, 16},
        OutlineCase{"RingSegmentClockwise", Reversed(kSector), 16},
        OutlineCase{"PieSlice", AnnularSector::Outline({0, 0}, 0, 10, 0, 90, 8), 1},
        OutlineCase{"TwoPoints", {{0, 0}, {1, 1}}, 0},
        OutlineCase{"AllOnALine", {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, 0},
        OutlineCase{"BowTie", {{0, 0}, {10, 10}, {10, 0}, {0, 10}}, 0},
        OutlineCase{"NotANumber", {{0, 0}, {1, 0}, {kNaN, 1}}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform
