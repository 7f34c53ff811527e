/*
 * Draws a flag out of child images, sized from this component's own rectangle. Each call to Show()
 * destroys the images of the last one and builds new ones, with the emblem added after the bands.
 * The rectangle is read only at that moment, so it needs its size beforehand, and a later resize
 * needs another call.
 */
#include "game/meta/meta_ui/flag_image.h"

#include <algorithm>

#include "game/foundation/scenes/scene_view_parts.h"
#include "platform/core/game_object.h"
#include "platform/core/objects.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace game {

void FlagImage::Show(const FlagLook& look) {
    for (platform::Ref<platform::GameObject>& part : parts)
        if (platform::GameObject* go = part.Get())
            platform::Destroy(go);
    parts.clear();
    shown = look;
    const platform::Vector2 size = platform::RectTransform::Of(gameObject())->sizeDelta();
    const auto count = static_cast<float>(look.bands.size());
    for (std::size_t i = 0; i < look.bands.size(); ++i) {
        const float at = static_cast<float>(i);
        platform::Vector2 position, bandSize;
        if (look.vertical) {
            // Three bands on a 60 by 40 plate are each 20 wide, centred at x = -20, 0 and 20.
            bandSize = {size.x / count, size.y};
            position = {-size.x / 2 + bandSize.x * (at + 0.5f), 0};
        } else {
            bandSize = {size.x, size.y / count};
            // Subtracting from the top edge puts the first band uppermost: two bands on a height
            // of 40 are centred at y = 10 and -10.
            position = {0, size.y / 2 - bandSize.y * (at + 0.5f)};
        }
        platform::Image* band = scene_view::Picture(
            scene_view::Element("Band", transform(), position, bandSize), look.bands[i], "square");
        parts.emplace_back(band->gameObject());
    }
    if (!look.emblem.empty()) {
        const float side = std::min(size.x, size.y) * 0.62f;
        platform::Image* emblem =
            scene_view::Picture(scene_view::Element("Emblem", transform(), {0, 0}, {side, side}),
                                look.emblemColor, look.emblem.c_str());
        emblem->SetPreserveAspect(true);
        parts.emplace_back(emblem->gameObject());
    }
}

}  // namespace game
