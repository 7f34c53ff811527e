// The game's own scenes stacked by the scene service: the main scene's services and
// loading panel, the game scene's placeholder that every reload makes anew, the meta
// scene over it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/foundation/scenes/scene_service.h"
#include "game/foundation/services/kesto.h"
#include "game/gameplay/targets/target_pool_service.h"
#include "game/scenes/game_scene_view.h"
#include "game/scenes/main_scene_view.h"
#include "game/scenes/meta_scene_view.h"
#include "game/ui/panels/loading_panel.h"
#include "game/ui/panels/panel_service.h"
#include "platform/core/game_object.h"
#include "platform/core/objects.h"
#include "platform/testing/test_world.h"

namespace game {
namespace {

// Brings up the main scene in a test world and checks which scenes the service stacks on it. SetUp
// points the settings at three scene paths, registers a builder for each, loads only the main
// scene and lets simulated time pass, so a test starts with the game scene already up. The tests
// then drive the service and compare its list of active scenes with the objects found in the
// world.
class SceneViewsTest : public platform::testing::WorldTest {
  protected:
    void SetUp() override {
        const std::shared_ptr<KestoSettings>& settings = Kesto::Settings();
        // The four references go in before the main scene loads, and their paths match the build
        // list entries below.
        settings->mainScene = SceneReference("Scenes/Main");
        settings->initialScene = SceneReference("Scenes/Game");
        settings->gameScene = SceneReference("Scenes/Game");
        settings->metaScene = SceneReference("Scenes/Meta");
        world().Scenes().SetBuildList({{"Main", "Scenes/Main", [] { MainSceneView::Build({}); }},
                                       {"Game", "Scenes/Game", [] { GameSceneView::Build(); }},
                                       {"Meta", "Scenes/Meta", MetaSceneView::Build}});
        world().Scenes().LoadSceneAsync("Scenes/Main", platform::LoadSceneMode::Additive);
        tw.StepSeconds(2);
        service = Kesto::GetService<SceneService>();
    }

    static platform::Ref<platform::GameObject> Placeholder() {
        return platform::FindObjectByName(GameSceneView::kPlaceholderName);
    }

    platform::Ref<SceneService> service;
};

TEST_F(SceneViewsTest, TheMainSceneStacksTheGameSceneAsTheInitialSceneBehindItsLoadingPanel) {
    ASSERT_TRUE(service);
    platform::Ref<PanelService> panels = Kesto::GetService<PanelService>();
    ASSERT_TRUE(panels);
    platform::Ref<LoadingPanel> loading = panels->Get<LoadingPanel>();
    ASSERT_TRUE(loading) << "the loading panel is registered";
    EXPECT_FALSE(loading->IsVisible()) << "lifted again once the scene said it was up";
    // The main scene is loaded too, yet the service's list names only what was stacked on it.
    EXPECT_EQ(service->ActiveScenes(), std::vector<std::string>{"Scenes/Game"});
    EXPECT_TRUE(Placeholder());
    EXPECT_EQ(world().Scenes().GetActiveScene().path, "Scenes/Game");
}

TEST_F(SceneViewsTest, EveryReloadMakesANewPlaceholderAndTheMetaSceneStacksOverIt) {
    // The handle is kept across the reload, so its turning false shows that the old object was
    // destroyed, not reused.
    platform::Ref<platform::GameObject> first = Placeholder();
    ASSERT_TRUE(first);
    service->LoadGameScene(false);
    tw.StepSeconds(2.5);
    EXPECT_FALSE(first);
    platform::Ref<platform::GameObject> second = Placeholder();
    ASSERT_TRUE(second);

    service->LoadMetaScene(false);
    tw.StepSeconds(2.5);
    EXPECT_EQ(service->ActiveScenes(), (std::vector<std::string>{"Scenes/Game", "Scenes/Meta"}));
    // Comparing with the earlier handle proves identity: a rebuilt placeholder of the same name
    // would fail here.
    EXPECT_EQ(Placeholder(), second) << "the game scene stays under the meta scene";
    EXPECT_FALSE(Kesto::GetService<PanelService>()->Get<LoadingPanel>()->IsVisible());
}

}  // namespace
}  // namespace game
