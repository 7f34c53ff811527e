// Tween shortcuts for render and UI things: colours and alphas of graphics, sprites, texts
// and canvas groups, image fill, text spacing, anchored position and size of rectangles
// (optionally snapped to whole numbers), camera zoom and material floats. Each has the thing as its
// target, so it ends untouched when the thing is destroyed.
#pragma once

#include <memory>
#include <string>

#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/world_text.h"
#include "platform/tween/tweens.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace platform {

// Images and texts (any graphic).
Tween TweenColor(Graphic* g, Color to, float duration);
Tween TweenAlpha(Graphic* g, float to, float duration);

Tween TweenColor(SpriteRenderer* r, Color to, float duration);
Tween TweenAlpha(SpriteRenderer* r, float to, float duration);

Tween TweenFillAmount(Image* image, float to, float duration);
Tween TweenCharacterSpacing(Text* text, float to, float duration);

// Texts drawn in the world.
Tween TweenColor(WorldText* text, Color to, float duration);
Tween TweenAlpha(WorldText* text, float to, float duration);
Tween TweenCharacterSpacing(WorldText* text, float to, float duration);

Tween TweenAlpha(CanvasGroup* group, float to, float duration);

Tween TweenAnchoredPosition(RectTransform* rect, Vector2 to, float duration, bool snapping = false);
Tween TweenAnchoredPositionX(RectTransform* rect, float to, float duration, bool snapping = false);
Tween TweenAnchoredPositionY(RectTransform* rect, float to, float duration, bool snapping = false);
// The rectangle's size (its size delta).
Tween TweenSize(RectTransform* rect, Vector2 to, float duration, bool snapping = false);

Tween TweenOrthographicSize(Camera* camera, float to, float duration);

// A float parameter of a material ("_ShineLocation"...). The material is held weakly and
// is the tween's id; give an owner (the renderer or image drawing it) to end the tween
// with it.
Tween TweenMaterialFloat(const std::shared_ptr<Material>& material, std::string property, float to,
                         float duration, const Object* owner = nullptr);

}  // namespace platform
