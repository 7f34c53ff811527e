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
platform::GameObject* Face(const char* name, platform::Transform* parent, const char* icon,
                           platform::Color32 accent, const char* label) {
    platform::RectTransform* face = Stretched(name, parent);
    Picture(Element("Icon", face->transform(), {-140, 0}, {76, 76}), accent, icon);
    platform::RectTransform* textRect = Element("Label", face->transform(), {44, 0}, {280, 90});
    auto* text = textRect->gameObject()->AddComponent<platform::Text>();
    text->SetText(label);
    text->SetFontSize(50);
    text->SetColor(kLabel.ToColor());
    text->SetAlignment(platform::HorizontalAlignment::Center, platform::VerticalAlignment::Middle);
    text->SetRaycastTarget(false);
    return face->gameObject();
}

}  // namespace

EndlessToggleHandler* EndlessToggleView::Build(platform::Transform* parent,
                                               platform::Vector2 position) {
    platform::RectTransform* rect = Element("ModeSwitch", parent, position, kSize);
    platform::GameObject* go = rect->gameObject();
    auto* pill = go->AddComponent<platform::Image>();
    pill->SetSprite("rounded_box");
    pill->SetType(platform::Image::Type::Sliced);
    pill->SetColor(kPill.ToColor());
    auto* handler = go->AddComponent<EndlessToggleHandler>();
    handler->button = go;
    handler->endlessButton =
        Face("EndlessFace", go->transform(), "star", kEndlessAccent, "ENDLESS");
    handler->levelButton = Face("LevelFace", go->transform(), "chest", kLevelAccent, "LEVELS");
    handler->levelButton->SetActive(false);
    auto* button = BaseButton::AddTo<DefaultButton>(go);
    platform::Ref<EndlessToggleHandler> target(handler);
    button->OnPointerClickEvent().Add([target] {
        if (EndlessToggleHandler* h = target.Get())
            h->OnButtonClicked();
    });
    return handler;
}

}  // namespace game
