// Vector helpers in two and three dimensions.
#include "game/foundation/math/vector3_extensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "game/foundation/math/vector2_extensions.h"
#include "platform/core/random.h"
#include "platform/testing/test_world.h"

namespace game {
namespace {

using platform::Random;
using platform::Vector2;
using platform::Vector3;

// Counts the random draws an action makes: it runs the action from a fixed seed, keeps the final
// state, then replays from the same seed one NextUInt at a time until the states match. An action
// that draws nothing gives 0, and 1000 means the search gave up. The shared generator is left
// reseeded, so callers seed again before they rely on its values.
int DrawsOf(const std::function<void()>& action) {
    Random::InitState(99);
    action();
    Random::State after = Random::state();
    Random::InitState(99);
    int n = 0;
    for (; n < 1000 && !(Random::state() == after); ++n)
        Random::NextUInt();
    return n;
}

TEST(VectorAngles, DirectionAnglesRunFromMinusNinetyToTwoSeventy) {
    const std::pair<Vector2, float> cases[] = {
        {{1, 0}, 0},     {{0, 1}, 90},   {{-1, 0}, 180}, {{0, -1}, 270}, {{1, -1}, -45},
        {{-1, -1}, 225}, {{-1, 1}, 135}, {{5, 0}, 0},    {{0, 0}, 180},
    };
    for (const auto& [v, angle] : cases)
        EXPECT_NEAR(Vector2Extensions::ToAngle(v), angle, 1e-4) << v.x << "," << v.y;
    // Both results equal the plain difference of the two ToAngle values, 270 - 0 and 0 - 270, not
    // the shorter turn of 90 degrees.
    EXPECT_NEAR(Vector2Extensions::AngleTo({1, 0}, {0, -1}), 270, 1e-4);
    EXPECT_NEAR(Vector2Extensions::AngleTo({0, -1}, {1, 0}), -270, 1e-4);

    Vector2 turned = Vector2Extensions::Rotate({1, 0}, 90);
    EXPECT_NEAR(turned.x, 0, 1e-6);
    EXPECT_NEAR(turned.y, 1, 1e-6);

    // The last case has neither x nor y: its z still counts in the length, so acos(0 / 1) gives
    // 90, while the zero vector returns 0 before any division.
    const std::pair<Vector3, float> towards[] = {
        {{0, -1, 0}, -90}, {{-1, 0, 0}, 180}, {{1, 1, 0}, 45}, {{0, 0, 0}, 0}, {{0, 0, 1}, 90},
    };
    for (const auto& [b, angle] : towards)
        EXPECT_NEAR(Vector3Extensions::AngleTo({0, 0, 0}, b), angle, 1e-4) << b.x << "," << b.y;
}

TEST(VectorShapes, SwizzlesRoundingAndCloseness) {
    const Vector3 v{1, 2, 3};
    EXPECT_EQ(Vector3Extensions::xy(v), Vector2(1, 2));
    EXPECT_EQ(Vector3Extensions::xz(v), Vector2(1, 3));
    EXPECT_EQ(Vector3Extensions::yz(v), Vector2(2, 3));
    EXPECT_EQ(Vector3Extensions::zy(v), Vector2(3, 2));
    EXPECT_EQ(Vector3Extensions::x0z(v), Vector3(1, 0, 3));
    EXPECT_EQ(Vector2Extensions::xy0({4, 5}), Vector3(4, 5, 0));
    EXPECT_EQ(Vector2Extensions::x0y({4, 5}), Vector3(4, 0, 5));
    EXPECT_EQ(Vector3Extensions::Abs({-1, 2, -3}), Vector3(1, 2, 3));
    EXPECT_EQ(Vector2Extensions::Abs({-1, -2}), Vector2(1, 2));

    // Halves go to the even neighbour, so 1.5 and 2.5 both become 2 and -0.5 becomes 0; without
    // rounding, -0.5 goes down to -1.
    EXPECT_EQ(Vector3Extensions::ToInt({1.5f, 2.5f, -0.5f}, true), (Vector3Int{2, 2, 0}));
    EXPECT_EQ(Vector3Extensions::ToInt({1.5f, 2.5f, -0.5f}), (Vector3Int{1, 2, -1}));
    EXPECT_EQ(Vector3Extensions::ToInt({3.5f, -2.5f, 2.6f}, true), (Vector3Int{4, -2, 3}));

    // The offset (3, 4, 0) is exactly 5 long: 25 < 25 fails, while 5.01 squared, about 25.1,
    // passes.
    EXPECT_FALSE(Vector3Extensions::Approximately({0, 0, 0}, {3, 4, 0}, 5));  // exactly at it
    EXPECT_TRUE(Vector3Extensions::Approximately({0, 0, 0}, {3, 4, 0}, 5.01f));
    EXPECT_TRUE(Vector3Extensions::Approximately({1, 1, 1}, {1, 1, 1}, 0.001f));
}

TEST(VectorLines, DistanceAndNearestPoint) {
    EXPECT_FLOAT_EQ(Vector3Extensions::DistanceToLine({0, 2, 0}, {0, 0, 0}, {1, 0, 0}), 2);
    EXPECT_FLOAT_EQ(Vector3Extensions::DistanceToLine({5, 0, 3}, {1, 0, 0}, {1, 0, 0}), 3);
    // The direction of length 2 is normalised first; without that the projection would be scaled
    // by 4 and land at x = 12.
    EXPECT_EQ(Vector3Extensions::NearestPointOnLine({3, 2, 0}, {0, 0, 0}, {2, 0, 0}),
              Vector3(3, 0, 0));
    EXPECT_EQ(Vector3Extensions::NearestPointOnLine({3, 2, 0}, {1, 1, 1}, {0, 0, 0}),
              Vector3(1, 1, 1));
}

TEST(VectorRandom, DirectionsAreUnitAndCircleSitsOnItsRadius) {
    EXPECT_EQ(DrawsOf([] { Vector3Extensions::RandomVector2(); }), 2);
    EXPECT_EQ(DrawsOf([] { Vector3Extensions::RandomVector3(); }), 3);
    EXPECT_EQ(DrawsOf([] { Vector3Extensions::GetRandomPositionOnCircle({}, 1); }), 1);
    Random::InitState(5);
    for (int i = 0; i < 100; ++i) {
        EXPECT_NEAR(Vector3Extensions::RandomVector2().Magnitude(), 1, 1e-5);
        EXPECT_NEAR(Vector3Extensions::RandomVector3().Magnitude(), 1, 1e-5);
        Vector3 p = Vector3Extensions::GetRandomPositionOnCircle({10, 20, 7}, 3);
        EXPECT_NEAR(Vector2::Distance({p.x, p.y}, {10, 20}), 3, 1e-4);
        EXPECT_EQ(p.z, 7);
    }
    // The angle is the unit draw times a full turn: x from its sine, y from its cosine.
    Random::InitState(5);
    float theta = Random::value() * 360.0f * platform::kDeg2Rad;
    // Seeding again makes the call below use the very draw that gave theta.
    Random::InitState(5);
    Vector3 p = Vector3Extensions::GetRandomPositionOnCircle({0, 0, 0}, 2);
    EXPECT_FLOAT_EQ(p.x, std::sin(theta) * 2);
    EXPECT_FLOAT_EQ(p.y, std::cos(theta) * 2);
}

TEST(VectorScreen, CentimetresBecomePixelsAtTheScreensDensity) {
    platform::testing::TestWorld tw;
    tw.world().App().dpi = 420;
    // 2.54 cm is one inch, so 420 pixels at this density: 10 + 420 = 430, and half an inch gives
    // 10 + 210 = 220.
    Vector2 moved = Vector2Extensions::AddScreenSpaceCm({10, 10}, {2.54f, 1.27f});
    EXPECT_NEAR(moved.x, 430, 1e-3);
    EXPECT_NEAR(moved.y, 220, 1e-3);
}

}  // namespace
}  // namespace game
