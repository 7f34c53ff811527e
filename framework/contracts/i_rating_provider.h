// The rating prompt as the rest of the game sees it: told of every chance to ask.
#pragma once

namespace framework {

class IRatingProvider {
  public:
    virtual ~IRatingProvider() = default;
    // Counts one opportunity; shows the store's prompt when its thresholds are met and
    // the player is happy. True when it was shown.
    virtual bool OnReadyToShowRating(bool isPlayerHappy) = 0;
};

}  // namespace framework
