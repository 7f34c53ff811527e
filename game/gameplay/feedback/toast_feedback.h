// A toast: a text that pops up at a world position, rises, waits, fades and hides itself,
// drawn above the UI on the "UI" sorting layer.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/gameplay/feedback/base_feedback.h"
#include "platform/core/math.h"
#include "platform/render/material.h"
#include "platform/ui/text.h"

namespace game {

class ToastFeedback : public BaseFeedback {
  public:
    static constexpr const char* kSortingLayer = "UI";
    static constexpr int kSortingOrder = 201;

    platform::Ref<platform::Text> notificationTMP;
    std::vector<std::shared_ptr<platform::Material>> fontMaterials;

    float WaitDuration() const { return waitDuration; }

    ToastFeedback* SetText(const std::string& text, std::optional<float> fontSize = std::nullopt);
    // An index outside fontMaterials is logged and leaves the material as it is.
    ToastFeedback* SetMaterial(int index);
    ToastFeedback* SetWaitDuration(float duration);
    ToastFeedback* SetStartPosition(platform::Vector3 worldPosition);
    ToastFeedback* EnableSortingOrder();

    void SetDefaults() override;

  protected:
    void PreAppear() override;

    float waitDuration = 0.3f;
};

}  // namespace game
