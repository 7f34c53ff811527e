/*
 * Checks overlap queries between 2D colliders against geometry that can be worked out by hand. The
 * ring fixture hangs an arc and a player on turning parents with one centre, so both are placed by
 * angle and radius, and Hits returns what a query from the player finds. One table of cases probes
 * the edges of the arc, and another sets circles and boxes against each other. The remaining tests
 * change colliders, filters or paths between queries. Transform changes are queried at once, with
 * no world step in between; only destroyed objects are followed by one.
 */
#include "platform/physics2d/physics2d.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/core/objects.h"
#include "platform/physics2d/annular_sector.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/physics2d/circle_collider2d.h"
#include "platform/physics2d/polygon_collider2d.h"
#include "platform/render/sprite_atlas.h"
#include "platform/testing/test_world.h"

namespace platform {
namespace {

constexpr Vector3 kRingCentre{540, 960, 0};
constexpr float kRingRadius = 400;
// The band is 40 wide and reaches 20 to either side of kRingRadius, so a player at the default
// radius sits in its middle.
constexpr float kInner = 380, kOuter = 420;

// Builds the ring the way the game does: a pivot at the ring centre turned to the
// target's angle, the arc object at (0, R) under it, its collider the arc sprite's
// outline (a sector centred on "up" around the ring centre).
class RingTest : public testing::WorldTest {
  protected:
    // Angles are in degrees, counted counter-clockwise from +x. The outline is built around "up",
    // which is 90, so the pivot turns by the angle less 90. For angle 200 and half sweep 15 the
    // outline covers 75..105 in the arc's space, the pivot turns by 110, and the arc ends up
    // covering 185..215.
    PolygonCollider2D* MakeArc(float angleDegrees, float halfSweep, const char* name = "arc") {
        auto* pivot = GameObject::Create(std::string(name) + "-pivot");
        pivot->transform()->SetPosition(kRingCentre);
        pivot->transform()->SetLocalRotation(angleDegrees - 90);
        auto* arc = GameObject::Create(name, pivot->transform());
        arc->transform()->SetLocalPosition({0, kRingRadius, 0});
        auto* col = arc->AddComponent<PolygonCollider2D>();
        // The arc object sits kRingRadius above the pivot, so the sector's centre has to be the
        // same distance below the object's own origin to land back on the ring centre.
        col->SetPoints(AnnularSector::Outline({0, -kRingRadius}, kInner, kOuter, 90 - halfSweep,
                                              2 * halfSweep, 16));
        return col;
    }
    // A point-sized player at the end of an arm about the ring centre.
    CircleCollider2D* MakePlayer(float angleDegrees, float radius = kRingRadius, float size = 0) {
        auto* arm = GameObject::Create("arm");
        arm->transform()->SetPosition(kRingCentre);
        // The same 90 degree correction as in MakeArc, so equal angles put the player on the
        // middle line of the arc.
        arm->transform()->SetLocalRotation(angleDegrees - 90);
        auto* player = GameObject::Create("player", arm->transform());
        player->transform()->SetLocalPosition({0, radius, 0});
        auto* col = player->AddComponent<CircleCollider2D>();
        col->SetRadius(size);
        return col;
    }
    std::vector<Collider2D*> Hits(const Collider2D* c, std::size_t buffer = 10,
                                  ContactFilter2D filter = {}) {
        // The buffer size is the limit on results, since the query writes no more than the span
        // holds. Cutting the vector to the returned count removes the unused null entries, so
        // callers can compare the whole vector.
        std::vector<Collider2D*> out(buffer, nullptr);
        int n = c->OverlapCollider(filter, out);
        out.resize(static_cast<std::size_t>(n));
        return out;
    }
};

struct EdgeCase {
    const char* name;
    // The arc covers arcAngle - halfSweep to arcAngle + halfSweep, and playerRadius is measured
    // from the ring centre, not from the arc object.
    float arcAngle, halfSweep;
    float playerAngle, playerRadius;
    bool hit;
};

class ArcEdgeTest : public RingTest, public ::testing::WithParamInterface<EdgeCase> {};

// The player's circle has radius 0, so a hit means that this single point lies in the band. The
// size is asserted first because hits[0] must not be read from an empty result.
TEST_P(ArcEdgeTest, PointPlayerAgainstSector) {
    const EdgeCase& c = GetParam();
    auto* arc = MakeArc(c.arcAngle, c.halfSweep);
    auto* player = MakePlayer(c.playerAngle, c.playerRadius);
    auto hits = Hits(player);
    if (c.hit) {
        ASSERT_EQ(hits.size(), 1u);
        EXPECT_EQ(hits[0], arc);
    } else {
        EXPECT_TRUE(hits.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Physics2D, ArcEdgeTest,
                         ::testing::Values(
                             // The arc at 90 spans 70..110 degrees.
                             EdgeCase{"InsideStartEdge", 90, 20, 70.2f, kRingRadius, true},
                             EdgeCase{"OutsideStartEdge", 90, 20, 69.8f, kRingRadius, false},
                             EdgeCase{"InsideEndEdge", 90, 20, 109.8f, kRingRadius, true},
                             EdgeCase{"OutsideEndEdge", 90, 20, 110.2f, kRingRadius, false},
                             EdgeCase{"InsideOuterArc", 90, 20, 90, kOuter - 0.5f, true},
                             EdgeCase{"OutsideOuterArc", 90, 20, 90, kOuter + 0.5f, false},
                             EdgeCase{"InsideInnerArc", 90, 20, 90, kInner + 0.5f, true},
                             EdgeCase{"OutsideInnerArc", 90, 20, 90, kInner - 0.5f, false},
                             // Turned arcs, also across the 0/360 seam and by negative angles.
                             EdgeCase{"RotatedInside", 200, 15, 214.5f, kRingRadius, true},
                             EdgeCase{"RotatedOutside", 200, 15, 215.5f, kRingRadius, false},
                             EdgeCase{"AcrossSeamInside", 355, 10, 4.5f, kRingRadius, true},
                             EdgeCase{"AcrossSeamOutside", 355, 10, 5.5f, kRingRadius, false},
                             EdgeCase{"NegativeAngleInside", -30, 10, 321, kRingRadius, true},
                             EdgeCase{"NegativeAngleOutside", -30, 10, 319, kRingRadius, false},
                             EdgeCase{"TurnedPastAFullTurn", 90 + 720, 20, 100, kRingRadius, true},
                             EdgeCase{"WideArcOppositeSide", 90, 100, 270, kRingRadius, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RingTest, CollidersFollowTheirTransformsAsTheyMove) {
    auto* arc = MakeArc(90, 20);
    auto* player = MakePlayer(90);
    EXPECT_EQ(Hits(player).size(), 1u);
    // The target turns (as its tween would move it) away from the player...
    arc->transform()->parent()->Rotate(30);
    // The arc now covers 100..140, and the player is still at 90.
    EXPECT_TRUE(Hits(player).empty());
    // ...and the arm follows it.
    player->transform()->parent()->Rotate(30);
    // The arm stands at 120, the new middle of the arc. No frame has run, so the query must take
    // the transforms as they are now.
    EXPECT_EQ(Hits(player).size(), 1u);
    // Scaling the target down pulls its band inside the player's radius.
    arc->transform()->parent()->SetLocalScale({0.5f, 0.5f, 1});
    // Half scale on the pivot shrinks the band about the ring centre from 380..420 to 190..210,
    // while the player stays at 400.
    EXPECT_TRUE(Hits(player).empty());
}

// Each way of switching a collider off is followed by switching it on again and a query that hits,
// so an empty result can't come from a collider lost in an earlier step.
TEST_F(RingTest, DisabledInactiveAndDestroyedCollidersAreNotReported) {
    auto* arc = MakeArc(90, 20);
    auto* player = MakePlayer(90);
    arc->SetEnabled(false);
    EXPECT_TRUE(Hits(player).empty());
    arc->SetEnabled(true);
    EXPECT_EQ(Hits(player).size(), 1u);
    arc->gameObject()->SetActive(false);
    EXPECT_TRUE(Hits(player).empty());
    arc->gameObject()->SetActive(true);
    EXPECT_EQ(Hits(player).size(), 1u);
    // A disabled query collider overlaps nothing.
    player->SetEnabled(false);
    EXPECT_TRUE(Hits(player).empty());
    player->SetEnabled(true);
    Destroy(arc->gameObject());
    EXPECT_TRUE(Hits(player).empty());  // already gone in the frame of the request
    Step();
    EXPECT_TRUE(Hits(player).empty());
}

// Each arc reaches 20 degrees to both sides and so covers 90: the one at 100 spans 80..120, the
// one at 80 spans 60..100. The angles are unsorted, so results ordered by position would not match
// the expected list.
TEST_F(RingTest, MoreHitsThanTheBufferKeepsTheFirstInCreationOrder) {
    // Five overlapping arcs, made at angles out of order.
    std::vector<Collider2D*> made;
    for (float a : {100.0f, 80.0f, 95.0f, 85.0f, 90.0f})
        made.push_back(MakeArc(a, 20));
    auto* player = MakePlayer(90);
    auto three = Hits(player, 3);
    EXPECT_EQ(three, (std::vector<Collider2D*>{made[0], made[1], made[2]}));
    // Equality with the full list also shows that the player, itself a registered collider, is not
    // among its own results.
    EXPECT_EQ(Hits(player, 10), made);
    // With an empty span there is no room for a result, and the count must be 0 although five arcs
    // overlap.
    EXPECT_TRUE(Hits(player, 0).empty());
}

// Both arcs lie in the same place, so only the filter can tell them apart. The default filter lets
// triggers and both layers through, hence the 2.
TEST_F(RingTest, FilterLeavesOutTriggersAndOtherLayers) {
    auto* plain = MakeArc(90, 20, "plain");
    auto* trigger = MakeArc(90, 20, "trigger");
    trigger->SetIsTrigger(true);
    trigger->gameObject()->SetLayer(5);
    auto* player = MakePlayer(90);
    EXPECT_EQ(Hits(player).size(), 2u);
    ContactFilter2D noTriggers;
    noTriggers.useTriggers = false;
    EXPECT_EQ(Hits(player, 10, noTriggers), std::vector<Collider2D*>{plain});
    // The mask holds one bit per layer, so 1u << 5 lets through only layer 5, where the trigger
    // was put.
    EXPECT_EQ(Hits(player, 10, ContactFilter2D{}.SetLayerMask(1u << 5)),
              std::vector<Collider2D*>{trigger});
}

// The other shapes against each other.
struct ShapePair {
    const char* name;
    // A plain function pointer, so the lambdas in the table can't capture anything. Each must give
    // both objects a collider, because the test fetches one from a and from b and uses them
    // unchecked.
    void (*build)(GameObject* a, GameObject* b);
    bool overlap;
};

class ShapePairTest : public testing::WorldTest, public ::testing::WithParamInterface<ShapePair> {};

TEST_P(ShapePairTest, Overlap) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    GetParam().build(a, b);
    Collider2D* ca = a->GetComponent<Collider2D>();
    std::array<Collider2D*, 4> out{};
    // The world of this test holds two colliders and the query leaves out its own, so the count is
    // 1 on overlap and 0 otherwise.
    EXPECT_EQ(ca->OverlapCollider(out) == 1, GetParam().overlap);
    EXPECT_EQ(ca->IsTouching(*b->GetComponent<Collider2D>()), GetParam().overlap);
}

// A radius of 0 turns the circle into a point, which several cases use to probe the other shape.
void Circle(GameObject* g, float r, Vector2 at) {
    g->transform()->SetPosition(at);
    g->AddComponent<CircleCollider2D>()->SetRadius(r);
}
// The size is the full width and height: {2, 2} reaches 1 from the centre along each side and
// 1.414 to a corner. The rotation is in degrees.
void Box(GameObject* g, Vector2 size, Vector2 at, float rotation) {
    g->transform()->SetPosition(at);
    g->transform()->SetLocalRotation(rotation);
    g->AddComponent<BoxCollider2D>()->SetSize(size);
}

INSTANTIATE_TEST_SUITE_P(
    Physics2D, ShapePairTest,
    ::testing::Values(ShapePair{"CirclesTouching",
                                [](GameObject* a, GameObject* b) {
                                    // The centres are 2 apart, exactly the sum of the radii, and
                                    // touching counts as overlapping.
                                    Circle(a, 1, {0, 0});
                                    Circle(b, 1, {2, 0});
                                },
                                true},
                      ShapePair{"CirclesApart",
                                [](GameObject* a, GameObject* b) {
                                    Circle(a, 1, {0, 0});
                                    Circle(b, 1, {2.01f, 0});
                                },
                                false},
                      ShapePair{"CircleNearBoxCorner",
                                [](GameObject* a, GameObject* b) {
                                    Box(a, {2, 2}, {0, 0}, 0);
                                    Circle(b, 1, {1.7f, 1.7f});  // 0.99 from the corner
                                },
                                true},
                      ShapePair{"CircleOffBoxCorner",
                                [](GameObject* a, GameObject* b) {
                                    Box(a, {2, 2}, {0, 0}, 0);
                                    Circle(b, 1, {1.75f, 1.75f});  // 1.06 from the corner
                                },
                                false},
                      ShapePair{"TurnedBoxReachesFurther",
                                [](GameObject* a, GameObject* b) {
                                    // Each box reaches 1.414 towards the other, together 2.83,
                                    // which is more than the 2.3 between the centres.
                                    Box(a, {2, 2}, {0, 0}, 45);  // corner at 1.414 on x
                                    Box(b, {2, 2}, {2.3f, 0}, 45);
                                },
                                true},
                      ShapePair{"UnturnedBoxesApart",
                                [](GameObject* a, GameObject* b) {
                                    // Without the turn each box reaches only 1, together 2, so a
                                    // gap of 0.3 remains.
                                    Box(a, {2, 2}, {0, 0}, 0);
                                    Box(b, {2, 2}, {2.3f, 0}, 0);
                                },
                                false},
                      ShapePair{"ScaledCircleUsesLargerAxis",
                                [](GameObject* a, GameObject* b) {
                                    // The scale {1, 3} makes the world radius 3, the larger axis,
                                    // so the point at 2.9 is inside. With the smaller axis the
                                    // radius would stay 1 and miss it.
                                    Circle(a, 1, {0, 0});
                                    a->transform()->SetLocalScale({1, 3, 1});
                                    Circle(b, 0, {0, 2.9f});
                                },
                                true},
                      ShapePair{"OffsetMovesTheShape",
                                [](GameObject* a, GameObject* b) {
                                    // The offset moves the circle's centre to x = 5, where it
                                    // covers 4..6 and takes in the point at 5.5. Around the
                                    // object's own position it would end at 1.
                                    Circle(a, 1, {0, 0});
                                    a->GetComponent<CircleCollider2D>()->SetOffset({5, 0});
                                    Circle(b, 0, {5.5f, 0});
                                },
                                true},
                      ShapePair{"MirroredBoxStillSolid",
                                [](GameObject* a, GameObject* b) {
                                    // A scale of -1 on one axis reverses the winding of the
                                    // corners, and the inside test relies on counter-clockwise
                                    // points. The probe at (0.5, 0.5) lies well inside the box.
                                    Box(a, {2, 2}, {0, 0}, 0);
                                    a->transform()->SetLocalScale({-1, 1, 1});
                                    Circle(b, 0, {0.5f, 0.5f});
                                },
                                true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RingTest, RefusedPathKeepsThePreviousShape) {
    auto* arc = MakeArc(90, 20);
    auto* player = MakePlayer(90);
    // The edge from (0, 0) to (10, 10) and the one from (10, 0) to (0, 10) cross at (5, 5).
    const std::vector<Vector2> bowTie = {{0, 0}, {10, 10}, {10, 0}, {0, 10}};
    EXPECT_FALSE(arc->SetPath(0, bowTie));
    EXPECT_TRUE(tw.LogContains("crosses itself", LogLevel::Error));
    EXPECT_EQ(Hits(player).size(), 1u);
    // A negative index is refused before the outline is looked at, and the path count must not
    // change.
    EXPECT_FALSE(arc->SetPath(-1, bowTie));
    EXPECT_EQ(arc->pathCount(), 1);
}

TEST_F(RingTest, SeveralPathsAreSeparateSolids) {
    // The first path covers 85..95 and the second, starting at 265 with a sweep of 10, covers
    // 265..275.
    auto* arc = MakeArc(90, 5);
    // A second band on the opposite side of the ring, in the arc's own space.
    EXPECT_TRUE(
        arc->SetPath(1, AnnularSector::Outline({0, -kRingRadius}, kInner, kOuter, 265, 10, 4)));
    EXPECT_EQ(arc->pathCount(), 2);
    auto* player = MakePlayer(270);
    EXPECT_EQ(Hits(player).size(), 1u);
    // At 180 the player stands on the ring between the two bands. A miss here shows that the paths
    // are not joined into one solid.
    player->transform()->parent()->SetLocalRotation(180 - 90);
    EXPECT_TRUE(Hits(player).empty());
    player->transform()->parent()->SetLocalRotation(270 - 90);
    // Dropping path 1 removes the band at 270, where the player has just been put back, and path 0
    // is too far round to be hit.
    arc->SetPathCount(1);
    EXPECT_TRUE(Hits(player).empty());
}

// The atlas's arc sprites: their first outline, set as the collider's path, is the exact
// band of the ring the arc covers.
TEST_F(RingTest, ArcSpriteOutlinesMakeExactColliders) {
    // Half way between the two radii the curved edges are out of reach, so only the straight ends
    // of the arc decide the result.
    const float mid = (SpriteAtlas::kRingInnerRadius + SpriteAtlas::kRingOuterRadius) / 2;
    const std::pair<const char*, float> arcs[] = {{"arc_15", 15},  {"arc_30", 30}, {"arc_45", 45},
                                                  {"arc_60", 60},  {"arc_90", 90}, {"arc_120", 120},
                                                  {"arc_180", 180}};
    for (auto [name, sweep] : arcs) {
        const Sprite* sprite = SpriteAtlas::Shared().Find(name);
        ASSERT_NE(sprite, nullptr) << name;
        ASSERT_GE(sprite->GetPhysicsShapeCount(), 1) << name;
        // No pivot is needed here: the sprite's outline has the ring centre at the object's own
        // origin, and the arm below stands at that same origin.
        auto* arc = GameObject::Create(name)->AddComponent<PolygonCollider2D>();
        ASSERT_TRUE(arc->SetPath(0, sprite->GetPhysicsShape(0))) << name;
        arc->transform()->SetLocalRotation(40);  // placed at 130 degrees
        auto* arm = GameObject::Create("arm");
        auto* player =
            GameObject::Create("player", arm->transform())->AddComponent<CircleCollider2D>();
        player->SetRadius(0);
        player->transform()->SetLocalPosition({0, mid, 0});
        for (auto [offset, hit] :
             {std::pair{sweep / 2 - 0.5f, true}, std::pair{sweep / 2 + 0.5f, false}}) {
            for (float side : {-1.0f, 1.0f}) {
                // Arc and arm share the turn of 40, so the offset counts from the middle of the
                // arc. For arc_30 the point hits at 14.5 degrees and misses at 15.5, on both
                // sides.
                arm->transform()->SetLocalRotation(40 + side * offset);
                EXPECT_EQ(Hits(player).size(), hit ? 1u : 0u) << name << " at " << side * offset;
            }
        }
        // The next arc is built in the same place, so a leftover one would add to its hit count.
        Destroy(arc->gameObject());
        Destroy(arm);
        Step();
    }
}

}  // namespace
}  // namespace platform
