/*
 * Reads the object's position relative to its parent and drops the z.
 */
#include "game/ui/tutorial/header_text_tutorial_position.h"

#include "platform/core/transform.h"

namespace game {

platform::Vector2 HeaderTextTutorialPosition::GetPosition() const {
    platform::Vector3 p = transform()->localPosition();
    return {p.x, p.y};
}

}  // namespace game
