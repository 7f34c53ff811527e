// The combo meter and fever: every scoring hit fills the meter, time drains it, and in
// endless mode a full meter starts fever until the meter is empty or the player misses.
#pragma once

#include <cstdint>
#include <memory>

#include "game/gameplay/combo/combo_settings.h"
#include "game/gameplay/combo/game_mode.h"
#include "game/gameplay/levels/endless_level_configs.h"
#include "game/gameplay/run/gameplay_signals.h"
#include "platform/di/deps.h"
#include "platform/di/i_initializable.h"
#include "platform/di/i_tickable.h"
#include "platform/di/signal_bus.h"

namespace game {

class GameModeHandler final : public platform::IInitializable, public platform::ITickable {
  public:
    using Dependencies =
        platform::Deps<platform::SignalBus, platform::Optional<EndlessLevelConfigs>>;
    using Interfaces = platform::TypeList<platform::IInitializable, platform::ITickable>;

    GameModeHandler(std::shared_ptr<platform::SignalBus> signalBus,
                    std::shared_ptr<EndlessLevelConfigs> configs);
    ~GameModeHandler() override;
    GameModeHandler(const GameModeHandler&) = delete;
    GameModeHandler& operator=(const GameModeHandler&) = delete;

    void Initialize() override;
    // One frame: drain, leave fever on an empty meter, clamp to 0..100.
    void Tick() override;

    void ToggleFeverMode(bool inFeverMode);
    // A miss during fever: the meter empties and fever ends at once, for good: fills
    // still running are dropped and cannot start fever again.
    void QuitFeverMode();
    void OnScoreChanged(const ScoreChangedSignal& signal);

    float ComboValue() const { return comboValue; }
    ::game::GameMode GameMode() const { return gameMode; }
    bool CanReduce() const { return canReduce; }

  private:
    void UseRates(bool fever);
    ::game::ComboSettings ReadSettings() const;

    std::shared_ptr<EndlessLevelConfigs> endlessLevelConfigs;
    std::shared_ptr<platform::SignalBus> signalBus;
    bool canReduce = false;
    float comboValue = 0;
    float reduceValuePerSecond = 0;
    float increaseValuePerClick = 0;
    ::game::GameMode gameMode = ::game::GameMode::Normal;
    bool isEasyRush = false;

    platform::Connection scoreSubscription_;
    // Bumped by every quit: a fill that began before it does not test for fever.
    std::uint64_t quitCount_ = 0;
    // Read by the callbacks of fills and waits, which may outlive the handler.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace game
