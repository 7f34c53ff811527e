// A service that follows the player-data counters; the data service starts every one it
// finds before it loads the record, so they hear the first OnDataUpdated.
#pragma once

namespace game {

class IPlayerDataObserver {
  public:
    virtual ~IPlayerDataObserver() = default;
    // Starts the observer when it has not started yet.
    virtual void StartObserving() = 0;
};

}  // namespace game
