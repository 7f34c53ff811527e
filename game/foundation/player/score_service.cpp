/*
 * Keeps the running score in memory and passes the final and best scores through the preferences
 * as text, so a read of either parses the stored value afresh. Add and Reset change memory first,
 * then the preferences, and emit their signal last, so listeners see the finished values.
 */
#include "game/foundation/player/score_service.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/foundation/save/preference_text.h"
#include "platform/storage/preferences.h"

namespace game {

std::string ScoreService::PrefKey(std::string_view name) const {
    return fmt::format("{}.{}", SaveKeyPrefix(), name);
}

double ScoreService::FinalScore() const {
    return PreferenceText::GetDouble(PrefKey("FinalScore"), 0);
}
void ScoreService::SetFinalScore(double value) {
    platform::Preferences::SetString(PrefKey("FinalScore"), PreferenceText::FromDouble(value));
}
double ScoreService::BestScore() const {
    return PreferenceText::GetDouble(PrefKey("BestScore"), 0);
}
void ScoreService::SetBestScore(double value) {
    platform::Preferences::SetString(PrefKey("BestScore"), PreferenceText::FromDouble(value));
}

void ScoreService::Add(int amount) {
    double next = currentScore + amount;
    if (next <= 0)
        next = 0;
    previousScore = currentScore;
    currentScore = next;
    SetFinalScore(next);
    // FinalScore() already returns the value stored by the line before: with a stored best of 4
    // and 10 just recorded, the best becomes 10.
    SetBestScore(std::max(FinalScore(), BestScore()));
    scoreAdded.Emit();
}

void ScoreService::Reset() {
    currentScore = 0;
    previousScore = 0;
    SetFinalScore(0);
    SetBestScore(0);
    scoreReset.Emit();
}

}  // namespace game
