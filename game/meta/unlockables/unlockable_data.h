// One skin of the catalogue: its key, its look, how it is obtained, its flags and its gem
// price. A value: every read and write copies it.
#pragma once

#include <string>

#include "game/foundation/player/skin_look.h"
#include "game/foundation/player/unlock_type.h"

namespace game {

struct UnlockableData {
    std::string Id;
    SkinLook Skin;
    // Carried with the record; nothing reads it.
    SkinLook Layout;
    game::UnlockType UnlockType = game::UnlockType::Gems;
    bool IsUnlocked = false;
    bool isPendingClaim = false;
    float price = 0;

    // The empty record: no id, no look, Gems, both flags false, price 0.
    bool IsEmpty() const { return Id.empty(); }
};

}  // namespace game
