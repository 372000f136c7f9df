#pragma once
#include <cstdint>

// The noise generator of the noise effects. Its seed starts at 0 with the
// program and is never taken from the clock, so every run sees the same
// sequence (0, 8, 219, 51, 69, ...), continued from call to call. Each
// thread has a state of its own: the knob panel's renders, all on the
// user-interface thread, continue one sequence, while renders on other
// threads (the batch renderer's) run side by side without sharing it.
namespace NoiseGenerator {

// One step of the generator is seed -> seed * kMultiplier + kIncrement,
// modulo 2^32.
constexpr uint32_t kMultiplier = 134775813u;
constexpr uint32_t kIncrement = 1u;

constexpr uint32_t Step(uint32_t seed) { return seed * kMultiplier + kIncrement; }

// The value, 0 to 254, that a seed yields.
constexpr int32_t ValueOf(uint32_t seed) { return int32_t((uint64_t(seed) * 255u) >> 32); }

inline thread_local uint32_t Seed = 0;

// Advances the seed and yields its value.
inline int32_t Next()
{
    Seed = Step(Seed);
    return ValueOf(Seed);
}

// The seed `draws` steps after `seed`, in O(log draws): n steps of
// s -> a*s + c compose to s -> A*s + C, and two such maps compose to another.
// Lets a render start any part of the picture where the sequence would be.
inline uint32_t Advance(uint32_t seed, uint64_t draws)
{
    uint32_t mul = 1, add = 0;                             // the composed map so far
    uint32_t stepMul = kMultiplier, stepAdd = kIncrement; // 2^i single steps
    while (draws != 0) {
        if (draws & 1) {
            mul *= stepMul;
            add = add * stepMul + stepAdd;
        }
        stepAdd = stepAdd * stepMul + stepAdd;
        stepMul *= stepMul;
        draws >>= 1;
    }
    return seed * mul + add;
}

} // namespace NoiseGenerator
