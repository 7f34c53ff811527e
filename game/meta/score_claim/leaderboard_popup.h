// A simulated leaderboard: made-up rivals with flags around the player's row, and the
// player climbing past a random number of them. The player's rank base is kept in the
// preferences from one opening to the next; the popup closes itself after the climb.
#pragma once

#include <vector>

#include "game/ui/popups/base_popup.h"
#include "platform/async/routine.h"
#include "platform/async/task.h"
#include "platform/core/object.h"

namespace game {

class LeaderboardElementHandler;

class LeaderboardPopup final : public BasePopup {
  public:
    static constexpr const char* kRankKey = "rankKey";
    static constexpr const char* kInterstitialPlacement =
        "LevelStartInterstitial.AfterLeaderboardPopup";
    // Rival rows above the player's place.
    static constexpr int kRowsAbove = 38;
    static constexpr float kRowHeight = 125;
    static constexpr int kFirstRankMin = 40000;
    static constexpr int kFirstRankMax = 44999;
    static constexpr int kLowRank = 100;

    // --- set by the template ---
    std::vector<platform::Ref<LeaderboardElementHandler>> leaderboardElements;
    platform::Ref<LeaderboardElementHandler> human;

    int Rank() const { return rank; }
    int HumanScore() const { return humanScore; }
    // The player's place before the climb: below the rows above it, or below every row
    // of a short board.
    int HumanPlace() const;
    int Increase() const { return increase; }

  protected:
    void PreAppear() override;
    void PreDisappear() override;

  private:
    void SetLeaderboard();
    int RowsAbove() const;
    static platform::Routine MoveUpRoutine(platform::Ref<LeaderboardPopup> self);
    static platform::Routine Vibrate(platform::Ref<LeaderboardPopup> self, int amount);
    static platform::Task<void> AfterClose(platform::Ref<LeaderboardPopup> self);

    int rank = 0;
    int humanScore = 0;
    int increase = 0;
};

}  // namespace game
