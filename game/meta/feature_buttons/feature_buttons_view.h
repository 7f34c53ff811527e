// The templates of the meta screen's feature buttons: a round button with the feature's
// icon, a caption under it and a red notification dot on its shoulder, and the two side
// columns of the home screen that hold them.
#pragma once

#include "game/meta/feature_buttons/button_handler_base.h"
#include "game/ui/buttons/default_button.h"
#include "game/ui/hud/ui_kit.h"
#include "platform/core/math.h"
#include "platform/core/transform.h"
#include "platform/render/color32.h"

namespace game {

class AchievementButton;

struct FeatureButtonLook {
    const char* name;
    const char* icon;  // an atlas icon; nullptr for a button that draws its own
    const char* caption;
    platform::Color32 colour;
    platform::Color32 shade;
};

struct FeatureButtonsView {
    static constexpr float kDiameter = 150;
    static constexpr float kDotDiameter = 48;

    // One button at the position with the handler H on it; the dot starts hidden.
    template <class H>
    static H* Build(platform::Transform* parent, platform::Vector2 position,
                    const FeatureButtonLook& look);
    // The achievements' button, which is a button itself.
    static AchievementButton* BuildAchievement(platform::Transform* parent,
                                               platform::Vector2 position,
                                               const FeatureButtonLook& look);
    // The home screen's columns: the daily gift, tasks and wheel on the left, the skins,
    // chest and free spin on the right, top to bottom from `top`, `step` apart, at ±x.
    static void BuildHomeColumns(platform::Transform* parent, float x, float top, float step);

    // A round button of type B with the look's icon, caption and (hidden) dot.
    template <class B>
    static B* BuildButton(platform::Transform* parent, platform::Vector2 position,
                          const FeatureButtonLook& look, platform::GameObject** dot);

  private:
    // The caption and the dot on a built face; returns the dot.
    static platform::GameObject* Decorate(platform::Transform* face, const FeatureButtonLook& look);
};

template <class B>
B* FeatureButtonsView::BuildButton(platform::Transform* parent, platform::Vector2 position,
                                   const FeatureButtonLook& look, platform::GameObject** dot) {
    platform::Image* face = ui_kit::ButtonFace(parent, look.name, position, {kDiameter, kDiameter},
                                               look.colour, look.shade, "circle");
    if (look.icon)
        ui_kit::Icon(face->transform(), "Icon", look.icon, {0, ui_kit::kRaise},
                     {kDiameter * 0.55f, kDiameter * 0.55f}, {255, 255, 255});
    platform::GameObject* made = Decorate(face->transform(), look);
    if (dot)
        *dot = made;
    B* button = ui_kit::Finish<B>(face);
    button->description = look.name;
    return button;
}

template <class H>
H* FeatureButtonsView::Build(platform::Transform* parent, platform::Vector2 position,
                             const FeatureButtonLook& look) {
    platform::GameObject* dot = nullptr;
    DefaultButton* face = BuildButton<DefaultButton>(parent, position, look, &dot);
    H* handler = face->gameObject()->template AddComponent<H>();
    handler->notificationDot = dot;
    return handler;
}

}  // namespace game
