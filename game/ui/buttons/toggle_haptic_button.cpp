/*
 * Binds the toggle's state to the haptics flag in DataService, fetching the service anew for each
 * read and write instead of holding a reference.
 */
#include "game/ui/buttons/toggle_haptic_button.h"

#include "game/foundation/player/data_service.h"
#include "platform/ui/image.h"

namespace game {

bool ToggleHapticButton::ReadPreference() const {
    platform::Ref<DataService> data = Kesto::GetService<DataService>();
    return data && data->IsHapticEnabled();
}

void ToggleHapticButton::WritePreference(bool value) {
    if (platform::Ref<DataService> data = Kesto::GetService<DataService>())
        data->SetIsHapticEnabled(value);
}

}  // namespace game
