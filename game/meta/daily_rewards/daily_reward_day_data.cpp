/*
 * Ties the daily table's JSON keys to struct fields, one field list for each record type.
 */
#include "game/meta/daily_rewards/daily_reward_day_data.h"

namespace game {

const framework::JsonFields<Gift>& Gift::Fields() {
    // A function-local static is built on the first call and lives on, so the returned reference
    // stays valid. The key must match the configuration's spelling.
    static const framework::JsonFields<Gift> fields{{"giftType", &Gift::giftType},
                                                    {"giftAmount", &Gift::giftAmount}};
    return fields;
}

const framework::JsonFields<DailyRewardGiftData>& DailyRewardGiftData::Fields() {
    static const framework::JsonFields<DailyRewardGiftData> fields{
        {"header", &DailyRewardGiftData::header}, {"gifts", &DailyRewardGiftData::gifts}};
    return fields;
}

const framework::JsonFields<DailyRewardDayData>& DailyRewardDayData::Fields() {
    static const framework::JsonFields<DailyRewardDayData> fields{
        {"dailyRewardDayDatas", &DailyRewardDayData::dailyRewardDayDatas}};
    return fields;
}

}  // namespace game
