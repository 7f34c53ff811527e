/*
 * Builds UI objects in code on one shared layer and returns raw pointers that the caller can go on
 * arranging. Stretched reuses Element and then moves the anchors. Picture adds to a rectangle that
 * already exists and creates no object.
 */
#include "game/foundation/scenes/scene_view_parts.h"

#include "platform/ui/canvas_scaler.h"

namespace game::scene_view {
namespace {

constexpr int kUiLayer = 5;

}  // namespace

platform::GameObject* ScreenCanvas(const char* name, int sortingOrder,
                                   platform::Transform* parent) {
    platform::GameObject* go = platform::GameObject::Create(name, parent);
    go->SetLayer(kUiLayer);
    platform::RectTransform::Of(go);
    auto* scaler = go->AddComponent<platform::CanvasScaler>();
    scaler->SetReferenceResolution({1080, 1920});
    // Halfway between 0 and 1, so width and height weigh equally in the scale and neither alone
    // decides it.
    scaler->SetMatchWidthOrHeight(0.5f);
    auto* canvas = go->AddComponent<platform::Canvas>();
    canvas->SetRenderMode(platform::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(sortingOrder);
    return go;
}

platform::RectTransform* Element(const char* name, platform::Transform* parent,
                                 platform::Vector2 position, platform::Vector2 size) {
    platform::GameObject* go = platform::GameObject::Create(name, parent);
    go->SetLayer(kUiLayer);
    auto* rect = platform::RectTransform::Of(go);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

platform::RectTransform* Stretched(const char* name, platform::Transform* parent) {
    platform::RectTransform* rect = Element(name, parent, {0, 0}, {0, 0});
    // With the anchors on opposite corners the size is counted against the parent's own, so the
    // zero size given above means an exact fill at any parent size.
    rect->SetAnchors({0, 0}, {1, 1});
    return rect;
}

platform::Image* Picture(platform::RectTransform* rect, platform::Color32 colour,
                         const char* sprite) {
    auto* image = rect->gameObject()->AddComponent<platform::Image>();
    image->SetColor(colour.ToColor());
    image->SetRaycastTarget(false);
    if (sprite)
        image->SetSprite(sprite);
    return image;
}

}  // namespace game::scene_view
