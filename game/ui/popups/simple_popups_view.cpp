/*
 * Builds the object trees of simple popups and wraps each builder in a PanelTemplate together with
 * its popup type and name. The builders fill in a style, let BuildPopupFrame make the root, card
 * and popup component, and then add their own parts under the root or the card. The templates
 * carry the builder functions, not finished trees.
 */
#include "game/ui/popups/simple_popups_view.h"

#include "game/foundation/scenes/scene_view_parts.h"
#include "game/ui/buttons/default_button.h"
#include "game/ui/hud/ui_kit.h"
#include "game/ui/hud/ui_palette.h"
#include "game/ui/popups/loading_popup.h"
#include "game/ui/popups/no_internet_popup.h"
#include "game/ui/popups/popup_frame.h"
#include "game/ui/popups/raycast_blocker_popup.h"
#include "game/ui/popups/transition_popup.h"
#include "platform/tween/ease.h"
#include "platform/ui/canvas_group.h"

namespace game {
namespace {

namespace palette = ui_palette;

// There is no card in this style, so the icons and the label hang directly on the root.
platform::GameObject* BuildLoading() {
    PopupFrameStyle style;
    style.closesOnBackdrop = false;
    style.withCard = false;
    PopupFrame frame = BuildPopupFrame<game::LoadingPopup>("LoadingPopup", style);
    // The tree leaves this builder fully transparent, so it is seen once something raises the
    // group's alpha.
    frame.root->GetComponent<platform::CanvasGroup>()->SetAlpha(0);
    platform::Transform* root = frame.root->transform();
    ui_kit::Icon(root, "Glow", "glow", {0, 60}, {420, 420}, palette::kScreenGlow);
    ui_kit::Icon(root, "Ring", "ring", {0, 60}, {220, 220}, palette::kAction);
    // The arc has the ring's centre and size, so it lies exactly over it.
    ui_kit::Icon(root, "Arc", "arc_90", {0, 60}, {220, 220}, palette::kGold);
    ui_kit::Label(root, "Label", {0, -140}, {800, 90}, "Loading...", 56, palette::kText);
    return frame.root;
}

platform::GameObject* BuildNoInternet() {
    PopupFrameStyle style;
    style.cardSize = {860, 760};
    style.title = "No Connection";
    PopupFrame frame = BuildPopupFrame<game::NoInternetPopup>("NoInternetPopup", style);
    platform::Transform* card = frame.card->transform();
    ui_kit::Icon(card, "Glow", "glow", {0, 130}, {300, 300}, palette::kScreenGlow);
    ui_kit::Icon(card, "Mark", "ring", {0, 130}, {170, 170}, palette::kDanger);
    ui_kit::Label(card, "Bang", {0, 130}, {170, 170}, "!", 110, palette::kDanger);
    ui_kit::Label(card, "Message", {0, -60}, {740, 140},
                  "Please check your internet\nconnection and try again.", 44, palette::kTextDim,
                  false);
    auto* close =
        ui_kit::LabelButton<DefaultButton>(card, "CloseButton", {0, -260}, {480, 140},
                                           palette::kAction, palette::kActionShade, "OK", 60);
    // The cast holds because the frame was built with NoInternetPopup as its popup type. This
    // gives the popup its reference to the button.
    static_cast<game::NoInternetPopup*>(frame.popup)->closeButton = close;
    return frame.root;
}

platform::GameObject* BuildBlocker() {
    PopupFrameStyle style;
    style.closesOnBackdrop = false;
    style.dimmed = false;
    style.withCard = false;
    style.appearSeconds = 0.1f;
    return BuildPopupFrame<game::RaycastBlockerPopup>("RaycastBlockerPopup", style).root;
}

platform::GameObject* BuildTransition() {
    PopupFrameStyle style;
    style.closesOnBackdrop = false;
    style.withCard = false;
    PopupFrame frame = BuildPopupFrame<game::TransitionPopup>("TransitionPopup", style);
    // Relies on BuildPopupFrame putting an object with an Image first under the root. A change of
    // child order there must be matched here.
    frame.root->transform()->GetChild(0)->gameObject()->GetComponent<platform::Image>()->SetColor(
        palette::kScreen.ToColor());
    return frame.root;
}

}  // namespace

PanelTemplate SimplePopupsView::LoadingPopup() {
    // The game:: prefix is needed: inside this struct the plain name means the static method, not
    // the popup class.
    return PanelTemplate::Of<game::LoadingPopup>({"LoadingPopup", BuildLoading});
}
PanelTemplate SimplePopupsView::NoInternetPopup() {
    return PanelTemplate::Of<game::NoInternetPopup>({"NoInternetPopup", BuildNoInternet});
}
PanelTemplate SimplePopupsView::RaycastBlockerPopup() {
    return PanelTemplate::Of<game::RaycastBlockerPopup>({"RaycastBlockerPopup", BuildBlocker});
}
PanelTemplate SimplePopupsView::TransitionPopup() {
    return PanelTemplate::Of<game::TransitionPopup>({"TransitionPopup", BuildTransition});
}

std::vector<PanelTemplate> SimplePopupsView::All() {
    // The calls are to the static methods above. The list is returned by value, so a caller can
    // append its own templates.
    return {LoadingPopup(), NoInternetPopup(), RaycastBlockerPopup(), TransitionPopup()};
}

}  // namespace game
