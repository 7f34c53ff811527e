/*
 * Keeps one non-owning difficulty pointer per world; a later registration replaces the earlier
 * one, and null means none.
 */
#include "game/gameplay/run/i_run_difficulty.h"

#include "game/foundation/services/world_static.h"

namespace game {
namespace {
struct DifficultySlot {
    IRunDifficulty* difficulty = nullptr;
};
}  // namespace

IRunDifficulty* IRunDifficulty::Current() {
    DifficultySlot* slot = WorldStatic<DifficultySlot>::TryGet();
    return slot ? slot->difficulty : nullptr;
}

void IRunDifficulty::Register(IRunDifficulty* difficulty) {
    WorldStatic<DifficultySlot>::Get().difficulty = difficulty;
}

void IRunDifficulty::Unregister(IRunDifficulty* difficulty) {
    // The comparison matters when a replacement registered first: the old object's leaving must
    // not clear the new one.
    if (DifficultySlot* slot = WorldStatic<DifficultySlot>::TryGet();
        slot && slot->difficulty == difficulty)
        slot->difficulty = nullptr;
}

}  // namespace game
