/*
 * Checks the skin on the shield button from end to end: a fake skin source is registered first,
 * the home screen is rebuilt so the handler's Start finds it, and a later selection must reach the
 * image with no step in between.
 */
#include "game/menus/home/play_with_shield_button_handler.h"

#include <gtest/gtest.h>

#include "game/menus/common/menus_test_fixture.h"
#include "game/menus/home/home_menu.h"
#include "game/testing/fake_skin_source.h"
#include "platform/core/objects.h"

namespace game {
namespace {

class PlayWithShieldLookTest : public testing::MenusTest {};

TEST_F(PlayWithShieldLookTest, TheButtonWearsTheSelectedSkinAndFollowsANewOne) {
    auto* skins = platform::GameObject::Create("Skins")->AddComponent<testing::FakeSkinSource>();
    skins->look = testing::StarLook();
    // The fixture's own home screen started before the fake existed, so it is replaced.
    for (HomeMenu* home : platform::FindObjectsOfType<HomeMenu>(true))
        platform::Destroy(home->gameObject());
    Step();
    BuildGameScene();
    auto* look = platform::FindObjectOfType<PlayWithShieldButtonHandler>(true);
    ASSERT_TRUE(look);
    EXPECT_EQ(look->playerImage->Shown(), testing::StarLook());
    skins->Select(testing::RingLook());
    EXPECT_EQ(look->playerImage->Shown(), testing::RingLook());
    platform::Destroy(look->gameObject());
    Step();
    skins->Select(testing::StarLook());  // the watch ended with the button: nothing to reach
    Step();
}

}  // namespace
}  // namespace game
