// What the menus ask of the run: whether a feature is unlocked (the unlock service's
// answer, or a test's choice).
#pragma once

#include <functional>
#include <string_view>

namespace game {

class RunLinks {
  public:
    static bool IsFeatureUnlocked(std::string_view featureId, int indexOffset = 0);
    // Tests decide which features are unlocked; empty: the unlock service decides.
    static void SetFeatureUnlocks(std::function<bool(std::string_view)> unlocks);
};

}  // namespace game
