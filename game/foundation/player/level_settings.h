// One level of the level list: its score target, keys, hardness and batches of targets,
// as the run configuration's level-list JSON holds them and the player's data hands them out.
#pragma once

#include <vector>

#include "framework/config/json_record.h"
#include "game/foundation/player/target_type.h"

namespace game {

// One target of a batch.
struct TargetData {
    float angle = 0;  // degrees about the ring centre, counter-clockwise
    int length = 0;   // 1 to 5: the arc size
    int type = 0;     // TargetType
    float speed = 0;  // degrees per second; 0 static; the sign gives the direction
    int health = 0;   // BreakableType for breakables, 0 for standard targets

    // Resets health to the one a target of its type starts with.
    void ClearType() { health = type == static_cast<int>(TargetType::Breakable) ? 1 : 0; }

    static const framework::JsonFields<TargetData>& Fields();
};

// Targets spawned together.
struct BatchData {
    std::vector<TargetData> targets;

    static const framework::JsonFields<BatchData>& Fields();
};

struct LevelSettings {
    bool hasKey = false;
    bool isHard = false;
    int levelTarget = 0;
    std::vector<BatchData> batches;

    static const framework::JsonFields<LevelSettings>& Fields();
};

}  // namespace game
