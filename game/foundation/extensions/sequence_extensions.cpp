/*
 * Picks a random index by weight and fills lists with random numbers, all drawn from the
 * platform's generator. Each call therefore advances that generator, and a list of n numbers takes
 * n draws.
 */
#include "game/foundation/extensions/sequence_extensions.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace game {

int SequenceExtensions::PriorityIndex(const std::vector<int>& weights) {
    if (weights.empty())
        return -1;
    // Summed in 64 bits, because a few large weights would overflow an int.
    std::int64_t sum = 0;
    for (int w : weights)
        sum += w;
    // Sums beyond the generator's integer range are held at its edge.
    std::int64_t bound = std::clamp<std::int64_t>(sum + 1, INT_MIN, INT_MAX);
    int r = platform::Random::Range(0, static_cast<int>(bound));
    std::int64_t running = 0;
    // The first index whose running total reaches r wins: for weights 2, 3, 5 and r = 4 the totals
    // are 2, then 5, so index 1 is returned.
    for (std::size_t i = 0; i < weights.size(); ++i) {
        running += weights[i];
        if (running >= r)
            return static_cast<int>(i);
    }
    return -1;
}

std::vector<float> SequenceExtensions::RandomFloatSequence(int length, float minVal, float maxVal) {
    std::vector<float> out;
    // This must come before reserve: a negative length cast to size_t would ask for an enormous
    // amount of memory.
    if (length <= 0)
        return out;
    out.reserve(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i)
        out.push_back(platform::Random::Range(minVal, maxVal));
    return out;
}

std::vector<int> SequenceExtensions::RandomIntSequence(int length, int minVal, int maxVal) {
    std::vector<int> out;
    if (length <= 0)
        return out;
    out.reserve(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i)
        out.push_back(platform::Random::Range(minVal, maxVal));
    return out;
}

}  // namespace game
