/*
 * Checks the bus alone and then through containers: delivery order, changes made during a fire,
 * the declaration rule and the two ways a subscription ends. Handlers append to a shared list of
 * calls, so a test reads who was called, and in what order, from one vector.
 */
#include "platform/di/signal_bus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/objects.h"
#include "platform/di/signal_bus_installer.h"
#include "platform/testing/test_world.h"

namespace platform {
namespace {

struct ScoreChanged {
    int score = 0;
};
struct FeverStarted {};
struct NeverDeclared {};

class SignalBusTest : public testing::WorldTest {
  protected:
    void SetUp() override { bus.DeclareSignal<ScoreChanged>(); }
    SignalBus bus;
    std::vector<std::string> calls;
};

TEST_F(SignalBusTest, FiresInSubscriptionOrderWithThePayload) {
    Connection a = bus.Subscribe<ScoreChanged>(
        [this](const ScoreChanged& s) { calls.push_back("a" + std::to_string(s.score)); });
    // A handler without parameters is accepted too; the bus drops the payload for it.
    Connection b = bus.Subscribe<ScoreChanged>([this] { calls.push_back("b"); });
    Connection c = bus.Subscribe<ScoreChanged>(
        [this](const ScoreChanged& s) { calls.push_back("c" + std::to_string(s.score)); });
    bus.Fire(ScoreChanged{5});
    EXPECT_EQ(calls, (std::vector<std::string>{"a5", "b", "c5"}));
}

// A subscriber removed during a fire is not called later in it; one added is first called
// by the next fire.
TEST_F(SignalBusTest, ChangesDuringAFireFollowTheSignalRule) {
    // Declared ahead of the first handler, which captures both by reference and changes them while
    // the signal is firing.
    Connection second, added;
    Connection first = bus.Subscribe<ScoreChanged>([&] {
        calls.push_back("first");
        second.Disconnect();
        // Without this test the second fire would subscribe again, and assigning the new
        // connection would replace the one being checked.
        if (!added.IsConnected())
            added = bus.Subscribe<ScoreChanged>([&] { calls.push_back("added"); });
    });
    second = bus.Subscribe<ScoreChanged>([&] { calls.push_back("second"); });
    bus.Fire<ScoreChanged>();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    EXPECT_FALSE(second.IsConnected());
    calls.clear();
    bus.Fire<ScoreChanged>();
    // The handler added during the first fire is reached now, while second stays disconnected.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST_F(SignalBusTest, ASubscriptionEndsWithItsConnection) {
    {
        // The connection must be kept in a variable: its destruction at the end of the scope is
        // what unsubscribes the handler, taking the count from 1 to 0.
        Connection c = bus.Subscribe<ScoreChanged>([&] { calls.push_back("x"); });
        EXPECT_TRUE(c.IsConnected());
        EXPECT_EQ(bus.SubscriberCount<ScoreChanged>(), 1u);
    }
    EXPECT_EQ(bus.SubscriberCount<ScoreChanged>(), 0u);
    bus.Fire<ScoreChanged>();
    EXPECT_TRUE(calls.empty());
}

TEST_F(SignalBusTest, DeclarationIsRequiredAndRepeatable) {
    Connection kept = bus.Subscribe<ScoreChanged>([&] { calls.push_back("kept"); });
    bus.DeclareSignal<ScoreChanged>();  // harmless: keeps the subscriber
    bus.Fire<ScoreChanged>();
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_THROW(bus.Fire<NeverDeclared>(), UndeclaredSignalException);
    // Subscribing throws as firing does, whereas TryFire reports an undeclared signal by returning
    // false.
    EXPECT_THROW(Connection c = bus.Subscribe<NeverDeclared>([] {}), UndeclaredSignalException);
    EXPECT_FALSE(bus.TryFire<NeverDeclared>());
    EXPECT_TRUE(bus.TryFire<ScoreChanged>());
    try {
        bus.Fire<NeverDeclared>();
    } catch (const UndeclaredSignalException& e) {
        EXPECT_NE(std::string(e.what()).find("NeverDeclared"), std::string::npos);
    }
}

TEST_F(SignalBusTest, AnOwnersSubscriptionEndsWithIt) {
    auto* owner = GameObject::Create("owner");
    // No connection is returned here; the owner's lifetime alone decides when the handler stops.
    bus.Subscribe<ScoreChanged>(owner, [&] { calls.push_back("owned"); });
    bus.Fire<ScoreChanged>();
    Destroy(owner);
    bus.Fire<ScoreChanged>();  // destroyed, though not yet freed: not called
    // The step lets the destroyed owner be freed, which removes the subscription itself. Until
    // then only the check inside the handler's wrapper held the call back, so calls stays at 1
    // throughout.
    Step();
    bus.Fire<ScoreChanged>();
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(bus.SubscriberCount<ScoreChanged>(), 0u);
}

TEST_F(SignalBusTest, InstallIfMissingKeepsTheInheritedBus) {
    auto app = Container::Create();
    SignalBusInstaller::Install(*app);
    auto scene = app->CreateSubContainer();
    SignalBusInstaller::InstallIfMissing(*scene);
    // Declared through the scene container but visible on the application's bus, which shows that
    // both share one instance.
    scene->DeclareSignal<FeverStarted>();
    EXPECT_EQ(scene->Resolve<SignalBus>(), app->Resolve<SignalBus>());
    EXPECT_TRUE(app->Resolve<SignalBus>()->IsDeclared<FeverStarted>());
    // With no parent to inherit from, the same call has to bind a bus of its own.
    auto bare = Container::Create();
    SignalBusInstaller::InstallIfMissing(*bare);
    EXPECT_TRUE(bare->HasBinding<SignalBus>());
}

}  // namespace
}  // namespace platform
