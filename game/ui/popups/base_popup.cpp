/*
 * Adds to the panel life cycle what popups share: resolved services, closing by a backdrop tap and
 * destruction after disappearing. Initialize connects the backdrop button, whose click runs
 * OnBackgroundTap and so Disappear; PostDisappear then schedules the destruction of the object.
 */
#include "game/ui/popups/base_popup.h"

#include "game/foundation/services/kesto.h"
#include "game/foundation/services/service_injection.h"
#include "platform/core/objects.h"

namespace game {

void BasePopup::Inject(platform::Container& container) {
    injected = ServiceInjection::Resolve(container);
}

platform::Ref<DataService> BasePopup::GetDataService() {
    if (!dataService)
        dataService = Kesto::GetService<DataService>();
    return dataService;
}

void BasePopup::Initialize() {
    BasePanel::Initialize();
    if (BaseButton* button = backgroundButton.Get()) {
        // The handler holds a Ref and looks the popup up at each click, so a click does nothing
        // once the Ref is empty.
        platform::Ref<BasePopup> self(this);
        button->OnPointerClickEvent()
            .Connect([self] {
                if (BasePopup* popup = self.Get())
                    popup->OnBackgroundTap();
            })
            .BindTo(*button);
    }
}

void BasePopup::OnBackgroundTap() {
    Disappear();
}

void BasePopup::PostDisappear() {
    BasePanel::PostDisappear();
    platform::Destroy(gameObject(), kDestroyDelay);
}

}  // namespace game
