// Whole runs played in-process with the real frame loop: a player that taps only while
// its disc touches something reaches the target, hits the finish, sweeps the gems and
// wins; one that taps into empty space fails.
#include <gtest/gtest.h>

#include <array>

#include "game/gameplay/run/i_run_wallet.h"
#include "game/gameplay/targets/i_clickable.h"
#include "game/testing/run_fixture.h"
#include "platform/physics2d/collider2d.h"

namespace game {
namespace {

using testing::RunFixture;
using testing::Standard;

class WholeRunTest : public RunFixture {
  protected:
    void BuildLevel() {
        Configs().secondChanceThreshold = 1000;
        UseLevel({BatchData{{Standard(90, 4)}}, BatchData{{Standard(250, 3), Standard(20, 2)}},
                  BatchData{{Standard(160, 3)}}},
                 15);
        Build();
        watches.push_back(
            handler->OnLevelComplete().Connect([this](int, ILevelHandler<LevelBase>*, bool isFail) {
                ++completions;
                failed = isFail;
            }));
        watches.push_back(bus->Subscribe<LevelUpEndedSignal>([this] { ++levelUps; }));
        RunWallet::Current().SetBalance(IRunWallet::kGems, 0);
        Play();
    }

    // Read from the world, as a player's eye would: is anything clickable under the disc?
    bool Touching() const {
        std::array<platform::Collider2D*, 10> contacts{};
        int n = player->PlayerCollider()->OverlapCollider(contacts);
        for (int i = 0; i < n; ++i)
            if (contacts[static_cast<std::size_t>(i)]->GetComponentInParent<IClickable>())
                return true;
        return false;
    }

    int completions = 0, levelUps = 0;
    bool failed = false;
    std::vector<platform::Connection> watches;
};

TEST_F(WholeRunTest, TappingOnlyOnTargetsReachesTheFinishSweepsTheGemsAndWins) {
    BuildLevel();
    int taps = 0;
    for (int frame = 0; frame < 60 * 40 && completions == 0; ++frame) {
        if (!handler->HasFiredTargetHit() || !targets->ActiveTargets().empty()) {
            if (player->IsTouchInputBound() && Touching()) {
                Tap();

                ++taps;
                continue;
            }
        }
        Step();
    }
    EXPECT_EQ(handler->CurrentScore(), 15);
    EXPECT_TRUE(handler->HasFiredTargetHit());
    EXPECT_EQ(levelUps, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(failed);
    EXPECT_EQ(RunWallet::Current().Balance(IRunWallet::kGems), 11) << "the sweep took every gem";
    EXPECT_EQ(data->AttemptCount(), 0);
    EXPECT_EQ(data->TotalScore(), 15);
    EXPECT_GT(taps, 3);
}

TEST_F(WholeRunTest, TappingIntoEmptySpaceFails) {
    BuildLevel();
    for (int frame = 0; frame < 60 * 10 && completions == 0; ++frame) {
        if (frame > 60 && player->IsAlive() && !Touching()) {
            Tap();
            continue;
        }
        Step();
    }
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(failed);
    EXPECT_EQ(handler->CurrentScore(), 0);
    EXPECT_EQ(data->AttemptCount(), 1);
    EXPECT_EQ(player->Speed(), 0) << "the arm stops";
}

}  // namespace
}  // namespace game
