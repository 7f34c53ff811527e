// One achievement ("task"): a goal over a lifetime counter with a currency reward.
// Authored in the achievement sets of the KestoSettings asset; the achievement service
// drives its progress and claims.
#pragma once

#include <string>

#include "framework/config/json_record.h"
#include "game/meta/achievements/achievement_kind.h"
#include "platform/core/event.h"
#include "platform/core/math.h"

namespace game {

class AchievementBase {
  public:
    virtual ~AchievementBase() = default;

    // The counter this achievement watches.
    virtual AchievementKind Kind() const = 0;
    // "{prefix} {target} {postfix} ", as the card shows it.
    virtual std::string Description() const;

    std::string key = "key";
    std::string title = "Achievement title";
    std::string prefix;
    std::string postfix;
    std::string icon;  // sprite name
    int target = 0;
    std::string currencyKey = "Gold";
    double reward = 0;

    platform::Event<> OnClaimReward;
    platform::Event<> OnClaimRewardCompleted;
    platform::Event<> OnPendingClaim;

    platform::Vector2 _sender;  // start of the reward's flight, in the card's local space
    float clampedValue = 0;

    // The authored fields (not the events or run-time state).
    static const framework::JsonFields<AchievementBase>& Fields();

  protected:
    AchievementBase() = default;
    AchievementBase(const AchievementBase&) = default;
    AchievementBase& operator=(const AchievementBase&) = default;
};

}  // namespace game
