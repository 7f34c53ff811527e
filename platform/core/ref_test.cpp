/*
 * Checks that a Ref reads empty once its target is gone, however it was destroyed, even when a new
 * object takes over the slot. The tests create objects in the fixture's world, end them, and call
 * Step to let deferred destruction take effect.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/objects.h"
#include "platform/core/transform.h"
#include "platform/testing/test_world.h"

namespace platform {
namespace {

// Not derived from Object, so Ref<IScored> has to find the object by dynamic_cast instead of
// static_cast.
class IScored {
  public:
    virtual ~IScored() = default;
    virtual int Score() const = 0;
};

class Scored : public Component, public IScored {
  public:
    int Score() const override { return 7; }
};

class RefTest : public testing::WorldTest {};

struct EndCase {
    std::string name;
    // Ends the object (or what holds it) and says whether the handle reads empty at once.
    std::function<void(GameObject* target, GameObject* parent)> end;
    // False for a deferred Destroy: the handle still reads the target until the frame is over.
    bool emptyBeforeTheFrameEnds;
};

class RefEndTest : public RefTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(RefEndTest, AHandleToADestroyedObjectReadsEmpty) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* target = GameObject::Create("target", parent->transform());
    Scored* component = target->AddComponent<Scored>();
    Ref<GameObject> ref = target;
    Ref<Scored> componentRef = component;
    GetParam().end(target, parent);
    EXPECT_EQ(ref.Get() == nullptr, GetParam().emptyBeforeTheFrameEnds);
    Step();
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_FALSE(ref);
    EXPECT_EQ(componentRef, nullptr) << "components go with their object";
    Ref<GameObject> copy = ref;
    EXPECT_EQ(copy.Get(), nullptr);
}

// The last case destroys only the parent, so the target must go with it. The case name becomes
// part of the test name, so it must be unique and use only characters googletest accepts there.
INSTANTIATE_TEST_SUITE_P(
    Ends, RefEndTest,
    ::testing::Values(
        EndCase{"Destroy", [](GameObject* t, GameObject*) { Destroy(t); }, false},
        EndCase{"DestroyImmediate", [](GameObject* t, GameObject*) { DestroyImmediate(t); }, true},
        EndCase{"ParentDestroyed", [](GameObject*, GameObject* p) { Destroy(p); }, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(RefTest, AHandleCanNameAnInterfaceAComponentImplements) {
    Scored* component = GameObject::Create("scored")->AddComponent<Scored>();
    Ref<IScored> ref = static_cast<IScored*>(component);
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref->Score(), 7);
    // The handle carries the id of the whole component, though it was made from an interface
    // pointer.
    EXPECT_EQ(ref.Id(), component->Id());
    EXPECT_EQ(Ref<Scored>(component).As<IScored>().Get(), ref.Get());
    DestroyImmediate(component);
    EXPECT_EQ(ref.Get(), nullptr);
}

TEST_F(RefTest, AnInterfaceOfSomethingOutsideTheSceneGivesAnEmptyHandle) {
    // With no Object behind it, the cast in the Ref constructor gives null and the id stays {0,
    // 0}.
    struct Loose : IScored {
        int Score() const override { return 1; }
    } loose;
    EXPECT_FALSE(Ref<IScored>(&loose));
}

TEST_F(RefTest, ASlotReusedByANewObjectDoesNotMatchTheOldHandle) {
    GameObject* first = GameObject::Create("first");
    Ref<GameObject> old = first;
    ObjectId oldId = first->Id();
    DestroyImmediate(first);
    Step();  // freed in the end-of-frame sweep; the slot is free again
    GameObject* second = GameObject::Create("second");
    // Freed slots are taken last in, first out, so the next object gets this one. If it did not,
    // the checks below would prove nothing about reuse.
    ASSERT_EQ(second->Id().index, oldId.index) << "the freed slot is taken again";
    // A slot's first object holds generation 1; its death moves the slot to 2, which the next
    // object receives.
    EXPECT_NE(second->Id().generation, oldId.generation);
    EXPECT_EQ(old.Get(), nullptr);
    EXPECT_FALSE(old == second);
    EXPECT_TRUE(Ref<GameObject>(second));
}

using RefDeathTest = RefTest;

TEST_F(RefDeathTest, DereferencingAnEmptyHandleStopsWithAClearMessage) {
    // This style runs the test program afresh for each death check instead of only forking it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Ref<Scored> ref = GameObject::Create("scored")->AddComponent<Scored>();
    DestroyImmediate(ref.Get());
    // The statement runs in a child process, whose stderr is matched against the pattern. The
    // wildcard covers whatever typeid puts before the class name.
    EXPECT_DEATH((void)ref->Score(), "Dereferenced an empty Ref<.*Scored");
    // A handle that was never set must stop the program the same way as one whose target died.
    Ref<IScored> never;
    EXPECT_DEATH((void)(*never).Score(), "Dereferenced an empty Ref<.*IScored");
}

}  // namespace
}  // namespace platform
