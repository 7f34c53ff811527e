// The "+N" beside the player at every score change of the run: white in normal play,
// black in fever, fading out shortly after; a new change restarts it.
#pragma once

#include <memory>

#include "game/gameplay/combo/game_mode_handler.h"
#include "game/gameplay/run/gameplay_signals.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"
#include "platform/di/i_injectable.h"
#include "platform/di/signal_bus.h"
#include "platform/render/world_text.h"

namespace game {

class ScoreFeedback final : public platform::Component, public platform::IInjectable {
  public:
    static constexpr float kVisibleSeconds = 0.3f;
    static constexpr float kFadeSeconds = 0.2f;

    platform::Ref<platform::WorldText> feedbackText;
    // When set, the text stands upright this far inside the ring from this point (the
    // player's disc) each frame.
    platform::Ref<platform::Transform> anchor;
    float anchorDistance = 0.85f;

    void Inject(platform::Container& container) override;
    void SetSignalBus(std::shared_ptr<platform::SignalBus> bus);
    void SetGameModeHandler(std::shared_ptr<GameModeHandler> handler) {
        gameModeHandler = std::move(handler);
    }

    void OnScoreChanged(const ScoreChangedSignal& signal);
    void ShowFeedBackText(int scoreDif);

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

  private:
    void Subscribe();
    void Unsubscribe();

    std::shared_ptr<platform::SignalBus> signalBus;
    std::shared_ptr<GameModeHandler> gameModeHandler;
    platform::Connection subscription;
};

}  // namespace game
