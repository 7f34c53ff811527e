/*
 * Takes the privacy provider from the gateway or from SetPrivacy, then decides once, in Start,
 * whether the button stays. The provider must therefore be in place before Start runs.
 */
#include "game/menus/common/tcf_options_button.h"

#include "framework/contracts/i_kesto_framework_gateway.h"
#include "game/ui/buttons/base_button.h"
#include "platform/core/game_object.h"
#include "platform/core/objects.h"
#include "platform/di/container.h"

namespace game {

void TcfOptionsButton::Inject(platform::Container& container) {
    if (auto gateway = container.TryResolve<framework::IKestoFrameworkGateway>())
        privacy = gateway->Services().Privacy();
}

void TcfOptionsButton::Start() {
    if (!privacy || !privacy->IsOptionsDialogRequired()) {
        // A missing provider counts as not required. The return keeps a click handler from being
        // connected to an object that is going away.
        platform::Destroy(gameObject());
        return;
    }
    if (auto* button = GetComponent<BaseButton>()) {
        platform::Ref<TcfOptionsButton> self(this);
        button->OnPointerClickEvent()
            .Connect([self] {
                if (TcfOptionsButton* handler = self.Get())
                    handler->OnTcfOptionsButtonClick();
            })
            .BindTo(*button);
    }
}

void TcfOptionsButton::OnTcfOptionsButtonClick() {
    if (privacy)
        privacy->OnShowOptionsDialogButtonClicked();
}

}  // namespace game
