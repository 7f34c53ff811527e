/*
 * Checks the order of hook and callback over two spawn and despawn cycles of one pooled component.
 * Hooks and callbacks append to a trace through a file-level pointer that the fixture sets for the
 * length of a test, and the whole trace is compared at the end.
 */
#include "game/foundation/util/base_pool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/object_pool.h"
#include "platform/testing/test_world.h"

namespace game {
namespace {

std::vector<std::string>* gTrace = nullptr;
void Note(const std::string& what) {
    if (gTrace)
        gTrace->push_back(what);
}

class Coin : public BasePool {
  protected:
    void OnSpawned() override { Note("spawned"); }
    void OnDespawned() override { Note("despawned"); }
};

class BasePoolTest : public platform::testing::WorldTest {
  protected:
    void SetUp() override { gTrace = &trace; }
    void TearDown() override { gTrace = nullptr; }
    platform::Template coin{"Coin", [] {
                                auto* go = platform::GameObject::Create("coin");
                                go->AddComponent<Coin>();
                                return go;
                            }};
    std::vector<std::string> trace;
};

TEST_F(BasePoolTest, HookRunsBeforeTheCallbackOnSpawnAndAfterItOnDespawn) {
    auto& pool = platform::ObjectPool::Current();
    Coin* c = pool.Spawn<Coin>(coin);
    ASSERT_NE(c, nullptr);
    // The callbacks are set after the first spawn, which therefore leaves only the hook's entry in
    // the trace.
    c->OnSpawnEvent = [] { Note("spawn callback"); };
    c->OnDespawnEvent = [] { Note("despawn callback"); };
    pool.Despawn(c->gameObject());
    Coin* again = pool.Spawn<Coin>(coin);
    // The pool hands back the same instance, so the callbacks set on it above are still in place.
    EXPECT_EQ(again, c);
    again->OnDespawnEvent = nullptr;  // without a callback the hook still runs
    pool.Despawn(again->gameObject());
    const std::vector<std::string> expected = {"spawned", "despawn callback", "despawned",
                                               "spawned", "spawn callback",   "despawned"};
    EXPECT_EQ(trace, expected);
}

}  // namespace
}  // namespace game
