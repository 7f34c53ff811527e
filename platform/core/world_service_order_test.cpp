/*
 * Checks the order in which world services hear application events, the world's shutdown and their
 * own freeing. ListeningService writes entries such as "a.paused" through Hear into the vector
 * gHeard points at, and the tests compare that vector with the expected sequence. A lower
 * PhaseOrder hears first, and equal values keep creation order. The vector must outlive the
 * recording, since services still write from their destructors while the world ends, so gHeard
 * goes back to null before the vector goes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/world.h"
#include "platform/core/world_service.h"
#include "platform/testing/test_world.h"

namespace platform {
namespace {

// Null means nobody is recording; Hear then drops the entry.
std::vector<std::string>* gHeard = nullptr;

void Hear(char tag, const char* what) {
    if (gHeard)
        gHeard->push_back(std::string(1, tag) + "." + what);
}

// Order and tag are template arguments so that each pair is a type of its own, and so a separate
// service when asked for by type.
template <int Order, char Tag>
class ListeningService : public WorldService {
  public:
    ~ListeningService() override { Hear(Tag, "freed"); }
    int PhaseOrder() const override { return Order; }
    void OnApplicationPause(bool paused) override { Hear(Tag, paused ? "paused" : "resumed"); }
    void OnApplicationFocus(bool focused) override { Hear(Tag, focused ? "focused" : "blurred"); }
    void OnApplicationQuit() override { Hear(Tag, "quit"); }
    void OnWorldShutdown() override { Hear(Tag, "shutdown"); }
};

// Made in an order unlike the stated one, as first use would make them: d, b, a, c.
void MakeServices(World& world) {
    // Sorted by the orders -50, 0, 0 and 100 these become a, b, c, d; b precedes c because it is
    // made first.
    world.Service<ListeningService<100, 'd'>>();
    world.Service<ListeningService<0, 'b'>>();
    world.Service<ListeningService<-50, 'a'>>();
    world.Service<ListeningService<0, 'c'>>();
}

struct EventCase {
    const char* name;
    std::function<void(World&)> send;
    const char* what;  // what each service records for the event
};
void PrintTo(const EventCase& c, std::ostream* os) {
    *os << c.name;
}

class ServiceEventOrderTest : public ::testing::TestWithParam<EventCase> {
  protected:
    void SetUp() override { gHeard = &heard; }
    void TearDown() override { gHeard = nullptr; }
    std::vector<std::string> heard;
};

TEST_P(ServiceEventOrderTest, EveryServiceHearsTheEventInPhaseOrderThenCreationOrder) {
    const EventCase& c = GetParam();
    // Held by pointer so that reset() can end the world at a chosen line, while heard still
    // exists.
    auto tw = std::make_unique<testing::TestWorld>();
    MakeServices(tw->world());
    tw->Step();
    c.send(tw->world());
    const std::string w = c.what;
    EXPECT_EQ(heard, (std::vector<std::string>{"a." + w, "b." + w, "c." + w, "d." + w}));
    heard.clear();
    gHeard = nullptr;  // the world's own end is checked on its own below
    tw.reset();
}

INSTANTIATE_TEST_SUITE_P(
    ApplicationEvents, ServiceEventOrderTest,
    ::testing::Values(
        EventCase{"Pause", [](World& w) { w.SendApplicationPause(true); }, "paused"},
        EventCase{"Resume", [](World& w) { w.SendApplicationPause(false); }, "resumed"},
        EventCase{"FocusLost", [](World& w) { w.SendApplicationFocus(false); }, "blurred"},
        EventCase{"Quit", [](World& w) { w.SendApplicationQuit(); }, "quit"}),
    [](const ::testing::TestParamInfo<EventCase>& info) { return std::string(info.param.name); });

TEST(WorldShutdownOrderTest, ServicesHearTheShutdownInPhaseOrderThenAreFreedNewestFirst) {
    std::vector<std::string> heard;
    gHeard = &heard;
    {
        testing::TestWorld tw;
        MakeServices(tw.world());
        tw.Step();
        tw.world().SendApplicationQuit();
        // Drops the quit entries, leaving what the end of tw records at the closing brace.
        heard.clear();
    }
    gHeard = nullptr;
    // The four shutdowns come before the first free. Creation ran d, b, a, c, so freeing runs
    // backwards: c, a, b, d.
    EXPECT_EQ(heard,
              (std::vector<std::string>{"a.shutdown", "b.shutdown", "c.shutdown", "d.shutdown",
                                        "c.freed", "a.freed", "b.freed", "d.freed"}));
}

// A service that makes another while it hears an event, as a first use would.
class SpawningService : public WorldService {
  public:
    explicit SpawningService(World& world) : world_(world) {}
    int PhaseOrder() const override { return -100; }
    void OnApplicationPause(bool paused) override {
        Hear('s', paused ? "paused" : "resumed");
        // Order -200 sorts ahead of this service's -100, yet the new service misses the event
        // being sent. The second event asks for the same type again and gets the one already
        // there.
        world_.Service<ListeningService<-200, 'n'>>();
    }

  private:
    World& world_;
};

TEST(ServiceEventOrderMadeDuringAnEventTest, AServiceMadeWhileAnEventIsSentHearsTheNextOne) {
    // Declared outside the block because gHeard is still set when tw ends and its services record
    // that.
    std::vector<std::string> heard;
    gHeard = &heard;
    {
        testing::TestWorld tw;
        tw.world().Service<SpawningService>();
        tw.world().Service<ListeningService<0, 'b'>>();
        tw.world().SendApplicationPause(true);
        EXPECT_EQ(heard, (std::vector<std::string>{"s.paused", "b.paused"}));
        heard.clear();
        tw.world().SendApplicationPause(false);
        EXPECT_EQ(heard, (std::vector<std::string>{"n.resumed", "s.resumed", "b.resumed"}));
    }
    gHeard = nullptr;
}

}  // namespace
}  // namespace platform
