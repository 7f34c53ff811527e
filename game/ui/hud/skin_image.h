// A skin's look drawn on a screen: one image of the atlas per layer, under this
// component's rectangle, a disc as wide as the rectangle's smaller side. A tint multiplies
// every layer (the shop greys locked skins with it).
#pragma once

#include <vector>

#include "game/foundation/player/skin_look.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace platform {
class Image;
class Transform;
}  // namespace platform

namespace game {

class SkinImage final : public platform::Component {
  public:
    // A skin image of that diameter at the position under the parent.
    static SkinImage* Create(platform::Transform* parent, const char* name,
                             platform::Vector2 position, float diameter);

    // Replaces the layers; an empty look shows nothing.
    void Show(const SkinLook& look);
    void SetTint(platform::Color tint);

    const SkinLook& Shown() const { return shown; }
    platform::Color Tint() const { return tint_; }
    int LayerCount() const { return static_cast<int>(layers.size()); }

  private:
    void Paint();

    SkinLook shown;
    platform::Color tint_ = platform::Color::White();
    std::vector<platform::Ref<platform::Image>> layers;
};

}  // namespace game
