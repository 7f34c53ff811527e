/*
 * Supplies the current level's number and id as event parameters; both keys are present even
 * without a level service, with 0 and an empty id.
 */
#include "game/menus/common/rewarded_extras.h"

#include "game/foundation/services/kesto.h"
#include "game/gameplay/levels/level_service.h"

namespace game {

framework::EventParameters RewardedExtras() {
    int number = 0;
    std::string id;
    if (platform::Ref<LevelService> levels = Kesto::GetService<LevelService>()) {
        number = levels->CurrentLevelNumber();
        if (const LevelBase* level = levels->CurrentLevel())
            id = level->ID();
    }
    return {{"level_index", number}, {"level_id", id}};
}

}  // namespace game
