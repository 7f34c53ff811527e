/*
 * Drives the checker with a fake ad provider and reads the active flags of one object from each
 * set. The same steps run from both starting states, so each flag is seen going on and off.
 */
#include "game/menus/common/rewarded_availability_checker.h"

#include <gtest/gtest.h>

#include "game/testing/fake_framework_gateway.h"
#include "platform/core/game_object.h"
#include "platform/core/objects.h"
#include "platform/testing/test_world.h"

namespace game {
namespace {

class RewardedAvailabilityTest : public platform::testing::WorldTest {
  protected:
    void Build(bool ready) {
        gateway->ad->rewardedReady = ready;
        world().BeginConstruction();
        platform::GameObject* go = platform::GameObject::Create("Offer");
        on = platform::GameObject::Create("Video", go->transform());
        off = platform::GameObject::Create("NoVideo", go->transform());
        checker = go->AddComponent<RewardedAvailabilityChecker>();
        // The gateway and both lists are set before construction ends, so the checker's first
        // enable already finds them.
        checker->Gateway = gateway;
        checker->onRewardedObjects = {on};
        checker->offRewardedObjects = {off};
        world().EndConstruction();
    }
    std::shared_ptr<testing::FakeFrameworkGateway> gateway =
        std::make_shared<testing::FakeFrameworkGateway>();
    RewardedAvailabilityChecker* checker = nullptr;
    platform::GameObject* on = nullptr;
    platform::GameObject* off = nullptr;
};

TEST_F(RewardedAvailabilityTest, TheObjectsFollowTheVideoWhileEnabled) {
    for (bool ready : {true, false}) {
        Build(ready);
        EXPECT_EQ(on->activeSelf(), ready);
        EXPECT_EQ(off->activeSelf(), !ready);
        // Raises the opposite of the starting state, so a checker that ignored the event would
        // fail.
        gateway->ad->RaiseRewardedAvailability(!ready);
        EXPECT_EQ(on->activeSelf(), !ready) << "a change is followed at once";
        checker->SetEnabled(false);
        EXPECT_FALSE(gateway->ad->HasAvailabilityListeners()) << "no listening while off";
        // Back to the starting value: the flags must now stay at the previous one, as the checker
        // is disabled.
        gateway->ad->RaiseRewardedAvailability(ready);
        EXPECT_EQ(on->activeSelf(), !ready);
        // Removes this pass's objects, and steps the world, before the next pass builds its own.
        platform::Destroy(checker->gameObject());
        Step();
    }
}

}  // namespace
}  // namespace game
