/*
 * Binds a toggle to the classic endless flag in the data service; with no such service it reads as
 * off and a write is dropped.
 */
#include "game/ui/buttons/toggle_mode_button.h"

#include "game/foundation/player/data_service.h"
#include "platform/ui/image.h"

namespace game {

bool ToggleModeButton::ReadPreference() const {
    platform::Ref<DataService> data = Kesto::GetService<DataService>();
    return data && data->IsClassicEndlessEnabled();
}

void ToggleModeButton::WritePreference(bool value) {
    if (platform::Ref<DataService> data = Kesto::GetService<DataService>())
        data->SetIsClassicEndlessEnabled(value);
}

}  // namespace game
