/*
 * Works out a countdown's remaining seconds from a given clock value, clamping the stored figure
 * but not the one that decides expiry.
 */
#include "game/foundation/save/timer_object.h"

#include <algorithm>
#include <limits>

namespace game {
namespace {

// startTime + duration - now, kept in range of the 32-bit field.
std::int64_t Left(std::int64_t startTime, std::int32_t duration, std::int64_t now) {
    return startTime + static_cast<std::int64_t>(duration) - now;
}

}  // namespace

std::int32_t TimerObject::CalculateRemainingTime(std::int64_t currentTime) {
    std::int64_t left = std::max<std::int64_t>(0, Left(startTime, duration, currentTime));
    // Start 100, duration 60 and clock 130 leave 30; a clock far before the start would overflow
    // the field and gives 2147483647 instead.
    remainingTime = static_cast<std::int32_t>(
        std::min<std::int64_t>(left, std::numeric_limits<std::int32_t>::max()));
    return remainingTime;
}

bool TimerObject::IsTimeOut(std::int64_t currentTime) {
    CalculateRemainingTime(currentTime);
    return Left(startTime, duration, currentTime) <= 0;
}

}  // namespace game
