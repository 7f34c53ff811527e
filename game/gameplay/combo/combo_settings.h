// Rates of the combo meter: how much a click adds and how fast it drains, in normal
// play and in fever.
#pragma once

#include "framework/config/json_record.h"

namespace game {

struct ComboSettings {
    float increaseValue_Normal_PerClick = 0;
    float increaseValue_Fever_PerClick = 0;
    float reduceValue_Normal_PerSecond = 0;
    float reduceValue_Fever_PerSecond = 0;

    static const framework::JsonFields<ComboSettings>& Fields();
};

}  // namespace game
