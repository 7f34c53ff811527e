/*
 * Builds a stack of atlas images from a skin's layers and colours them. Show rebuilds the stack
 * and ends in Paint; SetTint goes to Paint alone, so a new tint creates no objects. The look and
 * the tint are both kept between calls, which lets either one change without the other.
 */
#include "game/ui/hud/skin_image.h"

#include <algorithm>

#include "game/foundation/scenes/scene_view_parts.h"
#include "platform/core/game_object.h"
#include "platform/core/objects.h"
#include "platform/render/sprite_atlas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace game {

SkinImage* SkinImage::Create(platform::Transform* parent, const char* name,
                             platform::Vector2 position, float diameter) {
    platform::RectTransform* rect =
        scene_view::Element(name, parent, position, {diameter, diameter});
    return rect->gameObject()->AddComponent<SkinImage>();
}

void SkinImage::Show(const SkinLook& look) {
    for (platform::Ref<platform::Image>& layer : layers)
        if (platform::Image* image = layer.Get())
            platform::Destroy(image->gameObject());
    layers.clear();
    // A copy, so a later SetTint can repaint after the caller's look is gone.
    shown = look;
    platform::RectTransform* own = platform::RectTransform::Of(gameObject());
    const platform::Vector2 box = own->sizeDelta();
    const float diameter = std::min(box.x, box.y);
    for (const SkinLayer& layer : look.layers) {
        // A shape the atlas does not have is left out.
        const platform::Sprite* sprite = platform::SpriteAtlas::Get(layer.shape);
        if (!sprite)
            continue;
        // Canvas units per sprite pixel, so one skin diameter of the shape fills the disc.
        const float unit =
            diameter / (SkinLook::ShapeExtent(layer.shape) * platform::SpriteAtlas::kPixelsPerUnit);
        // With a diameter of 200, a shape extent of 1 and 100 pixels per unit, unit is 2, so a 100
        // pixel sprite at size 1 becomes 200 wide.
        const platform::Vector2 pixels = sprite->pixelSize();
        platform::RectTransform* rect =
            scene_view::Element(layer.shape.c_str(), transform(),
                                {layer.offset.x * diameter, layer.offset.y * diameter},
                                {pixels.x * unit * layer.size.x, pixels.y * unit * layer.size.y});
        // The sprite's pivot, not the middle of its rectangle, has to sit on the layer's offset,
        // so the position is written again after the pivot.
        rect->SetPivot(sprite->pivot());
        rect->SetAnchoredPosition({layer.offset.x * diameter, layer.offset.y * diameter});
        rect->transform()->SetLocalRotation(layer.rotation);
        auto* image = rect->gameObject()->AddComponent<platform::Image>();
        image->SetSprite(sprite);
        image->SetRaycastTarget(false);
        layers.emplace_back(image);
    }
    Paint();
}

void SkinImage::SetTint(platform::Color tint) {
    tint_ = tint;
    Paint();
}

void SkinImage::Paint() {
    for (std::size_t i = 0; i < layers.size() && i < shown.layers.size(); ++i) {
        platform::Image* image = layers[i].Get();
        if (!image)
            continue;
        const platform::Color c = shown.layers[i].color.ToColor();
        // Starts from the layer's own colour, so repeated tints do not build up: 0.8 under a tint
        // of 0.5 gives 0.4 however often it runs.
        image->SetColor({c.r * tint_.r, c.g * tint_.g, c.b * tint_.b, c.a * tint_.a});
    }
}

}  // namespace game
