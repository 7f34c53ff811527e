// PLACEHOLDER for the feature unlocks of the level road and the run's player until they
// are in the game: every feature counts as unlocked, and the player's shield is a flag
// for the next run, handed to the player object once one exists. Replace the bodies
// with SagaService::IsFeatureUnlocked and PlayerController when they land.
#pragma once

#include <functional>
#include <string_view>

namespace game {

class RunLinks {
  public:
    static bool IsFeatureUnlocked(std::string_view featureId, int indexOffset = 0);
    // Tests decide which features are unlocked; empty: all of them.
    static void SetFeatureUnlocks(std::function<bool(std::string_view)> unlocks);

    static bool PlayerHasShield();
    static void SetPlayerHasShield(bool value);
    // Gives the player object its shield; false when there is no player object.
    static bool EquipPlayerShield();
};

}  // namespace game
