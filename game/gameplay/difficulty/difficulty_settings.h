// The adaptive speed of the run: its base and bounds, and how wins and losses move it.
#pragma once

#include "framework/config/json_record.h"

namespace game {

struct DifficultySettings {
    float speedBase = 0;
    float minSpeed = 0;
    float maxSpeed = 0;
    int requiredWinsForIncrease = 0;
    int requiredLosesForDecrease = 0;
    float incrementAmount = 0;
    float decrementAmount = 0;

    static const framework::JsonFields<DifficultySettings>& Fields();
};

}  // namespace game
