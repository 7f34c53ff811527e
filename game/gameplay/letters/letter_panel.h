// The word panel of the gameplay screen: it slides down at each collected letter, spells
// the word on its tiles with the letters collected so far lit, and for a completed word
// turns green, shows the prize and pays it before sliding back up.
#pragma once

#include <string>
#include <vector>

#include "platform/async/routine.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/render/color32.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace game {

class LetterPanel final : public platform::Component {
  public:
    static constexpr float kSlide = 560;
    static constexpr const char* kRemainingColour = "#266E8A";

    // --- set by the template ---
    platform::Ref<platform::Image> bg;
    platform::Ref<platform::Image> giftImage;
    platform::Color32 bgBlue{70, 146, 255};
    platform::Color32 bgGreen{72, 206, 110};
    platform::Ref<platform::Text> wordText;
    platform::Ref<platform::Text> giftText;
    // The row the word's letter tiles are laid in; may be unset.
    platform::Ref<platform::RectTransform> tileRow;

    // The font size of a word of n letters.
    static float FontSize(int n);
    // The word's markup with the first `collected` letters in the text's own colour.
    static std::string Markup(const std::string& word, int collected);

    // Shows the letter at collectedIndex being collected; prize > 0 when it completed the
    // word (the prize is already drawn and kept pending).
    void Show(const std::string& assignedWord, int collectedIndex, int prize);

    const std::string& Word() const { return word; }
    int Index() const { return index; }

  private:
    static platform::Routine ShowAsync(platform::Ref<LetterPanel> self, std::string w, int i,
                                       int prize);
    void LayTiles(const std::string& w, int lit, float fontSize);
    void Pay();

    std::string word;
    int wordLength = 0;
    int index = 0;
    std::vector<platform::Ref<platform::Image>> tiles;
    std::vector<platform::Ref<platform::Text>> tileLetters;
};

}  // namespace game
