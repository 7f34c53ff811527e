#include "game/meta/feature_buttons/feature_buttons_view.h"

#include "game/meta/feature_buttons/chest_meta_button_handler.h"
#include "game/meta/feature_buttons/wheel_button_handler.h"
#include "game/ui/buttons/default_button.h"
#include "game/ui/hud/ui_kit.h"
#include "game/ui/hud/ui_palette.h"

namespace game {

namespace palette = ui_palette;

platform::GameObject* FeatureButtonsView::BuildFace(platform::Transform* parent,
                                                    platform::Vector2 position,
                                                    const FeatureButtonLook& look,
                                                    platform::GameObject** dot) {
    auto* button = ui_kit::IconButton<DefaultButton>(parent, look.name, position, kDiameter,
                                                     look.colour, look.shade, look.icon);
    button->description = look.name;
    platform::Transform* face = button->transform();
    // The caption sits on a dark chip under the button, so it reads over any background.
    ui_kit::RoundedBox(face, "CaptionChip", {0, -kDiameter / 2 - 22}, {kDiameter + 20, 46},
                       palette::kBar);
    ui_kit::Label(face, "Caption", {0, -kDiameter / 2 - 22}, {kDiameter + 10, 42}, look.caption, 30,
                  palette::kText);
    // The dot: a white rim around the red, on the button's upper right shoulder.
    const platform::Vector2 at{kDiameter * 0.36f, kDiameter * 0.36f + ui_kit::kRaise};
    platform::Image* rim = ui_kit::Icon(face, "NotificationDot", "circle", at,
                                        {kDotDiameter, kDotDiameter}, {255, 255, 255});
    ui_kit::Icon(rim->transform(), "Red", "circle", {0, 0}, {kDotDiameter - 10, kDotDiameter - 10},
                 palette::kDanger);
    rim->gameObject()->SetActive(false);
    if (dot)
        *dot = rim->gameObject();
    return button->gameObject();
}

void FeatureButtonsView::BuildHomeColumns(platform::Transform* parent, float x, float top,
                                          float step) {
    Build<WheelButtonHandler>(
        parent, {-x, top - 2 * step},
        {"WheelButton", "wheel", "WHEEL", palette::kWarm, palette::kWarmShade});
    Build<ChestMetaButtonHandler>(
        parent, {x, top - step},
        {"ChestButton", "chest", "CHEST", palette::kWarm, palette::kWarmShade});
}

}  // namespace game
