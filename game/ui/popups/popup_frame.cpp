/*
 * Builds the object tree of a popup template and wires the popup component to it. BuildFrame makes
 * the root, the backdrop and, if wanted, the card with its title. Once the popup component is on
 * the root, Finish adds the fade, the backdrop button and the scaling of the card. The backdrop
 * has to stay the first child of the root, because Finish finds it by index.
 */
#include "game/ui/popups/popup_frame.h"

#include "game/foundation/scenes/scene_view_parts.h"
#include "game/ui/buttons/default_button.h"
#include "game/ui/hud/ui_kit.h"
#include "game/ui/hud/ui_palette.h"
#include "game/ui/panels/base_panel_extension.h"
#include "game/ui/panels/fade_panel_extension.h"
#include "game/ui/panels/scale_panel_extension.h"

namespace game::popup_frame_detail {

using namespace scene_view;

PopupFrame BuildFrame(const char* name, const PopupFrameStyle& style) {
    PopupFrame frame;
    platform::RectTransform* root = Stretched(name, nullptr);
    frame.root = root->gameObject();
    // Without dimming the backdrop is fully transparent but is still made, since it takes the taps
    // and Finish needs it.
    platform::Color32 dim = style.dimmed ? ui_palette::kBackdrop : platform::Color32{0, 0, 0, 0};
    platform::Image* backdrop = Picture(Stretched("Background", root->transform()), dim);
    backdrop->SetRaycastTarget(true);  // what is under a popup cannot be tapped
    if (!style.withCard)
        return frame;
    platform::RectTransform* card = Element("Card", root->transform(), {0, 0}, style.cardSize);
    frame.card = card;
    // Made before the body so that it lies behind it. For a card of 860 by 900 the rim is 876 by
    // 922 and 10 lower, so it shows 8 at each side, 21 below and 1 above.
    ui_kit::RoundedBox(card->transform(), "Rim", {0, -10},
                       style.cardSize + platform::Vector2{16, 22}, ui_palette::kCardEdge);
    ui_kit::RoundedBox(card->transform(), "Body", {0, 0}, style.cardSize, ui_palette::kCard);
    if (!style.title.empty()) {
        // The band straddles the top edge of the card: at a height of 900 its centre is at y 440
        // and it reaches 55 above the edge.
        ui_kit::RoundedBox(card->transform(), "TitleBand", {0, style.cardSize.y / 2 - 10},
                           {style.cardSize.x * 0.78f, 130}, ui_palette::kAction);
        frame.title =
            ui_kit::Label(card->transform(), "Title", {0, style.cardSize.y / 2 - 4},
                          {style.cardSize.x * 0.74f, 110}, style.title, 64, ui_palette::kText);
    }
    return frame;
}

void Finish(PopupFrame& frame, BasePopup* popup, const PopupFrameStyle& style) {
    frame.popup = popup;
    auto* fade = BasePanelExtension::AddTo<FadePanelExtension>(frame.root);
    fade->appearDuration = style.appearSeconds;
    // Closing is a fifth shorter than opening: 0.25 s in, 0.2 s out. The card's scale uses the
    // same pair, so both finish together.
    fade->disappearDuration = style.appearSeconds * 0.8f;
    platform::GameObject* backdrop = frame.root->transform()->GetChild(0)->gameObject();
    popup->background = backdrop->GetComponent<platform::Image>();
    // When this is skipped, backgroundButton stays unset and BasePopup::Initialize connects
    // nothing.
    if (style.closesOnBackdrop)
        popup->backgroundButton = BaseButton::AddTo<DefaultButton>(backdrop);
    if (frame.card) {
        auto* scale = BasePanelExtension::AddTo<ScalePanelExtension>(frame.card->gameObject());
        scale->appearDuration = style.appearSeconds;
        scale->disappearDuration = style.appearSeconds * 0.8f;
        // OutBack runs a little past full size before settling, and InBack swells a little before
        // shrinking.
        scale->appearEase = platform::Ease::OutBack;
        scale->disappearEase = platform::Ease::InBack;
        // The scale sits on the card, not on the popup's own object, so it is listed here
        // explicitly.
        popup->extensions.emplace_back(scale);
    }
}

}  // namespace game::popup_frame_detail
