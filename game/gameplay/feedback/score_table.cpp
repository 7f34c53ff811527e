/*
 * Fills the score texts from the data service, with zeros when there is none. SetScore is the
 * entry for both modes: endless mode hands over to SetBestScoreTexts, level mode shows the run's
 * score and hides the best-score group.
 */
#include "game/gameplay/feedback/score_table.h"

#include <string>

#include "game/foundation/player/data_service.h"
#include "game/foundation/services/kesto.h"
#include "game/gameplay/mode_switch/endless_toggle_handler.h"
#include "game/gameplay/run/endless_level_handler.h"
#include "platform/core/objects.h"

namespace game {

namespace {
// A text that is not assigned is skipped, so a layout may leave out any of the lines.
void Show(const platform::Ref<platform::Text>& text, int value) {
    if (auto* t = text.Get())
        t->SetText(std::to_string(value));
}
}  // namespace

void ScoreTable::SetScore() {
    if (EndlessToggleHandler::IsEndless()) {
        SetBestScoreTexts();
        return;
    }
    platform::Ref<DataService> data = Kesto::GetService<DataService>();
    Show(currentScoreTMP, data ? data->CurrentScore : 0);
    if (auto* group = bestScoreGroup.Get())
        group->SetActive(false);
}

void ScoreTable::SetBestScoreTexts() {
    platform::Ref<DataService> data = Kesto::GetService<DataService>();
    const int current = data ? data->CurrentScore : 0;
    const int daily = data ? data->DailyBestScore() : 0;
    const int best = data ? data->BestScore() : 0;
    const auto* run = platform::FindObjectOfType<EndlessLevelHandler>();
    Show(currentScoreTMP, current);
    // The run's own flags decide, not a comparison here: with 40 points, a stored daily best of 35
    // and the flag set, 40 is shown. Without a run the stored values stand.
    Show(dailyBestTMP, run && run->IsNewDailyHighScore() ? current : daily);
    Show(bestScoreTMP, run && run->IsNewHighScore() ? current : best);
}

}  // namespace game
