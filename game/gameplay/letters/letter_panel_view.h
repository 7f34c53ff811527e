// The word panel's template: a rounded banner with the word's tiles and the gift, resting
// above the top of the screen until a letter is collected.
#pragma once

#include "platform/core/transform.h"

namespace game {

class LetterPanel;

struct LetterPanelView {
    // Where the panel stands while it shows a word, from the screen's centre.
    static constexpr float kShownY = 600;

    static LetterPanel* Build(platform::Transform* canvas);
};

}  // namespace game
