#pragma once

#include "SliderPositions.h"

#include <cstdint>

// The hidden positions of a challenge, the same on every machine and with every build: the
// generator and the mapping from its numbers to positions use plain 64-bit integer arithmetic
// only (no standard library distribution, whose results differ between libraries).

// SplitMix64 (Steele, Lea and Flood 2014, as Vigna publishes it): the state steps by
// 0x9E3779B97F4A7C15 and each output is the stepped state mixed. From state 0 it gives
// 0xE220A8397B1DCDAF, 0x6E789E6AA1B965F4, ...
class TSplitMix64
{
public:
    explicit TSplitMix64(std::uint64_t State)
        : FState(State)
    { }

    std::uint64_t Next();
    // A number in 0 .. Bound - 1, each equally likely: outputs below 2^64 mod Bound are drawn
    // again, and the rest is taken modulo Bound. Bound 0 gives 0 and draws nothing.
    std::uint64_t Below(std::uint64_t Bound);

private:
    std::uint64_t FState;
};

namespace Challenge {
constexpr int FirstLevel = 1;
constexpr int LastLevel = 5;
} // namespace Challenge

// Target number Index (1, 2, ... within a challenge) of level Level (1..5) for the class seed
// Seed. Each target has its own generator, started at the state
//   Seed ^ Mix(Level << 32 | Index),
// Mix being SplitMix64's output function, so that a target does not depend on the ones before.
// Level L chooses L different harmonics among x1..x7 by a partial shuffle of 1..7 (for i = 0 ..
// L - 1 swap place i with place i + Below(7 - i)); levels 1 and 2 give each its real position
// only (cosines), level 3 its imaginary position only (sines), levels 4 and 5 both, real first,
// harmonic by harmonic in the order chosen; level 5 then gives x0 its real position. Every
// position is a non-zero multiple of 10 in -100..100: Below(20) = 0..9 gives -100..-10, 10..19
// gives 10..100. A level outside 1..5 gives all zeros.
TSliderPositions ChallengeTarget(int Level, std::uint64_t Seed, std::uint32_t Index);
