// Creates the short-lived feedbacks (toasts, text and emoji badges) from its templates
// under a canvas, drawn above what is there; each one shows, hides and removes itself.
#pragma once

#include <optional>
#include <vector>

#include "game/foundation/services/base_service.h"
#include "game/foundation/services/type_names.h"
#include "game/gameplay/feedback/base_feedback.h"
#include "game/ui/hud/i_toast_source.h"
#include "game/ui/panels/panel_service.h"
#include "game/ui/panels/panel_template.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/objects.h"
#include "platform/ui/canvas.h"

namespace game {

class FeedbackService final : public BaseService<FeedbackService>, public IToastSource {
  public:
    // Set by the scene's builder.
    std::vector<PanelTemplate> feedbackTemplates;

    int ExecutionOrder() const override { return -99; }
    void Initialize() override;

    platform::Canvas* Canvas();
    void SetCanvas(platform::Canvas* value) { canvas = value; }
    const std::vector<PanelTemplate>& FeedbackTemplates() const { return feedbackTemplates; }
    // A toast from the first toast template, for the meta screens.
    void ShowToast(const ToastRequest& request) override;
    // Every live panel that is a feedback, registration order.
    std::vector<BaseFeedback*> Feedbacks() const;

    // A new T from the template (else the first of feedbackTemplates that is a T) under the
    // canvas (else the service's, else the panel service's); not shown yet.
    template <class T>
    platform::Ref<T> Create(platform::Canvas* onCanvas = nullptr,
                            const platform::Template* objectTemplate = nullptr);
    template <class T>
    platform::Ref<T> Get() const;
    template <class T>
    void Show(std::optional<float> delay = std::nullopt,
              std::optional<float> duration = std::nullopt) {
        if (platform::Ref<T> feedback = Create<T>(); feedback.Get())
            feedback->Appear(delay, duration);
    }
    template <class T>
    void Hide(std::optional<float> delay = std::nullopt,
              std::optional<float> duration = std::nullopt) {
        if (platform::Ref<T> feedback = Get<T>(); feedback.Get())
            feedback->Disappear(delay, duration);
    }

  private:
    platform::Canvas* FallbackCanvas();
    // Instantiates under the canvas and puts it on top; its T, or destroyed when none.
    platform::GameObject* Instantiate(platform::Canvas* onCanvas,
                                      const platform::Template& objectTemplate);

    platform::Ref<platform::Canvas> canvas;
};

template <class T>
platform::Ref<T> FeedbackService::Create(platform::Canvas* onCanvas,
                                         const platform::Template* objectTemplate) {
    if (!objectTemplate)
        for (const PanelTemplate& t : feedbackTemplates)
            if (t.objectTemplate && t.IsA<T>()) {
                objectTemplate = &t.objectTemplate;
                break;
            }
    if (!onCanvas)
        onCanvas = FallbackCanvas();
    if (!objectTemplate) {
        platform::Log::Error("FeedbackService: the object template of " + TypeNames::Full<T>() +
                             " is missing");
        return {};
    }
    platform::GameObject* go = Instantiate(onCanvas, *objectTemplate);
    T* feedback = go ? go->GetComponent<T>() : nullptr;
    if (go && !feedback) {
        platform::Log::Error("FeedbackService: the template " + objectTemplate->name + " made no " +
                             TypeNames::Full<T>() + "; its object is removed");
        platform::Destroy(go);
    }
    return platform::Ref<T>(feedback);
}

template <class T>
platform::Ref<T> FeedbackService::Get() const {
    auto panels = Kesto::GetService<PanelService>();
    if (!panels.Get())
        return {};
    return panels->Get<T>();
}

}  // namespace game
