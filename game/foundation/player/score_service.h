// A general score keeper: current and previous score in memory, final and best score in
// the preferences under "Kesto.ScoreService", with events for additions and resets.
#pragma once

#include <string>
#include <string_view>

#include "game/foundation/services/base_service.h"
#include "platform/core/signal.h"

namespace game {

class ScoreService final : public BaseService<ScoreService> {
  public:
    int ExecutionOrder() const override { return -99; }
    std::string SaveKeyPrefix() const override { return "Kesto.ScoreService"; }

    double CurrentScore() const { return currentScore; }
    // Values of 0 or less store 0.
    void SetCurrentScore(double value) { currentScore = value > 0 ? value : 0; }
    double PreviousScore() const { return previousScore; }
    void SetPreviousScore(double value) { previousScore = value; }
    // Read from and written to the preferences at every access.
    double FinalScore() const;
    void SetFinalScore(double value);
    double BestScore() const;
    void SetBestScore(double value);
    bool HasNewBestScore() const { return FinalScore() > BestScore(); }

    // Adds to the current score (never below 0), records it as the final score and
    // raises the best score to it, then raises OnScoreAdded.
    void Add(int amount);
    // Every score back to 0, the stored best included; raises OnScoreReset.
    void Reset();

    platform::Sink<> OnScoreAdded() { return scoreAdded.GetSink(); }
    platform::Sink<> OnScoreReset() { return scoreReset.GetSink(); }

  private:
    platform::Signal<> scoreAdded;
    platform::Signal<> scoreReset;
    std::string PrefKey(std::string_view name) const;

    double currentScore = 0;
    double previousScore = 0;
};

}  // namespace game
