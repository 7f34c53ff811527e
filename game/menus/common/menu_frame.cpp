/*
 * Makes a menu's root and top bar, then adds the fade and hides the result. BuildMenuFrame adds
 * the menu component between the two steps.
 */
#include "game/menus/common/menu_frame.h"

#include "game/foundation/scenes/scene_view_parts.h"
#include "game/ui/panels/base_panel_extension.h"
#include "game/ui/panels/fade_panel_extension.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"

namespace game::menu_frame_detail {

MenuFrame BuildFrame(platform::Transform* canvas, const char* name) {
    MenuFrame frame;
    frame.root = scene_view::Stretched(name, canvas)->gameObject();
    frame.topBar = scene_view::Element("TopBar", frame.root->transform(), {0, 850}, {1000, 130});
    return frame;
}

// The root must carry a Canvas and a CanvasGroup by the time they are fetched here, as neither
// pointer is checked.
void Finish(const MenuFrame& frame, BaseMenu* menu) {
    auto* fade = BasePanelExtension::AddTo<FadePanelExtension>(frame.root);
    fade->appearDuration = 0.25f;
    fade->disappearDuration = 0.2f;
    // Hidden, and letting taps through, until the menu first appears.
    frame.root->GetComponent<platform::Canvas>()->SetEnabled(false);
    frame.root->GetComponent<platform::CanvasGroup>()->SetBlocksRaycasts(false);
    (void)menu;
}

}  // namespace game::menu_frame_detail
