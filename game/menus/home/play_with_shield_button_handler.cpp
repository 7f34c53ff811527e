/*
 * Dresses the shield button from two optional sources: a skin source found at Start and the
 * endless level configs resolved at Inject. The current skin is shown once, then a subscription
 * held until OnDestroy repaints the image on each new selection.
 */
#include "game/menus/home/play_with_shield_button_handler.h"

#include <string>

#include "game/foundation/player/i_skin_source.h"
#include "game/foundation/services/kesto.h"
#include "platform/di/container.h"

namespace game {

void PlayWithShieldButtonHandler::Inject(platform::Container& container) {
    _endlessLevelConfigs = container.TryResolve<EndlessLevelConfigs>();
}

void PlayWithShieldButtonHandler::Start() {
    if (InterfaceRef<ISkinSource> skins = Kesto::FindImplementation<ISkinSource>()) {
        if (SkinImage* image = playerImage.Get())
            image->Show(skins->SelectedSkinLook());
        // The callback holds a Ref, not this, and checks it in case the handler is gone.
        platform::Ref<PlayWithShieldButtonHandler> self(this);
        skinSelected = skins->OnUnlockableSelected().Connect([self](const SkinLook& look) {
            if (PlayWithShieldButtonHandler* handler = self.Get())
                if (SkinImage* image = handler->playerImage.Get())
                    image->Show(look);
        });
    }
    if (platform::Text* text = messageTmp.Get(); text && _endlessLevelConfigs) {
        // An empty message leaves the text the button was built with.
        const std::string message = _endlessLevelConfigs->Data().PlayWithShieldMessage();
        if (!message.empty())
            text->SetText(message);
    }
}

void PlayWithShieldButtonHandler::OnDestroy() {
    skinSelected.Disconnect();
}

}  // namespace game
