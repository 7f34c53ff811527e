// The templates of the meta screen's feature buttons: a round button with the feature's
// icon, a caption under it and a red notification dot on its shoulder, and the two side
// columns of the home screen that hold them.
#pragma once

#include "game/meta/feature_buttons/button_handler_base.h"
#include "platform/core/math.h"
#include "platform/core/transform.h"
#include "platform/render/color32.h"

namespace game {

struct FeatureButtonLook {
    const char* name;
    const char* icon;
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
    // The home screen's columns: the daily gift, tasks and wheel on the left, the skins,
    // chest and free spin on the right, top to bottom from `top`, `step` apart, at ±x.
    static void BuildHomeColumns(platform::Transform* parent, float x, float top, float step);

    // The face, icon, caption and dot of a button, without a handler.
    static platform::GameObject* BuildFace(platform::Transform* parent, platform::Vector2 position,
                                           const FeatureButtonLook& look,
                                           platform::GameObject** dot);
};

template <class H>
H* FeatureButtonsView::Build(platform::Transform* parent, platform::Vector2 position,
                             const FeatureButtonLook& look) {
    platform::GameObject* dot = nullptr;
    platform::GameObject* face = BuildFace(parent, position, look, &dot);
    H* handler = face->AddComponent<H>();
    handler->notificationDot = dot;
    return handler;
}

}  // namespace game
