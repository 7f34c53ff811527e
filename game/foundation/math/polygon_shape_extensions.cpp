/*
 * Copies a sprite's physics shapes into a polygon collider, replacing its paths.
 */
#include "game/foundation/math/polygon_shape_extensions.h"

#include "platform/physics2d/polygon_collider2d.h"
#include "platform/render/sprite.h"

namespace game {

void PolygonShapeExtensions::UpdatePhysicsShape(platform::PolygonCollider2D* col,
                                                const platform::Sprite* sprite) {
    // A null on either side leaves the collider as it was.
    if (!col || !sprite)
        return;
    int count = sprite->GetPhysicsShapeCount();
    // Sized first so that each index exists when set.
    col->SetPathCount(count);
    for (int i = 0; i < count; ++i)
        col->SetPath(i, sprite->GetPhysicsShape(i));
}

}  // namespace game
