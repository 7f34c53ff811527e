/*
 * Puts a run controller into the scene from a template and removes it again through the handler
 * registered for the level.
 */
#include "game/gameplay/run/endless_level.h"

#include "game/foundation/services/kesto.h"
#include "game/gameplay/levels/i_level_handler.h"
#include "game/gameplay/levels/level_service.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/objects.h"

namespace game {

// The theme copy is refreshed before the template check, so a level without a template still has
// current run themes.
void EndlessLevel::LoadLevel() {
    runThemeSettings = themeSettings;
    if (!levelHandlerTemplate) {
        platform::Log::Warning("EndlessLevel " + id + ": no level handler template");
        return;
    }
    platform::Ref<LevelService> levels = Kesto::GetService<LevelService>();
    platform::Instantiate(levelHandlerTemplate, levels ? levels->transform() : nullptr);
}

void EndlessLevel::UnloadLevel() {
    ILevelHandler<LevelBase>* handler = LevelHandler();
    if (!handler)
        return;
    if (platform::GameObject* go = handler->HandlerObject())
        platform::Destroy(go);
}

}  // namespace game
