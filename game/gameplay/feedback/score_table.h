// The score lines of the second-chance popup and the level-end menu: the run's score and,
// in endless mode, the daily and all-time bests (the run's score where it beat them).
#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/ui/text.h"

namespace game {

class ScoreTable final : public platform::Component {
  public:
    platform::Ref<platform::Text> currentScoreTMP;
    platform::Ref<platform::Text> bestScoreTMP;
    platform::Ref<platform::Text> dailyBestTMP;
    platform::Ref<platform::GameObject> bestScoreGroup;

    void SetScore();
    void SetBestScoreTexts();
};

}  // namespace game
