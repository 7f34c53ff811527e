/*
 * Creates feedback objects on a canvas and finds the live ones through the panel service. It keeps
 * no list of its own: created badges are looked up among the registered panels. The canvas is the
 * one on its own object when there is one, otherwise the panel service's.
 */
#include "game/gameplay/feedback/feedback_service.h"

#include "game/gameplay/feedback/toast_feedback.h"
#include "platform/core/game_object.h"

namespace game {

void FeedbackService::Initialize() {
    canvas = gameObject()->GetComponent<platform::Canvas>();
}

platform::Canvas* FeedbackService::Canvas() {
    // Looks the canvas up again while the reference is empty, so one added after Initialize, or
    // replacing a destroyed one, is still found.
    if (!canvas.Get())
        canvas = gameObject()->GetComponent<platform::Canvas>();
    return canvas.Get();
}

platform::Canvas* FeedbackService::FallbackCanvas() {
    if (auto* own = Canvas())
        return own;
    // May return null when there is no panel service; the new object then gets no parent.
    auto panels = Kesto::GetService<PanelService>();
    return panels.Get() ? panels->Canvas() : nullptr;
}

std::vector<BaseFeedback*> FeedbackService::Feedbacks() const {
    std::vector<BaseFeedback*> found;
    auto panels = Kesto::GetService<PanelService>();
    if (!panels.Get())
        return found;
    for (const PanelRef& panel : panels->Panels())
        if (auto* feedback = dynamic_cast<BaseFeedback*>(panel.Get()))
            found.push_back(feedback);
    return found;
}

platform::GameObject* FeedbackService::Instantiate(platform::Canvas* onCanvas,
                                                   const platform::Template& objectTemplate) {
    platform::Transform* parent = onCanvas ? onCanvas->transform() : nullptr;
    platform::GameObject* go = platform::Instantiate(objectTemplate, parent, false);
    // Later siblings are drawn on top, so the newest feedback covers the older ones on its canvas.
    if (go)
        go->transform()->SetAsLastSibling();
    return go;
}

void FeedbackService::ShowToast(const ToastRequest& request) {
    // Create has already logged the reason when this comes back empty.
    platform::Ref<ToastFeedback> toast = Create<ToastFeedback>();
    if (!toast)
        return;
    // A template without the asked material keeps its own look.
    if (request.fontMaterial >= 0 &&
        request.fontMaterial < static_cast<int>(toast->fontMaterials.size()))
        toast->SetMaterial(request.fontMaterial);
    // The setters return the toast, which allows the chain. All of it runs before Appear, while
    // the toast is still hidden.
    toast->SetText(request.text, request.fontSize)
        ->SetWaitDuration(request.waitSeconds)
        ->SetStartPosition(request.worldPosition)
        ->EnableSortingOrder();
    toast->Appear();
}

}  // namespace game
