/*
 * Counts the layout passes each element receives over two calls, with one element on an inactive
 * object and one object that has nothing to reposition.
 */
#include "game/foundation/util/fastlane_repositioner.h"

#include <gtest/gtest.h>

#include "game/foundation/util/i_repositionable.h"
#include "platform/core/game_object.h"
#include "platform/testing/test_world.h"

namespace game {
namespace {

class FastlaneRepositionerTest : public platform::testing::WorldTest {};

class Hint : public platform::Component, public IRepositionable {
  public:
    int count = 0;
    void Reposition() override { ++count; }
};

TEST_F(FastlaneRepositionerTest, RepositionReachesEveryActiveRepositionable) {
    auto* a = platform::GameObject::Create("a")->AddComponent<Hint>();
    auto* b = platform::GameObject::Create("b")->AddComponent<Hint>();
    auto* hidden = platform::GameObject::Create("hidden")->AddComponent<Hint>();
    hidden->gameObject()->SetActive(false);
    platform::GameObject::Create("plain");
    FastlaneRepositioner::RepositionForSS();
    FastlaneRepositioner::RepositionForSS();
    // Two calls give two passes: nothing is remembered from one call to the next.
    EXPECT_EQ(a->count, 2);
    EXPECT_EQ(b->count, 2);
    // The search leaves out inactive objects, so neither call gets here.
    EXPECT_EQ(hidden->count, 0);
}

}  // namespace
}  // namespace game
