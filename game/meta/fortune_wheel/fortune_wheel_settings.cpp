/*
 * Maps the JSON keys of the wheel's configuration to the members of its structs, for one slice and
 * for the list of slices.
 */
#include "game/meta/fortune_wheel/fortune_wheel_settings.h"

namespace game {

const framework::JsonFields<FortuneWheelData>& FortuneWheelData::Fields() {
    using D = FortuneWheelData;
    // Built on the first call and shared afterwards, so the returned reference stays valid.
    static const framework::JsonFields<D> fields{
        {"rewardType", &D::rewardType},
        {"rewardAmount", &D::rewardAmount},
        {"weight", &D::weight},
        {"iconIndex", &D::iconIndex},
        {"fallbackRewardAmount", &D::fallbackRewardAmount},
    };
    return fields;
}

const framework::JsonFields<FortuneWheelSettings>& FortuneWheelSettings::Fields() {
    static const framework::JsonFields<FortuneWheelSettings> fields{
        {"fortuneWheelDataList", &FortuneWheelSettings::fortuneWheelDataList}};
    return fields;
}

}  // namespace game
