/*
 * Checks a game scene's container end to end. A context with the scene installer and the endless
 * level records is built beside a data service; the test then looks at what reached the service
 * and whether a fired signal arrives.
 */
#include "game/gameplay/game_state/scene_installer.h"

#include <gtest/gtest.h>

#include "framework/config/config_installer.h"
#include "game/foundation/player/data_service.h"
#include "game/gameplay/levels/endless_level_configs.h"
#include "game/gameplay/mode_switch/endless_toggle_signal.h"
#include "platform/core/objects.h"
#include "platform/di/container.h"
#include "platform/di/scene_context.h"
#include "platform/di/signal_bus.h"
#include "platform/testing/test_world.h"

namespace game {
namespace {

class SceneInstallerTest : public platform::testing::WorldTest {};

TEST_F(SceneInstallerTest, TheGameRecordsReachTheServicesAndTheModeSignalIsDeclared) {
    world().BeginConstruction();
    auto* contextObject = platform::GameObject::Create("Context");
    auto* context = contextObject->AddComponent<platform::SceneContext>();
    context->AddInstaller<SceneInstaller>();
    auto configs = std::make_shared<framework::ConfigInstaller>();
    configs->Add<EndlessLevelConfigs>();
    // Both installers go in before the construction ends, since that is when the context injects
    // the services.
    context->AddInstaller(configs);
    auto* data = platform::GameObject::Create("Services")->AddComponent<DataService>();
    world().EndConstruction();

    ASSERT_TRUE(data->IsInitialized());
    auto endless = context->GetContainer()->Resolve<EndlessLevelConfigs>();
    // Pointers are compared here, so an equal copy of the record would not pass.
    EXPECT_EQ(data->Config<ILevelListSource>(), endless)
        << "the run configuration is the data service's level list";
    EXPECT_EQ(data->IsClassicEndlessEnabled(), endless->data.isClassicEndlessDefault);

    auto bus = context->GetContainer()->Resolve<platform::SignalBus>();
    // Starts false while the signal carries true, so the check passes only if the handler ran.
    bool received = false;
    platform::Connection c = bus->Subscribe<EndlessToggleSignal>(
        [&](const EndlessToggleSignal& s) { received = s.IsEndless; });
    bus->Fire(EndlessToggleSignal{true});
    EXPECT_TRUE(received);
}

}  // namespace
}  // namespace game
