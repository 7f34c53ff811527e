/*
 * Builds the mode button: a pill image carrying the toggle handler, two stacked faces and a click
 * button. Both faces fill the pill and just one is meant to show at a time; the handler swaps them
 * through the references set here. A tap reaches the handler's OnButtonClicked, which flips the
 * mode and updates the faces.
 */
#include "game/gameplay/mode_switch/endless_toggle_view.h"

#include "game/foundation/scenes/scene_view_parts.h"
#include "game/gameplay/mode_switch/endless_toggle_handler.h"
#include "game/ui/buttons/default_button.h"
#include "platform/render/color32.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {
namespace {

using namespace scene_view;

constexpr platform::Color32 kPill{62, 70, 158, 255};
constexpr platform::Color32 kEndlessAccent{255, 204, 64, 255};
constexpr platform::Color32 kLevelAccent{110, 214, 255, 255};
constexpr platform::Color32 kLabel{246, 246, 252, 255};

// One face of the button: an icon and the name of the mode a tap switches to.
// The icon sits at the left end, the label fills the rest; both scale with the height.
platform::GameObject* Face(const char* name, platform::Transform* parent, platform::Vector2 size,
                           const char* icon, platform::Color32 accent, const char* label) {
    // The face stretches over its parent, while the parts inside are placed from its centre using
    // size, so size has to match the parent's.
    platform::RectTransform* face = Stretched(name, parent);
    const float iconSize = size.y * 0.58f;
    // Measured from the centre: at 440 by 132 the icon is 76.56 wide and centred at -220 + 72.6 =
    // -147.4.
    const float iconX = -size.x / 2 + size.y * 0.55f;
    Picture(Element("Icon", face->transform(), {iconX, 0}, {iconSize, iconSize}), accent, icon);
    // The label starts a tenth of the height after the icon and ends a quarter of the height
    // before the right edge. At 440 by 132 it runs from -95.92 to 187, so it is 282.92 wide and
    // centred at 45.54.
    const float labelLeft = iconX + iconSize / 2 + size.y * 0.1f;
    const float labelWidth = size.x / 2 - size.y * 0.25f - labelLeft;
    platform::RectTransform* textRect = Element(
        "Label", face->transform(), {labelLeft + labelWidth / 2, 0}, {labelWidth, size.y * 0.7f});
    auto* text = textRect->gameObject()->AddComponent<platform::Text>();
    text->SetText(label);
    text->SetFontSize(size.y * 0.36f);
    text->SetColor(kLabel.ToColor());
    text->SetAlignment(platform::HorizontalAlignment::Center, platform::VerticalAlignment::Middle);
    // The label takes no pointer hits, so it does not catch taps meant for the button.
    text->SetRaycastTarget(false);
    return face->gameObject();
}

}  // namespace

EndlessToggleHandler* EndlessToggleView::Build(platform::Transform* parent,
                                               platform::Vector2 position, platform::Vector2 size) {
    platform::RectTransform* rect = Element("ModeSwitch", parent, position, size);
    platform::GameObject* go = rect->gameObject();
    auto* pill = go->AddComponent<platform::Image>();
    pill->SetSprite("rounded_box");
    pill->SetType(platform::Image::Type::Sliced);
    pill->SetColor(kPill.ToColor());
    auto* handler = go->AddComponent<EndlessToggleHandler>();
    handler->button = go;
    handler->endlessButton =
        Face("EndlessFace", go->transform(), size, "star", kEndlessAccent, "ENDLESS");
    handler->levelButton =
        Face("LevelFace", go->transform(), size, "chest", kLevelAccent, "LEVELS");
    // Matches level mode until the handler's first UpdateStatus; otherwise both faces would
    // overlap.
    handler->levelButton->SetActive(false);
    auto* button = BaseButton::AddTo<DefaultButton>(go);
    // The click callback holds a reference it checks on each tap rather than a bare pointer, so a
    // tap after the handler is gone does nothing.
    platform::Ref<EndlessToggleHandler> target(handler);
    button->OnPointerClickEvent()
        .Connect([target] {
            if (EndlessToggleHandler* h = target.Get())
                h->OnButtonClicked();
        })
        .BindTo(*button);
    return handler;
}

}  // namespace game
