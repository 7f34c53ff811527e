/*
 * Extends the appearing step of a popup with an alpha tween on its canvas group and a move up to
 * the parent of its canvas.
 */
#include "game/ui/popups/loading_popup.h"

#include "platform/tween/tweens.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/tween_shortcuts.h"

namespace game {

void LoadingPopup::PreAppear() {
    BasePopup::PreAppear();
    if (platform::CanvasGroup* group = CanvasGroup())
        platform::TweenAlpha(group, 1, kFadeSeconds);
    platform::Transform* canvas = transform()->parent();
    if (platform::Transform* above = canvas ? canvas->parent() : nullptr) {
        transform()->SetParent(above, false);
        // Must follow SetParent, because the sibling order is that of the current parent.
        transform()->SetAsLastSibling();
    }
}

}  // namespace game
