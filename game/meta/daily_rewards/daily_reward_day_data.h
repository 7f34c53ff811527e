// The daily reward table, day 1 first, as the meta configuration's daily JSON holds it.
#pragma once

#include <string>
#include <vector>

#include "framework/config/json_record.h"

namespace game {

// One gift: giftType 0 gems, 1 keys, 2 skip-it tickets, 3 skin.
struct Gift {
    int giftType = 0;
    int giftAmount = 0;

    static const framework::JsonFields<Gift>& Fields();
};

// One day of the table.
struct DailyRewardGiftData {
    std::string header;
    std::vector<Gift> gifts;

    static const framework::JsonFields<DailyRewardGiftData>& Fields();
};

struct DailyRewardDayData {
    std::vector<DailyRewardGiftData> dailyRewardDayDatas;

    static const framework::JsonFields<DailyRewardDayData>& Fields();
};

}  // namespace game
