// A feedback badge showing a short text ("Great!", "Perfect!").
#pragma once

#include <string>

#include "game/gameplay/feedback/base_feedback.h"
#include "platform/ui/text.h"

namespace game {

class TextFeedback : public BaseFeedback {
  public:
    platform::Ref<platform::Text> textLabel;

    const std::string& Text() const { return text; }
    void SetText(std::string value) { text = std::move(value); }

    void SetDefaults() override;

  protected:
    void PreAppear() override;

    std::string text = "Feedback";
};

}  // namespace game
