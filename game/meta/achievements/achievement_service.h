// Follows the player-data counters with one reactive counter per achievement kind, sets
// each achievement's progress from its counter and tells whether any reward waits to be
// claimed (the meta button's dot). Uses the first achievement set of the settings;
// achievements that name no wallet are left out at start, with an error.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "game/foundation/player/i_player_data_observer.h"
#include "game/foundation/services/base_service.h"
#include "game/meta/achievements/achievement.h"
#include "game/meta/achievements/achievement_set.h"
#include "platform/core/connection.h"
#include "platform/reactive/reactive_property.h"

namespace game {

class DataService;

class AchievementService final : public BaseService<AchievementService>,
                                 public IPlayerDataObserver {
  public:
    void Initialize() override;
    void DeInitialize() override;
    void StartObserving() override { Init(); }

    // True while some achievement's reward waits to be claimed.
    const platform::IReadOnlyReactiveProperty<bool>& HasPendingClaim() const {
        return hasPendingClaim;
    }
    void CheckHasPendingClaim();
    bool IsAnyPendingClaim() const;

    // The display order: pending claims, then open ones, then claimed ones, each group
    // in authored order.
    std::vector<std::shared_ptr<AchievementBase>> CombineAchievements() const;
    // The achievements of kind T (an Achievement<K>), in authored order.
    template <class T>
    std::vector<std::shared_ptr<AchievementBase>> GetAchievementsByType() const {
        return byKind[static_cast<std::size_t>(T{}.Kind())];
    }
    const std::vector<std::shared_ptr<AchievementBase>>& GetAchievementsOfKind(
        AchievementKind kind) const {
        return byKind[static_cast<std::size_t>(kind)];
    }
    // The set in use (the checked copy of the settings' first set); never null.
    const std::shared_ptr<game::AchievementSet>& AchievementSet() const { return _achievementSet; }

    // The reactive counter of a kind.
    const platform::IReadOnlyReactiveProperty<int>& Counter(AchievementKind kind) const {
        return counters[static_cast<std::size_t>(kind)];
    }
    // The player-data counter a kind follows.
    static int ReadCounter(const DataService& data, AchievementKind kind);

  protected:
    void OnDisable() override;

  private:
    void CopyCounters();
    void CheckKind(AchievementKind kind, int count);
    void EndSubscriptions();

    std::shared_ptr<game::AchievementSet> _achievementSet =
        std::make_shared<game::AchievementSet>();
    platform::Ref<DataService> _dataService;
    platform::ReactiveProperty<bool> hasPendingClaim{false};
    std::array<platform::ReactiveProperty<int>, kAchievementKindCount> counters;
    std::array<std::vector<std::shared_ptr<AchievementBase>>, kAchievementKindCount> byKind;
    std::vector<platform::Connection> counterSubscriptions;
    platform::Connection dataToken;
    bool listening = false;
};

}  // namespace game
