/*
 * Connects the button beside this component to the popup service once, in Start. Without a button
 * or a popup service it quietly does nothing.
 */
#include "game/menus/common/settings_button_handler.h"

#include "game/foundation/services/kesto.h"
#include "game/menus/settings/settings_popup.h"
#include "game/ui/buttons/base_button.h"
#include "game/ui/popups/popup_service.h"

namespace game {

void SettingsButtonHandler::Start() {
    if (auto* button = GetComponent<BaseButton>()) {
        // The connection lives as long as the button, not this component, so each click checks the
        // reference first.
        platform::Ref<SettingsButtonHandler> self(this);
        button->OnPointerClickEvent()
            .Connect([self] {
                if (SettingsButtonHandler* handler = self.Get())
                    handler->OnSettingsButtonClick();
            })
            .BindTo(*button);
    }
}

void SettingsButtonHandler::OnSettingsButtonClick() {
    if (platform::Ref<PopupService> popups = Kesto::GetService<PopupService>())
        popups->Show<SettingsPopup>();
}

}  // namespace game
