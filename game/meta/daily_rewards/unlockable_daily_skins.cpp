/*
 * Answers the daily reward's questions about skins from the UnlockableService, looked up afresh on
 * each call, so without that service every answer is false.
 */
#include "game/meta/daily_rewards/unlockable_daily_skins.h"

#include "game/foundation/services/kesto.h"
#include "game/meta/unlockables/unlockable_service.h"

namespace game {

bool UnlockableDailySkins::HasSkin(std::string_view skinId) const {
    platform::Ref<UnlockableService> skins = Kesto::GetService<UnlockableService>();
    return skins && !skinId.empty() && !skins->Find(skinId).IsEmpty();
}

bool UnlockableDailySkins::IsSkinUnlocked(std::string_view skinId) const {
    platform::Ref<UnlockableService> skins = Kesto::GetService<UnlockableService>();
    return skins && skins->IsUnlocked(skinId);
}

bool UnlockableDailySkins::UnlockSkin(std::string_view skinId) {
    platform::Ref<UnlockableService> skins = Kesto::GetService<UnlockableService>();
    if (!skins)
        return false;
    UnlockableData skin = skins->Find(skinId);
    if (skin.IsEmpty())
        return false;
    skins->Unlock(skin, true);
    // Read back from the service rather than assumed, so true means that the skin is now reported
    // as unlocked, whatever Unlock did.
    return skins->IsUnlocked(skinId);
}

}  // namespace game
