/*
 * Checks which enter and exit events the trigger pass raises, and when. Each object made here
 * carries a radius 1 circle and a component that writes what it hears into the running test's
 * list. A test moves, disables or destroys objects, steps the world and compares the list,
 * clearing it between phases so that only new events count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/objects.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/physics2d/circle_collider2d.h"
#include "platform/physics2d/physics2d.h"
#include "platform/physics2d/trigger_listener2d.h"
#include "platform/testing/test_world.h"

namespace platform {
namespace {

// Set for the length of one test, so components can reach the fixture's list without holding a
// pointer to the fixture.
std::vector<std::string>* gEvents = nullptr;

// Notes every contact it hears about as "<own object> enter|exit <other object>".
class ContactLog : public Component, public ITriggerListener2D {
  public:
    bool destroySelfOnEnter = false;
    void OnTriggerEnter2D(Collider2D* other) override {
        Note("enter", other);
        // Destroys the object from inside the callback, while the pass is still reporting
        // contacts.
        if (destroySelfOnEnter)
            Destroy(gameObject());
    }
    void OnTriggerExit2D(Collider2D* other) override { Note("exit", other); }

  private:
    void Note(const char* what, Collider2D* other) {
        if (gEvents)
            gEvents->push_back(name() + " " + what + " " + other->name());
    }
};

// Moves its object in LateUpdate, after tweens: the pass must still see the new place.
class LateMover : public Component {
  public:
    Vector3 target;
    bool armed = false;

  protected:
    void LateUpdate() override {
        if (armed)
            transform()->SetPosition(target);
        // Makes the move happen once, so later frames leave the object where the test puts it.
        armed = false;
    }
};

class TriggerTest : public testing::WorldTest {
  protected:
    void SetUp() override { gEvents = &events; }
    void TearDown() override { gEvents = nullptr; }

    GameObject* Make(const char* name, Vector2 at, bool trigger) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* c = go->AddComponent<CircleCollider2D>();
        // Two of these circles touch while their centres are at most 2 apart.
        c->SetRadius(1);
        c->SetIsTrigger(trigger);
        go->AddComponent<ContactLog>();
        return go;
    }
    std::vector<std::string> events;
};

TEST_F(TriggerTest, BeginAndEndAreEachRaisedOnceOnBothObjects) {
    auto* gem = Make("gem", {10, 0}, true);
    auto* player = Make("player", {0, 0}, false);
    Step(2);
    EXPECT_TRUE(events.empty());

    // The centres are now 0.5 apart, against 10 before.
    player->transform()->SetPosition({9.5f, 0});
    Step(3);  // the contact lasts three frames but begins once
    // The comparison fixes the order as well: the gem, created first, is told first.
    EXPECT_EQ(events, (std::vector<std::string>{"gem enter player", "player enter gem"}));

    events.clear();
    player->transform()->SetPosition({0, 0});
    Step(3);
    EXPECT_EQ(events, (std::vector<std::string>{"gem exit player", "player exit gem"}));
    (void)gem;
}

TEST_F(TriggerTest, ContactsNeedATriggerAndSkipTheSameObject) {
    // a and b overlap, being 0.5 apart, but neither is a trigger. The two triggers on the third
    // object overlap only each other.
    Make("a", {0, 0}, false);
    Make("b", {0.5f, 0}, false);
    auto* both = Make("both", {20, 0}, true);
    both->AddComponent<BoxCollider2D>()->SetIsTrigger(true);  // a second trigger on the object
    Step();
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Physics2D::Current().ContactCount(), 0u);
}

TEST_F(TriggerTest, PlacementInLateUpdateIsSeenTheSameFrame) {
    Make("gem", {10, 0}, true);
    auto* player = Make("player", {0, 0}, false);
    auto* mover = player->AddComponent<LateMover>();
    Step();
    mover->target = {10, 0, 0};
    mover->armed = true;
    Step();
    // One event for each side. A pass running before LateUpdate would still see the player 10 away
    // and raise none.
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(TriggerTest, DisablingEndsTheContactAndEnablingBeginsItAgain) {
    auto* gem = Make("gem", {0, 0}, true);
    Make("player", {0, 0}, false);
    Step();
    // Drops the enter events of the first step, as the circles start in the same place.
    events.clear();
    gem->GetComponent<Collider2D>()->SetEnabled(false);
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"gem exit player", "player exit gem"}));
    events.clear();
    gem->GetComponent<Collider2D>()->SetEnabled(true);
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"gem enter player", "player enter gem"}));
}

TEST_F(TriggerTest, AListenerThatDestroysItsObjectEndsQuietly) {
    // A pick-up that removes itself when touched, next to one that stays.
    auto* picked = Make("picked", {0, 0}, true);
    picked->GetComponent<ContactLog>()->destroySelfOnEnter = true;
    // It lies 0.5 from the other two, so all three circles overlap.
    Make("stays", {0, 0.5f}, true);
    Make("player", {0, 0}, false);
    Step();
    auto heard = [&](const char* e) {
        return std::find(events.begin(), events.end(), e) != events.end();
    };
    EXPECT_TRUE(heard("picked enter player"));
    // The other side of the same contact is still told in that pass.
    EXPECT_TRUE(heard("player enter picked"));
    EXPECT_TRUE(heard("stays enter player"));
    events.clear();
    Step(2);
    EXPECT_TRUE(events.empty());  // no exit for a collider that no longer exists
    // The contact left open is the one between "stays" and "player".
    EXPECT_EQ(Physics2D::Current().ContactCount(), 1u);
}

}  // namespace
}  // namespace platform
