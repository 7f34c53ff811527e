// The analytics facade as the rest of the game sees it: loading-step progress, custom
// events, level progression and the application's pause.
#pragma once

#include <memory>
#include <string_view>

#include "framework/contracts/event_parameters.h"
#include "framework/contracts/game_event.h"

namespace framework {

class IKestoAnalyticsProvider {
  public:
    virtual ~IKestoAnalyticsProvider() = default;

    // "log_progress" with the step id and its status: 0 started, 1 done, 2 failed.
    virtual void TrackLogProgress(std::string_view progress, int status) = 0;
    virtual void TrackEvent(std::string_view name, const EventParameters& parameters) = 0;
    // Stops the level play timers while paused.
    virtual void OnApplicationPaused(bool paused) = 0;
    // Level start and level end; a null event or one without a level id is dropped with
    // an error log.
    virtual void OnGameStarted(const std::shared_ptr<GameEvent>& gameEvent) = 0;
    virtual void OnGamePlayed(const std::shared_ptr<GameEvent>& gameEvent) = 0;
};

}  // namespace framework
