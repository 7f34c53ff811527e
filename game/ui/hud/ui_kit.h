// Builders of the widgets every screen is made of (labels, rounded cards, buttons with a
// label or an icon), in the 1080 x 1920 design layout and the game's palette.
#pragma once

#include <string>

#include "game/ui/buttons/base_button.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/render/color32.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace game::ui_kit {

// A centred text that lets taps through.
platform::Text* Label(platform::Transform* parent, const char* name, platform::Vector2 position,
                      platform::Vector2 size, const std::string& text, float fontSize,
                      platform::Color32 colour, bool bold = true);
// A rounded box drawn sliced, so its corners keep their shape at any size.
platform::Image* RoundedBox(platform::Transform* parent, const char* name,
                            platform::Vector2 position, platform::Vector2 size,
                            platform::Color32 colour);
// A sprite of the atlas at the position.
platform::Image* Icon(platform::Transform* parent, const char* name, const char* sprite,
                      platform::Vector2 position, platform::Vector2 size, platform::Color32 colour);
// The face of a button: the returned object's image is the shade (it takes the taps) and
// its child "Top" the rounded face raised above it, which the button tints.
platform::Image* ButtonFace(platform::Transform* parent, const char* name,
                            platform::Vector2 position, platform::Vector2 size,
                            platform::Color32 colour, platform::Color32 shade,
                            const char* sprite = "rounded_box");
// How far a button's face sits above its shade.
inline constexpr float kRaise = 8;

// Adds the button of type B to a face and lets it tint the raised top.
template <class B>
B* Finish(platform::Image* face) {
    B* button = BaseButton::AddTo<B>(face->gameObject());
    // The button's own handle is set in its Awake, which a view under construction has not
    // run yet; the UI button AddTo made is there already.
    if (auto* ui = face->gameObject()->template GetComponent<platform::Button>())
        ui->SetTargetGraphic(
            face->transform()->GetChild(0)->gameObject()->template GetComponent<platform::Image>());
    return button;
}

// A button of type B on a rounded face with a label; `label` receives the label.
template <class B>
B* LabelButton(platform::Transform* parent, const char* name, platform::Vector2 position,
               platform::Vector2 size, platform::Color32 colour, platform::Color32 shade,
               const std::string& text, float fontSize, platform::Text** label = nullptr) {
    platform::Image* face = ButtonFace(parent, name, position, size, colour, shade);
    platform::Text* t = Label(face->transform(), "Label", {0, kRaise}, {size.x - 40, size.y - 20},
                              text, fontSize, {255, 255, 255});
    if (label)
        *label = t;
    return Finish<B>(face);
}

// A round button of type B with an icon in the middle.
template <class B>
B* IconButton(platform::Transform* parent, const char* name, platform::Vector2 position,
              float diameter, platform::Color32 colour, platform::Color32 shade, const char* icon) {
    platform::Image* face =
        ButtonFace(parent, name, position, {diameter, diameter}, colour, shade, "circle");
    Icon(face->transform(), "Icon", icon, {0, kRaise}, {diameter * 0.55f, diameter * 0.55f},
         {255, 255, 255});
    return Finish<B>(face);
}

}  // namespace game::ui_kit
