// Counting that stops at the ends of int instead of wrapping round (which is undefined
// behaviour, and would turn a long-lived count negative).
#pragma once

#include <limits>

namespace platform {

constexpr int SaturatingAdd(int value, int amount) {
    int sum = 0;
    if (__builtin_add_overflow(value, amount, &sum))
        return amount > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    return sum;
}

}  // namespace platform
