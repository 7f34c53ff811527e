/*
 * Spells out a word list one character per call, dropping empty words on loading and starting
 * again after the last word.
 */
#include "game/gameplay/targets/letter_manager.h"

namespace game {

void LetterManager::SetWords(std::vector<std::string> words) {
    words_.clear();
    for (std::string& w : words)
        if (!w.empty())
            words_.push_back(std::move(w));
    word_ = letter_ = 0;
}

char LetterManager::NextLetter() {
    if (words_.empty())
        return 'K';
    // word_ keeps counting up, so the modulo wraps it.
    const std::string& word = words_[word_ % words_.size()];
    char c = word[letter_ % word.size()];
    if (++letter_ >= word.size()) {
        letter_ = 0;
        ++word_;
    }
    return c;
}

}  // namespace game
