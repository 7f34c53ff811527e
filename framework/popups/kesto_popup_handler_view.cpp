/*
 * Builds the canvas object in code: one root carries the scaler, the canvas and the popup handler,
 * and the handler's settings are filled before the root is returned. The template only points at
 * Build.
 */
#include "framework/popups/kesto_popup_handler_view.h"

#include "framework/popups/kesto_popup_handler.h"
#include "framework/popups/update_popup.h"
#include "framework/popups/update_popup_view.h"
#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/rect_transform.h"

namespace framework {
namespace {

// Above the game's own screens and popups.
constexpr int kSortingOrder = 30000;

platform::GameObject* Build() {
    platform::GameObject* root = platform::GameObject::Create("KestoFrameworkCanvas");
    root->SetLayer(5);
    platform::RectTransform::Of(root);
    auto* scaler = root->AddComponent<platform::CanvasScaler>();
    scaler->SetReferenceResolution({1080, 1920});
    scaler->SetMatchWidthOrHeight(0.5f);
    auto* canvas = root->AddComponent<platform::Canvas>();
    canvas->SetRenderMode(platform::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(kSortingOrder);
    auto* handler = root->AddComponent<KestoPopupHandler>();
    // The handler parents its popups to the canvas root itself, which puts them under this canvas.
    handler->settings.transform = root->transform();
    // Show by type searches only this list, so a new framework popup needs an entry of its exact
    // type.
    handler->settings.popupTemplates = {
        KestoPopupHandler::PopupTemplate::Of<UpdatePopup>(UpdatePopupTemplate()),
    };
    return root;
}

}  // namespace

platform::Template KestoFrameworkUiCanvasTemplate() {
    return {"KestoFrameworkCanvas", &Build};
}

}  // namespace framework
