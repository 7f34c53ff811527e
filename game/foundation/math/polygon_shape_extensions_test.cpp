/*
 * Checks that a collider ends up with exactly the sprite's shapes, whatever paths it had before.
 * The same collider is used for both sprites, so the second call also has old paths to remove.
 */
#include "game/foundation/math/polygon_shape_extensions.h"

#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/physics2d/polygon_collider2d.h"
#include "platform/render/sprite.h"
#include "platform/testing/test_world.h"

namespace game {
namespace {

class PolygonShapeExtensionsTest : public platform::testing::WorldTest {};

TEST_F(PolygonShapeExtensionsTest, ColliderTakesOnePathPerSpriteShape) {
    platform::Sprite sprite("shape", nullptr, {0, 0, 100, 100}, 100);
    sprite.SetPhysicsShapes({{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, {{2, 0}, {3, 0}, {2.5f, 1}}});
    auto* collider = platform::GameObject::Create("c")->AddComponent<platform::PolygonCollider2D>();
    // Starts with more paths than the sprite has, so leftovers would show.
    collider->SetPathCount(5);
    PolygonShapeExtensions::UpdatePhysicsShape(collider, &sprite);
    // Stops the test here on a wrong count, before paths are read by index.
    ASSERT_EQ(collider->pathCount(), 2);
    EXPECT_EQ(collider->GetPath(0), sprite.GetPhysicsShape(0));
    EXPECT_EQ(collider->GetPath(1), sprite.GetPhysicsShape(1));

    platform::Sprite plain("plain", nullptr, {0, 0, 10, 10}, 100);
    PolygonShapeExtensions::UpdatePhysicsShape(collider, &plain);
    EXPECT_EQ(collider->pathCount(), 0);
}

}  // namespace
}  // namespace game
