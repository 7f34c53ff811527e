// Which kinds of targets the player has unlocked, as the unlock service hands them to the
// target manager. ForLevel is the narrow reading for a run built without that service
// (a bare run in tests): a kind opens from its configured level on, -1 never.
#pragma once

#include "game/gameplay/levels/endless_level_configs_data.h"

namespace game {

struct SagaUnlockData {
    bool movingTarget = false;
    bool multipleTarget = false;
    bool breakableIce = false;
    bool breakableWood = false;
    bool breakableRock = false;
    bool breakableIron = false;

    static bool IsUnlocked(int activateLevel, int levelNumber) {
        return activateLevel >= 0 && levelNumber >= activateLevel;
    }
    static SagaUnlockData ForLevel(const EndlessLevelConfigsData& configs, int levelNumber) {
        return {IsUnlocked(configs.MovingTargetActivateLevel(), levelNumber),
                IsUnlocked(configs.MultipleTargetActivateLevel(), levelNumber),
                IsUnlocked(configs.IceTargetActivateLevel(), levelNumber),
                IsUnlocked(configs.WoodTargetActivateLevel(), levelNumber),
                IsUnlocked(configs.RockTargetActivateLevel(), levelNumber),
                IsUnlocked(configs.IronTargetActivateLevel(), levelNumber)};
    }
    static SagaUnlockData All() { return {true, true, true, true, true, true}; }
};

}  // namespace game
