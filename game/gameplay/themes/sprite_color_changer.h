// Recolours the sprite on its object to its slot's colour of each theme.
#pragma once

#include "game/gameplay/themes/i_color_changer.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/render/sprite_renderer.h"

namespace game {

class SpriteColorChanger final : public platform::Component, public IColorChanger {
  public:
    ColorType type = ColorType::Road;

    ColorType GetColorType() const override { return type; }
    // Linear over `duration` seconds; at once for 0.
    void ChangeColor(platform::Color color, float duration) override;

  private:
    platform::Ref<platform::SpriteRenderer> spriteRenderer;
};

}  // namespace game
