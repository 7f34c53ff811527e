// Recolours the UI graphic (image or text) on its object to its slot's colour of each
// theme, so the run's own bars follow the theme with the stage.
#pragma once

#include "game/gameplay/themes/i_color_changer.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/ui/graphic.h"

namespace game {

class GraphicColorChanger final : public platform::Component, public IColorChanger {
  public:
    ColorType type = ColorType::Target;

    ColorType GetColorType() const override { return type; }
    // Linear over `duration` seconds; at once for 0.
    void ChangeColor(platform::Color color, float duration) override;

  private:
    platform::Ref<platform::Graphic> graphic;
};

}  // namespace game
