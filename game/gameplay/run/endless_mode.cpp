/*
 * Reads and writes one flag per world, told apart from other stored bools by a private tag type.
 */
#include "game/gameplay/run/endless_mode.h"

#include "game/foundation/services/world_static.h"

namespace game {
namespace {
struct EndlessTag {};
}  // namespace

bool EndlessMode::IsEndless() {
    return WorldStatic<bool, EndlessTag>::Get();
}

void EndlessMode::SetIsEndless(bool value) {
    WorldStatic<bool, EndlessTag>::Get() = value;
}

}  // namespace game
