#include "game/gameplay/feedback/feedback_service.h"

#include "platform/core/game_object.h"

namespace game {

void FeedbackService::Initialize() {
    canvas = gameObject()->GetComponent<platform::Canvas>();
}

platform::Canvas* FeedbackService::Canvas() {
    if (!canvas.Get())
        canvas = gameObject()->GetComponent<platform::Canvas>();
    return canvas.Get();
}

platform::Canvas* FeedbackService::FallbackCanvas() {
    if (auto* own = Canvas())
        return own;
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
    if (go)
        go->transform()->SetAsLastSibling();
    return go;
}

}  // namespace game
