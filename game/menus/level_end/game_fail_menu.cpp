#include "game/menus/level_end/game_fail_menu.h"

#include <fmt/format.h>

#include "game/foundation/player/data_service.h"
#include "game/foundation/scenes/scene_service.h"
#include "game/foundation/services/kesto.h"
#include "game/gameplay/game_state/game_service.h"

namespace game {

void GameFailMenu::Start() {
    BaseMenu::Start();
    if (BaseButton* button = continueButton.Get()) {
        platform::Ref<GameFailMenu> self(this);
        button->OnPointerClickEvent().Add([self] {
            if (GameFailMenu* menu = self.Get())
                menu->FailContinueButtonClicked();
        });
    }
}

void GameFailMenu::PreAppear() {
    BaseMenu::PreAppear();
    platform::Ref<GameService> game = Kesto::GetService<GameService>();
    const bool won = game && game->CurrentGameState() == GameState::Won;
    if (platform::Text* text = headerText.Get())
        text->SetText(won ? "Level Complete!" : "Level Failed");
    if (platform::Text* text = scoreText.Get()) {
        platform::Ref<DataService> data = Kesto::GetService<DataService>();
        text->SetText(fmt::format("Score {}", data ? data->CurrentScore : 0));
    }
}

void GameFailMenu::FailContinueButtonClicked() {
    if (isClicked)
        return;
    isClicked = true;
    if (platform::Ref<SceneService> scenes = Kesto::GetService<SceneService>())
        scenes->LoadGameScene(true);
}

}  // namespace game
