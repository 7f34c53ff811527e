// The level being played, as the rewarded offers report it in their extras (the level
// service implements it).
#pragma once

#include <string>

namespace game {

class ICurrentLevel {
  public:
    virtual ~ICurrentLevel() = default;
    virtual int CurrentLevelNumber() const = 0;
    // Empty while no level is loaded.
    virtual std::string CurrentLevelId() const = 0;
};

}  // namespace game
