// The payment icon of rewarded offers.
#include "game/menus/common/rewarded_skip_it_handler.h"

#include <gtest/gtest.h>

#include "game/menus/common/menus_test_fixture.h"
#include "game/meta/rewarded/rewarded_service.h"
#include "platform/render/sprite.h"

namespace game {
namespace {

class RewardedSkipItTest : public testing::MenusTest {};

TEST_F(RewardedSkipItTest, TheIconFollowsTheTicketsWithinOneFrame) {
    platform::Ref<RewardedService> rewarded = Kesto::GetService<RewardedService>();
    rewarded->AppendTicket(1);
    platform::GameObject* go = platform::GameObject::Create("Icon");
    auto* handler = go->AddComponent<RewardedSkipItHandler>();
    // The image must be set before the first Step, because Update records the ticket state even
    // without an image and then waits for a change.
    handler->refImage = go->AddComponent<platform::Image>();
    Step();
    ASSERT_NE(handler->refImage->sprite(), nullptr);
    EXPECT_EQ(handler->refImage->sprite()->name(), handler->skipIt);
    // Spending the ticket sets nothing on the icon directly. The next Step's Update sees HasTicket
    // differ from hadTicket and swaps the sprite.
    ASSERT_TRUE(rewarded->TrySpendTicket());
    Step();
    ASSERT_NE(handler->refImage->sprite(), nullptr);
    EXPECT_EQ(handler->refImage->sprite()->name(), handler->rewarded) << "the last ticket spent";
}

}  // namespace
}  // namespace game
