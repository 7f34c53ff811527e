/*
 * Converts the two reward tables between typed data and the JSON text kept in the record, and
 * lists the fields that the config framework maps to keys. The getters parse on demand and keep no
 * parsed copy, so a change to the text shows at the next read.
 */
#include "game/meta/economy/game_configs_data.h"

#include "game/foundation/config/json_text_field.h"
#include "platform/core/log.h"

namespace game {

// The field name passed along identifies the bad table in the warning when the text does not
// parse.
FortuneWheelSettings GameConfigsData::FortuneWheelRewardSettings() const {
    return JsonTextField::Parse<FortuneWheelSettings>(
        fortuneWheelRewardSettings, "GameConfigsData.fortuneWheelRewardSettings", {}, false);
}

DailyRewardDayData GameConfigsData::DailyRewardSettings() const {
    return JsonTextField::Parse<DailyRewardDayData>(
        dailyRewardSettings, "GameConfigsData.dailyRewardSettings", {}, false);
}

// Replaces the whole table, not single entries. A test checks this log text word for word.
void GameConfigsData::SetFortuneWheelSettings(const FortuneWheelSettings& data) {
    platform::Log::Info("Fortune Wheel Data injected to Framework Settings.");
    fortuneWheelRewardSettings = JsonTextField::Write(data);
}

void GameConfigsData::SetDailyRewardData(const DailyRewardDayData& data) {
    dailyRewardSettings = JsonTextField::Write(data);
}

// Built on first use and shared afterwards, so the returned reference stays valid. A new member
// also needs an entry here, with the key spelled as in the configuration.
const framework::JsonFields<GameConfigsData>& GameConfigsData::Fields() {
    using D = GameConfigsData;
    static const framework::JsonFields<D> fields{
        {"fortuneWheelRefreshTimeInSeconds", &D::fortuneWheelRefreshTimeInSeconds},
        {"fortuneWheelAutoAppearCooldown", &D::fortuneWheelAutoAppearCooldown},
        {"fortuneWheelRewardSettings", &D::fortuneWheelRewardSettings},
        {"dailyRewardSettings", &D::dailyRewardSettings},
        {"homeMenuMaxPopupCount", &D::homeMenuMaxPopupCount},
        {"piggyBankClaimMultiplierMessage", &D::piggyBankClaimMultiplierMessage},
        {"piggyBankClaimMultiplierGems", &D::piggyBankClaimMultiplierGems},
        {"piggyBankClaimableGemCount", &D::piggyBankClaimableGemCount},
        {"piggyBankMaxGemCount", &D::piggyBankMaxGemCount},
        {"dailyRewardPopupAppearInterval", &D::dailyRewardPopupAppearInterval},
        {"inAppUpdateType", &D::inAppUpdateType},
    };
    return fields;
}

}  // namespace game
