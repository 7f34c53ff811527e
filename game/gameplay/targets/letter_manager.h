// STAND-IN until letters and keys land: supplies the next letter to place, spelling the
// words of the run configuration's word list in turn.
#pragma once

#include <string>
#include <vector>

namespace game {

class LetterManager {
  public:
    void SetWords(std::vector<std::string> words);
    // The next letter to place; 'K' when there are no words.
    char NextLetter();

  private:
    std::vector<std::string> words_;
    std::size_t word_ = 0, letter_ = 0;
};

}  // namespace game
