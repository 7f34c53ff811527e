/*
 * Registers with the UI system while enabled; the layout calls for each axis then end in Fit,
 * which measures the rectangle's content and resizes that same rectangle.
 */
#include "platform/ui/content_size_fitter.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/ui/layout_utility.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace platform {

void ContentSizeFitter::OnEnable() {
    World::Current().Service<UiSystem>().AddLayout(this, nullptr, this, true);
}

void ContentSizeFitter::OnDisable() {
    if (auto* ui = World::Current().FindService<UiSystem>())
        ui->RemoveLayout(this);
}

void ContentSizeFitter::Fit(int axis) {
    // Axis 0 is horizontal and any other value vertical. An unconstrained axis returns before
    // measuring, so its size stays as set elsewhere.
    FitMode mode = axis == 0 ? horizontal_ : vertical_;
    if (mode == FitMode::Unconstrained)
        return;
    RectTransform* rt = RectTransform::Of(gameObject());
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                          : LayoutUtility::GetPreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(
        axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

}  // namespace platform
