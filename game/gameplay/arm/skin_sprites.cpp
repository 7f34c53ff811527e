/*
 * Rebuilds a skin from scratch when the look changes: the old layer objects are destroyed, then
 * one child per drawable layer is created and remembered by reference.
 */
#include "game/gameplay/arm/skin_sprites.h"

#include "platform/core/game_object.h"
#include "platform/core/objects.h"
#include "platform/core/transform.h"
#include "platform/render/sprite_atlas.h"
#include "platform/render/sprite_renderer.h"

namespace game {

void SkinSprites::Show(const SkinLook& look) {
    // Asking again for the same look costs nothing and keeps the current objects.
    if (look.IsEmpty() || look == shown)
        return;
    for (platform::Ref<platform::SpriteRenderer>& layer : layers)
        if (platform::SpriteRenderer* r = layer.Get())
            platform::Destroy(r->gameObject());
    layers.clear();
    shown = look;
    for (const SkinLayer& layer : look.layers) {
        const platform::Sprite* sprite = platform::SpriteAtlas::Get(layer.shape);
        // A shape that the atlas lacks is skipped, so LayerCount() can be lower than the look's
        // number of layers.
        if (!sprite)
            continue;
        platform::GameObject* go = platform::GameObject::Create(layer.shape, transform());
        // Dividing by the shape's extent cancels the sprite's own size: with diameter 0.4, a layer
        // of size 1.55 spans 0.62.
        const float unit = diameter / SkinLook::ShapeExtent(layer.shape);
        go->transform()->SetLocalScale({layer.size.x * unit, layer.size.y * unit, 1});
        go->transform()->SetLocalPosition(
            {layer.offset.x * diameter, layer.offset.y * diameter, 0});
        go->transform()->SetLocalRotation(layer.rotation);
        auto* renderer = go->AddComponent<platform::SpriteRenderer>();
        renderer->SetSprite(sprite);
        renderer->SetColor(layer.color.ToColor());
        renderer->SetSortingOrder(sortingOrder);
        layers.emplace_back(renderer);
    }
}

}  // namespace game
