// The slices of the fortune wheel, as the meta configuration's wheel JSON holds them.
#pragma once

#include <vector>

#include "framework/config/json_record.h"

namespace game {

// One slice of the wheel.
struct FortuneWheelData {
    int rewardType = 0;
    int rewardAmount = 0;
    float weight = 0;  // relative chance
    int iconIndex = 0;
    int fallbackRewardAmount = 0;  // gems given when a skin prize has no skin left

    static const framework::JsonFields<FortuneWheelData>& Fields();
};

struct FortuneWheelSettings {
    std::vector<FortuneWheelData> fortuneWheelDataList;

    static const framework::JsonFields<FortuneWheelSettings>& Fields();
};

}  // namespace game
