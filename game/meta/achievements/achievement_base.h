// One achievement ("task"): a goal over a lifetime counter with a currency reward.
// Authored in the achievement sets of the KestoSettings asset; the achievement service
// drives its progress and claims; its state lives in the preferences under its key.
#pragma once

#include <string>

#include "framework/config/json_record.h"
#include "game/meta/achievements/achievement_kind.h"
#include "platform/core/math.h"
#include "platform/core/signal.h"

namespace game {

class AchievementBase {
  public:
    static constexpr const char* kKeyPrefix = "com.kestogames.neatora.achievements.";

    virtual ~AchievementBase() = default;
    AchievementBase(const AchievementBase&) = delete;
    AchievementBase& operator=(const AchievementBase&) = delete;

    // The counter this achievement watches.
    virtual AchievementKind Kind() const = 0;
    // "{prefix} {target} {postfix} ", as the card shows it.
    virtual std::string Description() const;
    // Pays reward x multiplier into the wallet named by currencyKey (the pieces fly from
    // the sender point), then marks the reward claimed. False, with nothing changed,
    // when there is no such wallet or the reward was claimed already.
    virtual bool ClaimReward(int multiplier);

    // Stores the progress unless the achievement is completed or pending (progress
    // freezes at completion); reaching the target makes it completed and pending.
    void TrySetProgress(float progress);
    // The claim's animation has ended: the two claim signals, then the service's dot.
    void FlowCompleted();
    void SetSenderPos(platform::Vector2 sender) { _sender = sender; }

    float Progress() const;
    bool IsCompleted() const;
    bool IsPendingClaim() const;
    bool IsClaimed() const;
    const std::string& Key() const { return key; }
    int Target() const { return target; }
    double Reward() const { return reward; }
    const std::string& Icon() const { return icon; }

    // The preference key of a stored value: the prefix, the key without white space,
    // URL-escaped and lower-cased, a dot and the name ("...watchads1.Progress").
    std::string StoreKey(const char* name) const;

    // A claim's animation ended.
    platform::Sink<> OnClaimReward() { return onClaimReward.GetSink(); }
    // Right after it; the list reloads on it.
    platform::Sink<> OnClaimRewardCompleted() { return onClaimRewardCompleted.GetSink(); }
    // The progress reached the target.
    platform::Sink<> OnPendingClaim() { return onPendingClaim.GetSink(); }

    std::string key = "key";
    std::string title = "Achievement title";
    std::string prefix;
    std::string postfix;
    std::string icon;  // sprite name
    int target = 0;
    std::string currencyKey = "Gold";
    double reward = 0;

    platform::Vector2 _sender;  // start of the reward's flight, in the currency canvas
    float clampedValue = 0;

    // The authored fields (not the signals or run-time state).
    static const framework::JsonFields<AchievementBase>& Fields();

  protected:
    AchievementBase() = default;

  private:
    void SetFlag(const char* name, bool value);
    bool Flag(const char* name) const;

    platform::Signal<> onClaimReward;
    platform::Signal<> onClaimRewardCompleted;
    platform::Signal<> onPendingClaim;
};

}  // namespace game
