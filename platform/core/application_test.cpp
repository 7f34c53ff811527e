/*
 * Checks, inside a test world, the order of the quit notifications and the override of the
 * processor count.
 */
#include "platform/core/application.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/system_info.h"
#include "platform/testing/test_world.h"

namespace platform {
namespace {

class ApplicationTest : public testing::WorldTest {};

struct QuitRecorder final : Component {
    std::vector<std::string>* order = nullptr;
    void OnApplicationQuit() override { order->push_back("component"); }
};

TEST_F(ApplicationTest, QuittingIsRaisedAfterTheComponentsQuitHooks) {
    std::vector<std::string> order;
    // The component appends through a pointer to the same vector as the signal handler, so one
    // list shows who ran first.
    GameObject::Create("recorder")->AddComponent<QuitRecorder>()->order = &order;
    Connection c = Application::OnQuitting().Connect([&order] { order.push_back("quitting"); });
    world().SendApplicationQuit();
    EXPECT_EQ(order, (std::vector<std::string>{"component", "quitting"}));
}

TEST_F(ApplicationTest, ProcessorCountIsTheMachinesUnlessSet) {
    EXPECT_GE(SystemInfo::processorCount(), 1);
    // The default of 0 asked for the machine's count; a positive value is reported as it stands.
    Application::State().processorCount = 1;
    EXPECT_EQ(SystemInfo::processorCount(), 1);
}

}  // namespace
}  // namespace platform
