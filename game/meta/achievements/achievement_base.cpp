#include "game/meta/achievements/achievement_base.h"

#include <fmt/format.h>

namespace game {

std::string AchievementBase::Description() const {
    return fmt::format("{} {} {} ", prefix, target, postfix);
}

const framework::JsonFields<AchievementBase>& AchievementBase::Fields() {
    static const framework::JsonFields<AchievementBase> fields{
        {"key", &AchievementBase::key},
        {"title", &AchievementBase::title},
        {"prefix", &AchievementBase::prefix},
        {"postfix", &AchievementBase::postfix},
        {"icon", &AchievementBase::icon},
        {"target", &AchievementBase::target},
        {"currencyKey", &AchievementBase::currencyKey},
        {"reward", &AchievementBase::reward},
    };
    return fields;
}

}  // namespace game
