#include "game/menus/common/run_links.h"

#include "game/foundation/services/world_static.h"

namespace game {
namespace {

struct Links {
    std::function<bool(std::string_view)> unlocks;
    bool hasShield = false;
};

Links& State() {
    return WorldStatic<Links>::Get();
}

}  // namespace

bool RunLinks::IsFeatureUnlocked(std::string_view featureId, int /*indexOffset*/) {
    const auto& unlocks = State().unlocks;
    return !unlocks || unlocks(featureId);
}

void RunLinks::SetFeatureUnlocks(std::function<bool(std::string_view)> unlocks) {
    State().unlocks = std::move(unlocks);
}

bool RunLinks::PlayerHasShield() {
    return State().hasShield;
}

void RunLinks::SetPlayerHasShield(bool value) {
    State().hasShield = value;
}

bool RunLinks::EquipPlayerShield() {
    // No player object yet: the shield waits for the next run's player.
    return false;
}

}  // namespace game
