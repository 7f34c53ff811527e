// What the menus ask of the run: whether a feature is unlocked (the unlock service's
// answer), and the player's shield, a flag for the next run (PLACEHOLDER until the run's
// PlayerController lands: the flag is handed to the player object once one exists).
#pragma once

#include <functional>
#include <string_view>

namespace game {

class RunLinks {
  public:
    static bool IsFeatureUnlocked(std::string_view featureId, int indexOffset = 0);
    // Tests decide which features are unlocked; empty: the unlock service decides.
    static void SetFeatureUnlocks(std::function<bool(std::string_view)> unlocks);

    static bool PlayerHasShield();
    static void SetPlayerHasShield(bool value);
    // Gives the player object its shield; false when there is no player object.
    static bool EquipPlayerShield();
};

}  // namespace game
