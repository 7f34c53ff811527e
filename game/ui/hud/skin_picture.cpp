/*
 * Rebuilds a skin's layers as child images of a holder, in the order of the look. It keeps no
 * state: the children's name is what lets the next call find and remove them.
 */
#include "game/ui/hud/skin_picture.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/objects.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace game {

void SkinPicture::Draw(platform::Transform* holder, const SkinLook& look) {
    if (!holder)
        return;
    // Other children of the holder have other names and stay.
    for (std::size_t i = 0; i < holder->childCount(); ++i)
        if (platform::GameObject* child = holder->GetChild(i)->gameObject();
            child->name() == "SkinLayer")
            platform::Destroy(child);
    auto* rect = holder->gameObject()->GetComponent<platform::RectTransform>();
    // A holder without a rectangle gets a 100 x 100 box.
    const platform::Vector2 box = rect ? rect->rect().size() : platform::Vector2{100, 100};
    const float diameter = std::min(box.x, box.y);
    for (const SkinLayer& layer : look.layers) {
        auto* go = platform::GameObject::Create("SkinLayer", holder);
        auto* r = platform::RectTransform::Of(go);
        // Anchored to the holder's middle, so in a 100 wide box an offset of 0.25 lands 25 units
        // from the centre.
        r->SetAnchorMin({0.5f, 0.5f});
        r->SetAnchorMax({0.5f, 0.5f});
        r->SetSizeDelta({layer.size.x * diameter, layer.size.y * diameter});
        r->SetAnchoredPosition({layer.offset.x * diameter, layer.offset.y * diameter});
        go->transform()->SetLocalRotation(layer.rotation);
        auto* image = go->AddComponent<platform::Image>();
        image->SetSprite(layer.shape);
        image->SetColor(layer.color.ToColor());
        image->SetRaycastTarget(false);
    }
}

}  // namespace game
