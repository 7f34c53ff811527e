// One persistent countdown in whole seconds of wall-clock time, kept in the save file
// by the timer service. remainingTime is recomputed from a clock and not stored.
#pragma once

#include <cstdint>
#include <string>

namespace game {

class TimerObject {
  public:
    TimerObject() = default;
    TimerObject(std::string id, std::int64_t startTime, std::int32_t duration)
        : startTime(startTime), id(std::move(id)), duration(duration) {}

    std::int64_t StartTime() const { return startTime; }
    const std::string& ID() const { return id; }
    std::int32_t Duration() const { return duration; }
    std::int32_t SavedRemainingTime() const { return savedRemainingTime; }
    std::int32_t RemainingTime() const { return remainingTime; }

    // Sets remainingTime from the clock value; true when the countdown is over
    // (a remaining time of 0 counts as over).
    bool IsTimeOut(std::int64_t currentTime);
    std::int32_t CalculateRemainingTime(std::int64_t currentTime);
    std::int32_t GetOfflineTimeInSeconds() const { return remainingTime - savedRemainingTime; }
    void SaveRemainingTime() { savedRemainingTime = remainingTime; }

    bool operator==(const TimerObject&) const = default;

    // Stored, in this order.
    std::int64_t startTime = 0;
    std::string id;
    std::int32_t duration = 0;
    std::int32_t savedRemainingTime = 0;
    // Not stored.
    std::int32_t remainingTime = 0;
};

}  // namespace game
