/*
 * Checks how Signal and Connection behave when subscriptions or the signal itself change, above
 * all in the middle of a raise. Handlers append a tag and the raised value to a shared list, so
 * one comparison proves both who was called and in what order. The last two tests bind a
 * connection to a GameObject and follow its destruction.
 */
#include "platform/core/signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/objects.h"
#include "platform/testing/test_world.h"

namespace platform {
namespace {

class SignalTest : public ::testing::Test {
  protected:
    Signal<int> signal;
    std::vector<std::string> calls;

    // The caller must keep the returned Connection, since dropping it ends the subscription at
    // once.
    Connection Record(const std::string& tag) {
        return signal.GetSink().Connect(
            [this, tag](int v) { calls.push_back(tag + std::to_string(v)); });
    }
};

TEST_F(SignalTest, RaisesInConnectionOrderUntilDisconnected) {
    Connection a = Record("a");
    Connection b = Record("b");
    signal.Emit(1);
    a.Disconnect();
    // Disconnecting twice must be harmless and leave b subscribed.
    a.Disconnect();
    EXPECT_FALSE(a.IsConnected());
    EXPECT_TRUE(b.IsConnected());
    signal.Emit(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "b2"}));
    EXPECT_EQ(signal.ConnectionCount(), 1u);
}

TEST_F(SignalTest, AHandlerConnectedDuringARaiseIsFirstCalledByTheNext) {
    Connection added;
    Connection first = signal.GetSink().Connect([&](int v) {
        calls.push_back("first" + std::to_string(v));
        // Without this check the second raise would replace the connection with a new one, which
        // would then miss that raise.
        if (!added.IsConnected())
            added = Record("added");
    });
    signal.Emit(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first1"}));
    EXPECT_TRUE(added.IsConnected());
    signal.Emit(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first1", "first2", "added2"}));
}

// The later handler's subscriber is gone by the time its turn comes: it must not run.
TEST_F(SignalTest, AHandlerDisconnectedDuringARaiseIsNotCalledAgain) {
    // Held by pointer so that the first handler can destroy the Connection in mid-raise, as a
    // dying subscriber would. The second raise resets an already empty pointer, which does
    // nothing.
    auto later = std::make_unique<Connection>();
    Connection first = signal.GetSink().Connect([&](int v) {
        calls.push_back("first" + std::to_string(v));
        later.reset();
    });
    *later = Record("later");
    signal.Emit(1);
    signal.Emit(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first1", "first2"}));
    EXPECT_EQ(signal.ConnectionCount(), 1u);
}

// The added handler is removed while still waiting in the added list, and the running one is only
// marked dead. Its closure must outlive the call, so it is erased when the raise ends.
TEST_F(SignalTest, AHandlerMayDisconnectItselfAndOneAddedInTheSameRaise) {
    Connection self;
    Connection added;
    self = signal.GetSink().Connect([&](int) {
        calls.push_back("self");
        added = Record("added");
        added.Disconnect();
        self.Disconnect();
    });
    signal.Emit(1);
    signal.Emit(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"self"}));
    EXPECT_FALSE(signal.HasConnections());
}

TEST_F(SignalTest, ANestedRaiseSeesOnlyTheHandlersOfTheOuterOne) {
    Connection added;
    Connection reentrant = signal.GetSink().Connect([&](int v) {
        calls.push_back("outer" + std::to_string(v));
        // Only the outer raise recurses. When the inner one ends, the raise count drops from 2 to
        // 1, so the new handler stays queued and gets neither 1 nor 2.
        if (v == 1) {
            added = Record("added");
            signal.Emit(2);
        }
    });
    signal.Emit(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"outer1", "outer2"}));
    calls.clear();
    signal.Emit(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"outer3", "added3"}));
}

// A Connection holds only a weak reference to the signal's state, so it reads disconnected once
// the signal is gone, and disconnecting does nothing.
TEST_F(SignalTest, AConnectionOutlivingItsSignalDisconnectsQuietly) {
    auto owned = std::make_unique<Signal<>>();
    Connection c = owned->GetSink().Connect([] {});
    EXPECT_TRUE(c.IsConnected());
    owned.reset();
    EXPECT_FALSE(c.IsConnected());
    c.Disconnect();
}

TEST_F(SignalTest, ASignalOutlivingItsConnectionStopsCallingIt) {
    {
        Connection scoped = Record("scoped");
        signal.Emit(1);
    }
    signal.Emit(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"scoped1"}));
    EXPECT_FALSE(signal.HasConnections());
}

TEST_F(SignalTest, MovingAConnectionMovesTheSubscription) {
    Connection a = Record("a");
    Connection moved = std::move(a);
    EXPECT_FALSE(a.IsConnected());  // NOLINT: reading a moved-from connection is defined
    signal.Emit(1);
    // Record("b") connects before the assignment drops a's subscription, so the second raise
    // reaches b alone.
    moved = Record("b");  // assigning over a live connection ends the old subscription
    signal.Emit(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b2"}));
}

// Emit holds its own reference to the handler list, so the second handler still runs after the
// first destroys the signal. The list is freed when Emit returns, which is why second then reads
// disconnected.
TEST_F(SignalTest, AHandlerMayDestroyTheSignal) {
    auto owned = std::make_unique<Signal<>>();
    int after = 0;
    Connection first = owned->GetSink().Connect([&] { owned.reset(); });
    Connection second = owned->GetSink().Connect([&] { ++after; });
    owned->Emit();
    EXPECT_EQ(owned, nullptr);
    EXPECT_EQ(after, 1) << "handlers of the raise still run";
    EXPECT_FALSE(second.IsConnected());
}

// Unwinding must lower the raise count and move the queued handler into the main list. If the
// count stayed at 1, the second raise would not reach "added".
TEST_F(SignalTest, AThrowingHandlerLeavesTheSignalUsable) {
    Connection added;
    Connection thrower = signal.GetSink().Connect([&](int v) {
        if (v == 1) {
            added = Record("added");
            throw std::runtime_error("boom");
        }
    });
    EXPECT_THROW(signal.Emit(1), std::runtime_error);
    signal.Emit(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"added2"}));
}

TEST_F(SignalTest, DisconnectAllEndsEverySubscription) {
    Connection a = Record("a");
    Connection b = Record("b");
    signal.DisconnectAll();
    signal.Emit(1);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(a.IsConnected());
    EXPECT_FALSE(b.IsConnected());
}

class BoundConnectionTest : public testing::WorldTest {
  protected:
    Signal<> signal;
    int calls = 0;
};

// Two calls are expected: one before Destroy and one after it, while the owner still exists. The
// raise after Step finds no subscriber.
TEST_F(BoundConnectionTest, EndsWithTheObjectItIsBoundTo) {
    GameObject* owner = GameObject::Create("owner");
    Connection c = signal.GetSink().Connect([this] { ++calls; });
    c.BindTo(*owner);
    EXPECT_FALSE(c.IsConnected()) << "the owner holds the subscription now";
    signal.Emit();
    Destroy(owner);
    signal.Emit();  // still alive until the end of the frame
    Step();
    signal.Emit();
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(signal.HasConnections());
}

TEST_F(BoundConnectionTest, BindingToADeadObjectDisconnectsAtOnce) {
    Ref<GameObject> owner = GameObject::Create("owner");
    // Taken before the destruction, because BindTo needs a reference to the object itself.
    GameObject& keep = *owner;
    DestroyImmediate(owner.Get());
    // The object is freed at the end of the frame, so it can still be named here.
    Connection c = signal.GetSink().Connect([this] { ++calls; });
    c.BindTo(keep);
    signal.Emit();
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace platform
