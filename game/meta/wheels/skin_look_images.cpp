/*
 * Rebuilds a skin's look as UI images, one child object per layer, scaled to the rectangle of the
 * picture that holds them.
 */
#include "game/meta/wheels/skin_look_images.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_atlas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace game {

void SkinLookImages::Draw(const SkinLook& look, platform::Transform* picture) {
    if (look.IsEmpty() || !picture)
        return;
    // The size is read once, so the rectangle must have its final size by now. Layers from an
    // earlier call are not removed, so a picture is drawn into once.
    auto* frame = platform::RectTransform::Of(picture->gameObject());
    const float diameter = std::min(frame->rect().width, frame->rect().height);
    if (auto* own = picture->gameObject()->GetComponent<platform::Image>())
        own->SetEnabled(false);
    for (const SkinLayer& layer : look.layers) {
        const platform::Sprite* sprite = platform::SpriteAtlas::Shared().Find(layer.shape);
        // A shape the atlas does not have is skipped and the other layers are still drawn.
        if (!sprite)
            continue;
        platform::GameObject* go = platform::GameObject::Create(layer.shape, picture);
        auto* rect = platform::RectTransform::Of(go);
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        auto* image = go->AddComponent<platform::Image>();
        image->SetSprite(sprite);
        image->SetColor(layer.color.ToColor());
        image->SetRaycastTarget(false);
        // The layer's size counts in skin diameters of the shape's own extent.
        const platform::Vector2 native = image->NativeSize();
        const platform::Vector2 world = sprite->worldSize();
        // Example: a sprite 200 wide and 2 world units across gives 100. With a shape extent of 2
        // and a diameter of 150, unit is 0.75, so a layer of size 1 is 150 wide.
        const float perWorld = world.x > 0 ? native.x / world.x : 1;
        const float unit = diameter / (SkinLook::ShapeExtent(layer.shape) * perWorld);
        rect->SetSizeDelta({native.x * layer.size.x * unit, native.y * layer.size.y * unit});
        rect->SetAnchoredPosition({layer.offset.x * diameter, layer.offset.y * diameter});
        go->transform()->SetLocalRotation(layer.rotation);
    }
}

}  // namespace game
