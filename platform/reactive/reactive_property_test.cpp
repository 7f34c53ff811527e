/*
 * Checks reactive properties, the collection that ends subscriptions together, and the per-frame
 * observation of a value. The fixture's property starts at 1 and its recorder appends what it
 * hears to one list, so the expected lists show both the order and the number of notifications.
 * The observation tests drive frames with Step and read the service's count to see that ended
 * entries are removed.
 */
#include "platform/reactive/reactive_property.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/objects.h"
#include "platform/reactive/composite_disposable.h"
#include "platform/reactive/value_observers.h"
#include "platform/testing/test_world.h"

namespace platform {
namespace {

class ReactiveTest : public testing::WorldTest {
  protected:
    ReactiveProperty<int> value{1};
    std::vector<int> seen;
    // Callbacks made here share one list, so two subscriptions add two entries for a single
    // change.
    std::function<void(const int&)> Record() {
        return [this](const int& v) { seen.push_back(v); };
    }
};

TEST_F(ReactiveTest, SettingNotifiesOnlyRealChangesUnlessForced) {
    struct Case {
        const char* name;
        int newValue;
        bool force;
        bool notified;
    };
    const Case cases[] = {
        {"a new value", 2, false, true},
        {"an equal value", 1, false, false},
        {"an equal value, forced", 1, true, true},
        {"a new value, forced", 3, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh property for each row, so that 1 is the equal value in all of them.
        ReactiveProperty<int> p{1};
        std::vector<int> got;
        auto s = p.SubscribeToChanges([&got](const int& v) { got.push_back(v); });
        if (c.force)
            p.SetValueAndForceNotify(c.newValue);
        else
            p.SetValue(c.newValue);
        EXPECT_EQ(p.Value(), c.newValue);
        EXPECT_EQ(got.size(), c.notified ? 1u : 0u);
    }
}

TEST_F(ReactiveTest, SubscribeWithOrWithoutTheCurrentValueFirst) {
    const IReadOnlyReactiveProperty<int>& view = value;
    auto withCurrent = view.Subscribe(Record());
    // The current value arrives before Subscribe returns, with no change needed.
    EXPECT_EQ(seen, (std::vector<int>{1}));
    std::vector<int> changesOnly;
    auto changes = view.SubscribeToChanges([&](const int& v) { changesOnly.push_back(v); });
    value.SetValue(5);
    EXPECT_EQ(seen, (std::vector<int>{1, 5}));
    EXPECT_EQ(changesOnly, (std::vector<int>{5}));
}

TEST_F(ReactiveTest, DisconnectingEndsTheSubscriptionEvenAfterThePropertyIsGone) {
    auto s = value.SubscribeToChanges(Record());
    EXPECT_TRUE(value.HasObservers());
    s.Disconnect();
    EXPECT_FALSE(value.HasObservers());
    value.SetValue(9);
    EXPECT_TRUE(seen.empty());
    { auto dropped = value.SubscribeToChanges(Record()); }
    EXPECT_FALSE(value.HasObservers()) << "a dropped connection ends its subscription";
    Connection late;
    {
        ReactiveProperty<std::string> shortLived{"x"};
        late = shortLived.SubscribeToChanges([](const std::string&) {});
    }
    // The handle outlives the property here, so it must report the end by itself.
    EXPECT_FALSE(late.IsConnected());
    late.Disconnect();  // the property is gone: nothing to do, nothing breaks
}

TEST_F(ReactiveTest, ACompositeDisposableEndsEverythingItHolds) {
    CompositeDisposable bag;
    bag.Add(value.SubscribeToChanges(Record()));
    bag.Add(value.SubscribeToChanges(Record()));
    value.SetValue(2);
    EXPECT_EQ(seen.size(), 2u);
    bag.Dispose();
    value.SetValue(3);
    EXPECT_EQ(seen.size(), 2u);
    bag.Add(value.SubscribeToChanges(Record()));  // added after: disposed at once
    value.SetValue(4);
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_FALSE(value.HasObservers());
}

TEST_F(ReactiveTest, EveryValueChangedReactsAtStartAndOnChangeUntilTheOwnerIsDestroyed) {
    auto* owner = GameObject::Create("owner");
    int source = 10;
    auto s = ValueObservers::EveryValueChanged<int>(
        owner, [&source] { return source; }, Record());
    EXPECT_EQ(seen, (std::vector<int>{10}));
    Step();
    source = 11;
    Step();
    // A second frame with the source still at 11: the expected list holds 11 once, so an unchanged
    // value is not repeated.
    Step();
    source = 12;
    Step();
    EXPECT_EQ(seen, (std::vector<int>{10, 11, 12}));
    Destroy(owner);
    Step();
    // Changed only after the owner is gone, so a 13 in the list would mean the observation had
    // outlived it.
    source = 13;
    Step();
    EXPECT_EQ(seen, (std::vector<int>{10, 11, 12}));
    EXPECT_EQ(World::Current().Service<ValueObservers>().Count(), 0u);
}

TEST_F(ReactiveTest, EveryValueChangedEndsWhenDisconnectedOrWhenTheReadFails) {
    auto* owner = GameObject::Create("owner");
    int source = 0;
    auto s = ValueObservers::EveryValueChanged<int>(
        owner, [&source] { return source; }, Record());
    s.Disconnect();
    source = 1;
    Step();
    // The 0 comes from the immediate first callback; the change to 1 follows the disconnect and is
    // not heard.
    EXPECT_EQ(seen, (std::vector<int>{0}));

    bool fail = false;
    auto broken = ValueObservers::EveryValueChanged<int>(
        owner, [&fail]() -> int { return fail ? throw std::runtime_error("gone") : 5; }, Record());
    // The first read happens inside EveryValueChanged, outside the service's try block. Failing
    // only from here on puts the throw into the frame's poll, where it is logged and ends the
    // entry.
    fail = true;
    Step();
    EXPECT_TRUE(tw.LogContains("gone", LogLevel::Error));
    EXPECT_EQ(World::Current().Service<ValueObservers>().Count(), 0u);
    EXPECT_FALSE(broken.IsConnected());
}

TEST_F(ReactiveTest, EveryValueChangedEndsWhenItsConnectionIsDroppedOrReplaced) {
    auto* owner = GameObject::Create("owner");
    int source = 0;
    {
        Connection watch = ValueObservers::EveryValueChanged<int>(
            owner, [&source] { return source; }, Record());
        EXPECT_TRUE(watch.IsConnected());
    }
    source = 1;
    Step();
    EXPECT_EQ(seen, (std::vector<int>{0}));
    EXPECT_EQ(World::Current().Service<ValueObservers>().Count(), 0u);

    Connection watch = ValueObservers::EveryValueChanged<int>(
        owner, [&source] { return source * 10; }, Record());
    // The new watch is created before the assignment drops the old one, so both first callbacks
    // run while source is 1 and record 10 and 100. At source 2 the kept watch adds 200, and no 20
    // appears.
    watch = ValueObservers::EveryValueChanged<int>(
        owner, [&source] { return source * 100; }, Record());
    source = 2;
    Step();
    EXPECT_EQ(seen, (std::vector<int>{0, 10, 100, 200})) << "only the watch kept hears the change";

    Destroy(owner);
    Step();
    EXPECT_FALSE(watch.IsConnected()) << "a watch outliving its owner reads ended";
    watch.Disconnect();
}

}  // namespace
}  // namespace platform
