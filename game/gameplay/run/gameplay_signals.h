// The signals of a run on the game scene's bus: the score, the level-up, the theme
// requests and fever. Plain values, declared by the gameplay installer.
#pragma once

#include "game/gameplay/mode_switch/theme_set_requested.h"

namespace game {

struct ScoreChangedSignal {
    bool IsNewHighScore = false;
    int CurrentScore = 0;
    int ScoreDif = 0;
    float CompletionPercentage = 0;
    bool IsStart = false;
};

struct LevelUpStartedSignal {};
struct LevelUpEndedSignal {};

struct ThemeChangeRequested {};
struct FeverModeStarted {};
struct FeverModeEnded {};

// A declared type that nothing fires.
struct LevelStartedSignal {};

}  // namespace game
