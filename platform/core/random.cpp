/*
 * Draws from one xorshift128 state that all callers share, so a replayed sequence needs the same
 * draws in the same order. InitState or SetState sets the start, and state() saves it. The state
 * has no lock, so calls must not overlap across threads.
 */
#include "platform/core/random.h"

namespace platform {
namespace {
Random::State gState{123456789u, 362436069u, 521288629u, 88675123u};
}  // namespace

void Random::InitState(std::int32_t seed) {
    // Each word from the previous one through the Mersenne-Twister initialiser, so
    // that nearby seeds give unrelated streams.
    std::uint32_t s = static_cast<std::uint32_t>(seed);
    gState.s0 = s;
    gState.s1 = 1812433253u * gState.s0 + 1u;
    gState.s2 = 1812433253u * gState.s1 + 1u;
    gState.s3 = 1812433253u * gState.s2 + 1u;
    if ((gState.s0 | gState.s1 | gState.s2 | gState.s3) == 0)
        gState.s3 = 1;
}

Random::State Random::state() {
    return gState;
}

void Random::SetState(const State& s) {
    gState = s;
    // An all-zero state would yield 0 forever.
    if ((gState.s0 | gState.s1 | gState.s2 | gState.s3) == 0)
        gState.s3 = 1;
}

std::uint32_t Random::NextUInt() {
    std::uint32_t t = gState.s0 ^ (gState.s0 << 11);
    gState.s0 = gState.s1;
    gState.s1 = gState.s2;
    gState.s2 = gState.s3;
    gState.s3 = gState.s3 ^ (gState.s3 >> 19) ^ (t ^ (t >> 8));
    return gState.s3;
}

int Random::Range(int minInclusive, int maxExclusive) {
    // Uses up no draw, and keeps the span below from being zero.
    if (minInclusive == maxExclusive)
        return minInclusive;
    std::uint32_t r = NextUInt();
    if (maxExclusive > minInclusive) {
        // Widened first, as the difference may not fit an int. Range(2, 5) has span 3 and gives 2,
        // 3 or 4.
        auto span =
            static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
        return static_cast<int>(static_cast<std::int64_t>(minInclusive) + r % span);
    }
    // A reversed range draws from (max, min], as the engine's did.
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(minInclusive) - maxExclusive);
    // Range(5, 2) gives 5, 4 or 3.
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) - r % span);
}

float Random::value() {
    // 23 bits convert to float exactly, and all bits set gives exactly 1.
    return static_cast<float>(NextUInt() & 0x7FFFFFu) / static_cast<float>(0x7FFFFFu);
}

float Random::Range(float minInclusive, float maxInclusive) {
    float t = value();
    return minInclusive + (maxInclusive - minInclusive) * t;
}

}  // namespace platform
