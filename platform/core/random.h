// The one shared random generator (xorshift128). The same seed gives the same sequence
// on every machine; the distributions are our own, not the standard library's.
#pragma once

#include <cstdint>

namespace platform {

class Random {
  public:
    struct State {
        std::uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
        bool operator==(const State&) const = default;
    };

    static void InitState(std::int32_t seed);
    static State state();
    static void SetState(const State& s);

    // [min, max) for integers; min when max <= min ... see Range.
    static int Range(int minInclusive, int maxExclusive);
    // [min, max] for floats.
    static float Range(float minInclusive, float maxInclusive);
    // [0, 1].
    static float value();

    static std::uint32_t NextUInt();
};

}  // namespace platform
