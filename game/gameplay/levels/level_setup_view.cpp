#include "game/gameplay/levels/level_setup_view.h"

#include "game/gameplay/levels/scene_level.h"

namespace game {

std::shared_ptr<LevelSetup> LevelSetupView::Build() {
    auto level = std::make_shared<SceneLevel>();
    level->id = kLevelId;
    level->canRepeat = true;
    auto pool = std::make_shared<LevelSet>();
    pool->id = kPoolSetId;
    pool->AddLevel(level);
    auto setup = std::make_shared<LevelSetup>();
    setup->poolSet = pool;
    setup->fallbackSet = pool;
    return setup;
}

}  // namespace game
