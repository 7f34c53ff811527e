/*
 * Copies the stored text into the label before each appearance, after the base class's own
 * preparation.
 */
#include "game/gameplay/feedback/text_feedback.h"

namespace game {

void TextFeedback::SetDefaults() {
    BaseFeedback::SetDefaults();
    text = "Feedback";
}

void TextFeedback::PreAppear() {
    BaseFeedback::PreAppear();
    if (auto* label = textLabel.Get())
        label->SetText(text);
}

}  // namespace game
