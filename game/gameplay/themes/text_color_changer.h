// Recolours the world text on its object to its slot's colour of each theme. A text
// that starts hidden keeps fully transparent through colour changes until it is faded in.
#pragma once

#include "game/gameplay/themes/i_color_changer.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/render/world_text.h"
#include "platform/tween/tween.h"

namespace game {

class TextColorChanger final : public platform::Component, public IColorChanger {
  public:
    ColorType type = ColorType::Score;
    bool transparentAtStart = false;

    ColorType GetColorType() const override { return type; }
    // Linear over `duration` seconds; at once for 0. Alpha 0 while transparentAtStart.
    void ChangeColor(platform::Color color, float duration) override;
    // Ends the transparent start and tweens the alpha alone.
    platform::Tween ChangeFade(float alpha, float duration);

  private:
    platform::WorldText* Text();

    platform::Ref<platform::WorldText> text;
};

}  // namespace game
