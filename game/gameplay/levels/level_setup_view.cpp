/*
 * Builds one repeatable endless level around the run's handler template and puts it in a set that
 * serves as both pool and fallback.
 */
#include "game/gameplay/levels/level_setup_view.h"

#include "game/gameplay/levels/level_set.h"
#include "game/gameplay/levels/level_setup.h"
#include "game/gameplay/run/endless_level.h"
#include "game/gameplay/run/run_view.h"

namespace game {

std::shared_ptr<LevelSetup> LevelSetupView::Build() {
    auto level = std::make_shared<EndlessLevel>();
    level->levelHandlerTemplate = RunView::HandlerTemplate();
    level->id = kLevelId;
    level->canRepeat = true;
    auto pool = std::make_shared<LevelSet>();
    pool->id = kPoolSetId;
    pool->AddLevel(level);
    auto setup = std::make_shared<LevelSetup>();
    setup->poolSet = pool;
    // Both fields get the same set, so falling back yields the same level.
    setup->fallbackSet = pool;
    return setup;
}

}  // namespace game
