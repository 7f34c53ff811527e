// The in-world score board above the ring: the score, pulsing at every change, and the
// target (or the best in endless mode) below it; announces a new best once a run.
#pragma once

#include <memory>

#include "game/gameplay/run/gameplay_signals.h"
#include "platform/core/component.h"
#include "platform/di/i_injectable.h"
#include "platform/di/signal_bus.h"

namespace platform {
class WorldText;
}

namespace game {

class ScoreBoard final : public platform::Component, public platform::IInjectable {
  public:
    void Inject(platform::Container& container) override;
    void SetSignalBus(std::shared_ptr<platform::SignalBus> bus);

    void LevelStarted(bool isEndless, int target);
    void OnScoreChanged(const ScoreChangedSignal& signal);

    platform::WorldText* scoreText = nullptr;
    platform::WorldText* targetText = nullptr;
    platform::WorldText* targetCountText = nullptr;

    bool BestAppeared() const { return bestAppeared; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void AnnounceBest();
    void Subscribe();
    void Unsubscribe();

    std::shared_ptr<platform::SignalBus> signalBus;
    bool bestAppeared = false;
    platform::Connection subscription_;
};

}  // namespace game
