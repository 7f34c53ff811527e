/*
 * Sets the label's colour before the badge is shown and starts the letter-spacing tween
 * afterwards, each on top of the text badge's own step.
 */
#include "game/gameplay/feedback/colored_text_feedback.h"

#include "platform/ui/tween_shortcuts.h"

namespace game {

void ColoredTextFeedback::SetDefaults() {
    TextFeedback::SetDefaults();
    characterSpacing = 0;
    color = {1, 1, 1, 1};
}

void ColoredTextFeedback::PreAppear() {
    TextFeedback::PreAppear();
    if (auto* label = textLabel.Get())
        label->SetColor(color);
}

void ColoredTextFeedback::PostAppear() {
    TextFeedback::PostAppear();
    // Tagged with the content, so KillContentTweens stops this tween along with the main sequence.
    if (auto* label = textLabel.Get())
        platform::TweenCharacterSpacing(label, characterSpacing, duration).SetId(content.Get());
}

void ColoredTextFeedback::PostDisappear() {
    TextFeedback::PostDisappear();
    if (auto* label = textLabel.Get())
        label->SetCharacterSpacing(0);
}

}  // namespace game
