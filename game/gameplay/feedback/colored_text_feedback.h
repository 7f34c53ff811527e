// A text badge in its own colour whose letters spread to a set spacing once it is shown.
#pragma once

#include "game/gameplay/feedback/text_feedback.h"
#include "platform/core/math.h"

namespace game {

class ColoredTextFeedback : public TextFeedback {
  public:
    float CharacterSpacing() const { return characterSpacing; }
    void SetCharacterSpacing(float value) { characterSpacing = value; }
    platform::Color TextColor() const { return color; }
    void SetTextColor(platform::Color value) { color = value; }

    void SetDefaults() override;

  protected:
    void PreAppear() override;
    void PostAppear() override;
    void PostDisappear() override;

    float characterSpacing = 0;
    platform::Color color{1, 1, 1, 1};
};

}  // namespace game
