/*
 * Builds the update popup as a tree of objects: a stretched root holding the UpdatePopup
 * component, a dimmed background, and a panel with title, message and button. Build wires each
 * part into the popup's fields as it makes it, since the code that later fills the texts reaches
 * them through those references. No wording is set here, and the finished root is handed back
 * switched off.
 */
#include "framework/popups/update_popup_view.h"

#include "framework/popups/update_popup.h"
#include "platform/core/game_object.h"
#include "platform/render/color32.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace framework {
namespace {

using platform::Color32;
using platform::GameObject;
using platform::RectTransform;
using platform::Vector2;

// The fourth value is the opacity: 180 of 255 covers about 71%, so the screen behind stays faintly
// visible.
constexpr Color32 kDim{0, 0, 0, 180};
constexpr Color32 kPanel{246, 244, 240};
constexpr Color32 kTitle{40, 40, 52};
constexpr Color32 kMessage{80, 80, 96};
constexpr Color32 kButton{72, 186, 96};

RectTransform* Element(const char* name, platform::Transform* parent, Vector2 pos, Vector2 size) {
    auto* rt = RectTransform::Of(GameObject::Create(name, parent));
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}

// The anchors sit on opposite corners of the parent and the size delta is zero, so the element
// follows the parent's size whatever the screen.
RectTransform* Stretched(const char* name, platform::Transform* parent) {
    auto* rt = Element(name, parent, {0, 0}, {0, 0});
    rt->SetAnchors({0, 0}, {1, 1});
    return rt;
}

// Labels ignore taps, so a caption lying over a button does not take the tap meant for the
// button's own image.
platform::Text* Label(RectTransform* rt, float size, Color32 colour, platform::FontStyle style) {
    auto* text = rt->gameObject()->AddComponent<platform::Text>();
    text->SetFontSize(size);
    text->SetFontStyle(style);
    text->SetColor(colour.ToColor());
    text->SetAlignment(platform::HorizontalAlignment::Center, platform::VerticalAlignment::Middle);
    text->SetRaycastTarget(false);
    return text;
}

GameObject* Build() {
    GameObject* root = GameObject::Create("UpdatePopup");
    root->SetLayer(5);
    auto* rootRect = RectTransform::Of(root);
    rootRect->SetAnchors({0, 0}, {1, 1});
    rootRect->SetSizeDelta({0, 0});
    auto* popup = root->AddComponent<UpdatePopup>();

    // Takes every tap, so nothing under the popup can be used while it is open.
    RectTransform* dim = Stretched("Background", root->transform());
    auto* dimImage = dim->gameObject()->AddComponent<platform::Image>();
    dimImage->SetColor(kDim.ToColor());
    popup->background = dimImage;

    // Leaves 110 units free on either side of the 1080-unit design width.
    RectTransform* content = Element("Content", root->transform(), {0, 0}, {860, 700});
    auto* panel = content->gameObject()->AddComponent<platform::Image>();
    panel->SetSprite("rounded_box");
    panel->SetType(platform::Image::Type::Sliced);
    panel->SetColor(kPanel.ToColor());
    popup->popupContent = content->gameObject();

    // Offsets run from the panel's centre. In its 700 units of height the title spans 170 to 290,
    // the message -100 to 160 and the button -305 to -155, so a taller part needs its neighbours
    // moved.
    popup->titleText = Label(Element("Title", content->transform(), {0, 230}, {760, 120}), 72,
                             kTitle, platform::FontStyle::Bold);
    auto* message = Label(Element("Message", content->transform(), {0, 30}, {760, 260}), 44,
                          kMessage, platform::FontStyle::Normal);
    // A long message shrinks from 44 down to 28 to fit its box.
    message->SetEnableAutoSizing(true);
    message->SetFontSizeMin(28);
    message->SetFontSizeMax(44);
    popup->messageText = message;

    RectTransform* button = Element("UpdateButton", content->transform(), {0, -230}, {480, 150});
    auto* face = button->gameObject()->AddComponent<platform::Image>();
    face->SetSprite("rounded_box");
    face->SetType(platform::Image::Type::Sliced);
    face->SetColor(kButton.ToColor());
    popup->updateButton = button->gameObject()->AddComponent<platform::Button>();
    popup->updateButtonText = Label(Stretched("Caption", button->transform()), 60,
                                    Color32{255, 255, 255}, platform::FontStyle::Bold);

    // Stored inactive: the handler switches it on when its delay has passed.
    root->SetActive(false);
    return root;
}

}  // namespace

// Passes Build by address, not a ready-made popup.
platform::Template UpdatePopupTemplate() {
    return {"UpdatePopup", &Build};
}

}  // namespace framework
