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
    bus.Subscribe<ScoreChanged>(
        [this](const ScoreChanged& s) { calls.push_back("a" + std::to_string(s.score)); });
    bus.Subscribe<ScoreChanged>([this] { calls.push_back("b"); });
    bus.Subscribe<ScoreChanged>(
        [this](const ScoreChanged& s) { calls.push_back("c" + std::to_string(s.score)); });
    bus.Fire(ScoreChanged{5});
    EXPECT_EQ(calls, (std::vector<std::string>{"a5", "b", "c5"}));
}

// Changes made by a subscriber during a fire take effect after it.
TEST_F(SignalBusTest, ChangesDuringAFireTakeEffectAfterIt) {
    SignalSubscription second = 0;
    bus.Subscribe<ScoreChanged>([&] {
        calls.push_back("first");
        bus.Unsubscribe<ScoreChanged>(second);
        bus.Subscribe<ScoreChanged>([&] { calls.push_back("added"); });
    });
    second = bus.Subscribe<ScoreChanged>([&] { calls.push_back("second"); });
    bus.Fire<ScoreChanged>();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(bus.IsSubscribed<ScoreChanged>(second));
    calls.clear();
    bus.Fire<ScoreChanged>();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST_F(SignalBusTest, UnsubscribeAndIsSubscribed) {
    auto id = bus.Subscribe<ScoreChanged>([&] { calls.push_back("x"); });
    EXPECT_TRUE(bus.IsSubscribed<ScoreChanged>(id));
    EXPECT_TRUE(bus.Unsubscribe<ScoreChanged>(id));
    EXPECT_FALSE(bus.Unsubscribe<ScoreChanged>(id));
    EXPECT_FALSE(bus.IsSubscribed<ScoreChanged>(id));
    bus.Fire<ScoreChanged>();
    EXPECT_TRUE(calls.empty());
}

TEST_F(SignalBusTest, DeclarationIsRequiredAndRepeatable) {
    bus.Subscribe<ScoreChanged>([&] { calls.push_back("kept"); });
    bus.DeclareSignal<ScoreChanged>();  // harmless: keeps the subscriber
    bus.Fire<ScoreChanged>();
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_THROW(bus.Fire<NeverDeclared>(), UndeclaredSignalException);
    EXPECT_THROW(bus.Subscribe<NeverDeclared>([] {}), UndeclaredSignalException);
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
    auto id = bus.Subscribe<ScoreChanged>(owner, [&] { calls.push_back("owned"); });
    bus.Fire<ScoreChanged>();
    Destroy(owner);
    Step();
    bus.Fire<ScoreChanged>();
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_FALSE(bus.IsSubscribed<ScoreChanged>(id));
    EXPECT_EQ(bus.SubscriberCount<ScoreChanged>(), 0u);
}

TEST_F(SignalBusTest, InstallIfMissingKeepsTheInheritedBus) {
    auto app = Container::Create();
    SignalBusInstaller::Install(*app);
    auto scene = app->CreateSubContainer();
    SignalBusInstaller::InstallIfMissing(*scene);
    scene->DeclareSignal<FeverStarted>();
    EXPECT_EQ(scene->Resolve<SignalBus>(), app->Resolve<SignalBus>());
    EXPECT_TRUE(app->Resolve<SignalBus>()->IsDeclared<FeverStarted>());
    auto bare = Container::Create();
    SignalBusInstaller::InstallIfMissing(*bare);
    EXPECT_TRUE(bare->HasBinding<SignalBus>());
}

}  // namespace
}  // namespace platform
