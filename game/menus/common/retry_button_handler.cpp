/*
 * Connects the button on the same object to a one-time reload of the game scene; without a
 * BaseButton, nothing is connected.
 */
#include "game/menus/common/retry_button_handler.h"

#include "game/foundation/scenes/scene_service.h"
#include "game/foundation/services/kesto.h"
#include "game/ui/buttons/base_button.h"

namespace game {

void RetryButtonHandler::Start() {
    if (auto* button = GetComponent<BaseButton>()) {
        platform::Ref<RetryButtonHandler> self(this);
        button->OnPointerClickEvent()
            .Connect([self] {
                if (RetryButtonHandler* handler = self.Get())
                    handler->OnRetryButtonClick();
            })
            .BindTo(*button);
    }
}

void RetryButtonHandler::OnRetryButtonClick() {
    if (isClicked)
        return;
    // Set before the scene service is looked up, so the click counts as used even if there is no
    // service.
    isClicked = true;
    if (platform::Ref<SceneService> scenes = Kesto::GetService<SceneService>())
        scenes->LoadGameScene(true);
}

}  // namespace game
