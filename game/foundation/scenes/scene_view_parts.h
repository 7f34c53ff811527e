// Small builders shared by the scene and screen views: UI elements in the 1080 x 1920 design
// layout.
#pragma once

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/render/color32.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace game::scene_view {

// A screen-space canvas scaled from the design resolution, drawn at the sorting order.
platform::GameObject* ScreenCanvas(const char* name, int sortingOrder,
                                   platform::Transform* parent = nullptr);
// A child rectangle of the size at the position (from the parent's centre).
platform::RectTransform* Element(const char* name, platform::Transform* parent,
                                 platform::Vector2 position, platform::Vector2 size);
// A child rectangle filling its parent.
platform::RectTransform* Stretched(const char* name, platform::Transform* parent);
// An image on the rectangle that lets taps through.
platform::Image* Picture(platform::RectTransform* rect, platform::Color32 colour,
                         const char* sprite = nullptr);

}  // namespace game::scene_view
