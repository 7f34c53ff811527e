/*
 * Checks the subscription rules of Event: call order, changes made during a raise, destruction by
 * a handler, exceptions, and copy and move. Handlers append to a shared list, so comparing the
 * whole list checks both which handlers ran and in what order.
 */
#include "platform/core/event.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {
namespace {

class EventTest : public ::testing::Test {
  protected:
    Event<int> event;
    std::vector<std::string> calls;
};

TEST_F(EventTest, AddRemoveAndHasSubscribers) {
    EXPECT_FALSE(event.HasSubscribers());
    auto a = event.Add([this](int v) { calls.push_back("a" + std::to_string(v)); });
    auto b = event.Add([this](int v) { calls.push_back("b" + std::to_string(v)); });
    EXPECT_NE(a, b);
    EXPECT_TRUE(event.HasSubscribers());
    event.Invoke(1);
    EXPECT_TRUE(event.Remove(a));
    EXPECT_FALSE(event.Remove(a));
    event(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "b2"}));
    event.Clear();
    EXPECT_FALSE(event.HasSubscribers());
}

// Changes made by a handler during a raise: removal at once, addition from the next.
TEST_F(EventTest, ChangesWhileRaising) {
    // Captured by reference and filled in after the first handler is added, so that handler sees
    // the real token when it runs.
    EventToken second = 0;
    event.Add([&](int) {
        calls.push_back("first");
        event.Remove(second);
        event.Add([&](int) { calls.push_back("added"); });
    });
    second = event.Add([&](int) { calls.push_back("second"); });
    event.Invoke(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    calls.clear();
    // The first handler adds one more "added" handler here as well, but that one waits for a third
    // raise, so the word appears once.
    event.Invoke(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST_F(EventTest, AHandlerMayDestroyTheEvent) {
    auto owned = std::make_unique<Event<>>();
    int after = 0;
    // Destroys the Event while Invoke is still running. Invoke holds its own shared pointer to the
    // state, which keeps the second handler alive.
    owned->Add([&] { owned.reset(); });
    owned->Add([&] { ++after; });
    owned->Invoke();
    EXPECT_EQ(owned, nullptr);
    EXPECT_EQ(after, 1) << "subscribers of the raise still run";
}

TEST_F(EventTest, AThrowingHandlerLeavesTheEventUsable) {
    auto bad = event.Add([](int) { throw std::runtime_error("boom"); });
    event.Add([this](int) { calls.push_back("good"); });
    // The throw ends the raise before the second handler, so "good" is recorded only by the later
    // raise.
    EXPECT_THROW(event.Invoke(0), std::runtime_error);
    event.Remove(bad);
    event.Invoke(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"good"}));
    EXPECT_EQ(event.Count(), 1u);
}

TEST_F(EventTest, MovedFromAndCopiedEventsStartEmpty) {
    event.Add([this](int) { calls.push_back("kept"); });
    Event<int> copy(event);
    EXPECT_FALSE(copy.HasSubscribers());
    Event<int> moved(std::move(event));
    EXPECT_TRUE(moved.HasSubscribers());
    // The move gave the source a new, empty state, so this handler does not reach moved.
    event.Add([this](int) { calls.push_back("fresh"); });  // NOLINT: moved-from stays usable
    event.Invoke(0);
    moved.Invoke(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"fresh", "kept"}));
}

}  // namespace
}  // namespace platform
