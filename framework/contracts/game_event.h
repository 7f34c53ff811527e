// The level-start and level-end analytics event of one level: its 0-based index, its id
// and, at the end, how long it was played.
#pragma once

#include <string>
#include <utility>

#include "framework/contracts/progression_event.h"

namespace framework {

class GameEvent : public ProgressionEvent {
  public:
    GameEvent(int levelIndex, std::string levelId)
        : LevelIndex(levelIndex), LevelId(std::move(levelId)) {}

    int LevelIndex = 0;
    std::string LevelId;
    // Seconds played; not positive means "take it from the level timer".
    float Duration = 0;
};

}  // namespace framework
