// The level progress bar of the in-run menu: "Level n" to "Level n+1", its fill and
// marker easing to the score's share of the level target. Hidden in endless mode.
#pragma once

#include <memory>

#include "game/gameplay/run/gameplay_signals.h"
#include "platform/async/task.h"
#include "platform/core/component.h"
#include "platform/di/signal_bus.h"
#include "platform/tween/sequence.h"

namespace platform {
class Image;
class RectTransform;
class Text;
}  // namespace platform

namespace game {

class EndlessLevelHandler;

class ProgressBarController final : public platform::Component {
  public:
    static constexpr float kBarWidth = 961;
    static constexpr float kBarLeft = 481;

    void Init(std::shared_ptr<platform::SignalBus> bus);
    void HideBar();
    void OnScoreChange(const ScoreChangedSignal& signal);

    platform::Image* fillBar = nullptr;
    platform::Text* levelText = nullptr;
    platform::Text* nextLevelText = nullptr;
    platform::RectTransform* fillAmountIndicator = nullptr;

  protected:
    void OnDestroy() override;

  private:
    static platform::Task<void> FindHandlerAndLabel(platform::Ref<ProgressBarController> self);
    void SetLabels();

    platform::Ref<EndlessLevelHandler> endlessLevelHandler;
    std::shared_ptr<platform::SignalBus> signalBus;
    platform::Sequence _sequence;
    platform::Connection scoreSubscription_;
};

}  // namespace game
