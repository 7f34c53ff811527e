/*
 * Wires the pause screen's two buttons to the game service. A click looks the service up at that
 * moment, so a missing service turns it into a no-op.
 */
#include "game/menus/pause/pause_menu.h"

#include "game/foundation/services/kesto.h"
#include "game/gameplay/game_state/game_service.h"

namespace game {

void PauseMenu::Start() {
    BaseMenu::Start();
    // An empty button reference is skipped, leaving the other button working.
    if (BaseButton* button = resumeButton.Get())
        button->OnPointerClickEvent()
            .Connect([] {
                if (platform::Ref<GameService> game = Kesto::GetService<GameService>())
                    game->ResumeGame();
            })
            .BindTo(*button);
    if (BaseButton* button = homeButton.Get())
        button->OnPointerClickEvent()
            .Connect([] {
                if (platform::Ref<GameService> game = Kesto::GetService<GameService>())
                    game->OnHomeButtonPressed();
            })
            .BindTo(*button);
}

}  // namespace game
