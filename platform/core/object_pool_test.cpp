#include "platform/core/object_pool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/objects.h"
#include "platform/core/poolable.h"
#include "platform/testing/test_world.h"

namespace platform {
namespace {

std::vector<std::string>* gTrace = nullptr;

// Records the pool hooks and the life-cycle hooks around them, in order.
class PooledPiece : public Component, public IPoolable {
  public:
    void OnSpawn() override { Note("spawn"); }
    void OnDespawn() override { Note("despawn"); }
    int awakeCount = 0;

  protected:
    void Awake() override { ++awakeCount; }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }

  private:
    void Note(const char* what) {
        if (gTrace)
            gTrace->push_back(std::string(what) + (gameObject()->activeInHierarchy() ? "+" : "-"));
    }
};

class ObjectPoolTest : public testing::WorldTest {
  protected:
    // The world outlives the fixture's members: stop recording before they go.
    void SetUp() override { gTrace = &trace; }
    void TearDown() override { gTrace = nullptr; }
    Template piece{"Piece", [this] {
                       ++built;
                       auto* go = GameObject::Create("piece");
                       go->AddComponent<PooledPiece>();
                       return go;
                   }};
    ObjectPool& pool() { return ObjectPool::Current(); }
    int built = 0;
    std::vector<std::string> trace;
};

TEST_F(ObjectPoolTest, DespawnedInstanceIsReusedWithHooksAroundActivation) {
    auto* parent = GameObject::Create("parent");
    GameObject* a = pool().Spawn(piece, parent->transform());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->transform()->parent(), parent->transform());
    EXPECT_TRUE(a->activeInHierarchy());
    pool().Despawn(a);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_NE(a->transform()->parent(), parent->transform());

    GameObject* b = pool().Spawn(piece, parent->transform());
    EXPECT_EQ(b, a);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(b->GetComponent<PooledPiece>()->awakeCount, 1);
    // The spawn hook sees the object active, the despawn hook sees it still active.
    std::vector<std::string> expected = {"enable+",  "spawn+",  "despawn+",
                                         "disable-", "enable+", "spawn+"};
    EXPECT_EQ(trace, expected);
}

TEST_F(ObjectPoolTest, GrowsOnDemandAndDespawnAllReturnsEverything) {
    std::vector<GameObject*> out;
    for (int i = 0; i < 3; ++i)
        out.push_back(pool().Spawn(piece));
    EXPECT_EQ(built, 3);
    EXPECT_EQ(pool().SpawnedCount("Piece"), 3u);
    EXPECT_NE(out[0], out[1]);

    pool().DespawnAll();
    EXPECT_EQ(pool().SpawnedCount(), 0u);
    EXPECT_EQ(pool().FreeCount("Piece"), 3u);
    for (auto* go : out)
        EXPECT_FALSE(go->activeSelf());

    for (int i = 0; i < 4; ++i)
        pool().Spawn(piece);
    EXPECT_EQ(built, 4);  // three reused, one more made
}

TEST_F(ObjectPoolTest, FreeInstancesSurviveASceneLoadAndSpawnIntoTheNewScene) {
    world().Scenes().SetBuildList({{"Game", "Scenes/Game", [] { GameObject::Create("game"); }}});
    world().Scenes().LoadScene("Game");
    Step();
    Ref<GameObject> a(pool().Spawn(piece));
    pool().DespawnAll();
    world().Scenes().LoadScene("Game");
    Step();
    ASSERT_TRUE(a);
    GameObject* again = pool().Spawn(piece);
    EXPECT_EQ(again, a.Get());
    EXPECT_EQ(again->scene().name, "Game");
    EXPECT_EQ(again->transform()->parent(), nullptr);
}

TEST_F(ObjectPoolTest, MisuseIsHandledWithoutLosingTrack) {
    // A second despawn is ignored.
    GameObject* a = pool().Spawn(piece);
    pool().Despawn(a);
    pool().Despawn(a);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "despawn+"), 1);

    // An object the pool never handed out is destroyed, with a warning.
    Ref<GameObject> stranger(GameObject::Create("stranger"));
    pool().Despawn(stranger.Get());
    Step();
    EXPECT_FALSE(stranger);
    EXPECT_TRUE(tw.LogContains("stranger", LogLevel::Warning));

    // An instance destroyed by its scene is forgotten, not handed out again.
    GameObject* b = pool().Spawn(piece);
    Destroy(b);
    Step();
    GameObject* c = pool().Spawn(piece);
    EXPECT_TRUE(c->IsAlive());
    EXPECT_EQ(pool().SpawnedCount("Piece"), 1u);

    // Unnamed templates cannot be told apart.
    EXPECT_EQ(pool().Spawn(Template{"", piece.build}), nullptr);
    EXPECT_TRUE(tw.LogContains("without a name", LogLevel::Error));
}

TEST_F(ObjectPoolTest, PrewarmBuildsAsleepUntilFirstSpawn) {
    pool().Prewarm(piece, 2);
    EXPECT_EQ(built, 2);
    EXPECT_EQ(pool().FreeCount("Piece"), 2u);
    EXPECT_TRUE(trace.empty());  // not woken yet
    GameObject* a = pool().Spawn(piece);
    EXPECT_EQ(a->GetComponent<PooledPiece>()->awakeCount, 1);
    pool().Prewarm(piece, 2);  // one free, one more made
    EXPECT_EQ(built, 3);
}

}  // namespace
}  // namespace platform
