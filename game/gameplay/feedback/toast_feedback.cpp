/*
 * Plays a toast's pop, rise and fade as one tween sequence that ends by hiding the toast. The
 * setters change the label, wait and position and return the toast, so calls can be chained before
 * it appears; PreAppear then reads the wait and starts the sequence. The start position moves the
 * toast's own rect while the rise moves the content inside it, so neither overwrites the other.
 */
#include "game/gameplay/feedback/toast_feedback.h"

#include "game/foundation/extensions/component_extensions.h"
#include "game/foundation/services/kesto.h"
#include "game/gameplay/camera/camera_service.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/tween/sequence.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/tween_shortcuts.h"

namespace game {

void ToastFeedback::SetDefaults() {
    // The sequence leaves the group at alpha 0, so a toast shown again needs this to be visible.
    if (auto* group = CanvasGroup())
        group->SetAlpha(1);
    waitDuration = 0.3f;
}

ToastFeedback* ToastFeedback::SetText(const std::string& text, std::optional<float> fontSize) {
    if (auto* label = notificationTMP.Get()) {
        label->SetText(text);
        // Without a size the label keeps the one it has, including one set by an earlier call.
        if (fontSize)
            label->SetFontSize(*fontSize);
    }
    return this;
}

ToastFeedback* ToastFeedback::SetMaterial(int index) {
    if (index < 0 || index >= static_cast<int>(fontMaterials.size())) {
        platform::Log::Errorf("ToastFeedback: no font material {} (there are {})", index,
                              fontMaterials.size());
        return this;
    }
    if (auto* label = notificationTMP.Get())
        label->SetSharedMaterial(fontMaterials[static_cast<std::size_t>(index)]);
    return this;
}

ToastFeedback* ToastFeedback::SetWaitDuration(float duration) {
    waitDuration = duration;
    return this;
}

ToastFeedback* ToastFeedback::SetStartPosition(platform::Vector3 worldPosition) {
    platform::Camera* camera = nullptr;
    // Without a camera service the conversion gets a null camera.
    if (auto service = Kesto::GetService<CameraService>(); service.Get())
        camera = service->UICamera();
    platform::Vector2 position =
        ComponentExtensions::WorldToRootCanvas(Canvas(), worldPosition, camera);
    platform::RectTransform::Of(gameObject())->SetAnchoredPosition(position);
    return this;
}

ToastFeedback* ToastFeedback::EnableSortingOrder() {
    if (auto* canvas = Canvas()) {
        canvas->SetOverrideSorting(true);
        canvas->SetSortingLayerName(kSortingLayer);
        canvas->SetSortingOrder(kSortingOrder);
    }
    return this;
}

void ToastFeedback::PreAppear() {
    EnableSortingOrder();
    auto* c = content.Get();
    // Without content no sequence starts, so nothing here will call Disappear.
    if (!c)
        return;
    // Old tweens go first; otherwise an earlier run could still move the content, or hide the
    // toast in the middle of the new one.
    KillContentTweens();
    const float w = waitDuration;
    // The scale tween has only a target, so the content must start at zero for the pop to show.
    c->SetLocalScale({0, 0, 0});
    platform::Sequence sequence = platform::Tweens::NewSequence(*this).SetId(c);
    sequence.Append(platform::TweenScale(c, 1, 0.2f).SetEase(platform::Ease::OutExpo));
    sequence.Join(platform::TweenLocalPositionY(c, 200, 1).SetEase(platform::Ease::OutSine));
    sequence.AppendInterval(w);
    // Insert counts from the start of the sequence, not from its end. With a wait of 0.3 the pop
    // takes 0 to 0.2 s, the rise 0 to 1 s and the fade 0.3 to 0.5 s; the interval ends the
    // sequence at 1.3 s.
    if (auto* group = CanvasGroup())
        sequence.Insert(w, platform::TweenAlpha(group, 0, 0.2f));
    // The callback holds a Ref and checks it, as the toast may be destroyed before the sequence
    // completes.
    platform::Ref<ToastFeedback> self(this);
    sequence.OnComplete([self] {
        if (auto* toast = self.Get())
            toast->Disappear();
    });
}

}  // namespace game
