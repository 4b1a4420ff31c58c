/*
 * Derives slider positions from one fixed sequence of draws, made by a generator local to the
 * call. The harmonics are shuffled first, then each chosen one takes its values. The order of
 * draws is part of the result, so adding, moving or skipping one changes the later values of that
 * target.
 */
#include "ChallengeTargets.h"

#include <array>
#include <utility>

namespace {

constexpr std::uint64_t Golden = 0x9E3779B97F4A7C15u;

// SplitMix64's output function.
std::uint64_t Mix(std::uint64_t Z)
{
    Z = (Z ^ (Z >> 30)) * 0xBF58476D1CE4E5B9u;
    Z = (Z ^ (Z >> 27)) * 0x94D049BB133111EBu;
    return Z ^ (Z >> 31);
}

// Shifting the upper half by one less closes the gap at zero: draw 9 gives -10, draw 10 gives 10.
std::int16_t NonZeroTens(TSplitMix64 &Generator)
{
    const auto Draw = std::int16_t(Generator.Below(20));
    return std::int16_t(10 * (Draw < 10 ? Draw - 10 : Draw - 9));
}

} // namespace

std::uint64_t TSplitMix64::Next()
{
    FState += Golden;
    return Mix(FState);
}

std::uint64_t TSplitMix64::Below(std::uint64_t Bound)
{
    if (Bound == 0)
        return 0;
    // 2^64 mod Bound, in unsigned arithmetic.
    const std::uint64_t Threshold = (0 - Bound) % Bound;
    // For Bound 7 the threshold is 2, so outputs 0 and 1 are redrawn and the outputs kept number a
    // multiple of 7.
    for (;;) {
        const std::uint64_t R = Next();
        if (R >= Threshold)
            return R % Bound;
    }
}

TSliderPositions ChallengeTarget(int Level, std::uint64_t Seed, std::uint32_t Index)
{
    TSliderPositions Positions {};
    if (Level < Challenge::FirstLevel || Level > Challenge::LastLevel)
        return Positions;
    TSplitMix64 Generator(Seed ^ Mix(std::uint64_t(Level) << 32 | Index));
    std::array<int, 7> Harmonics { 1, 2, 3, 4, 5, 6, 7 };
    for (int I = 0; I < Level; ++I) {
        // J never falls below I, so places already settled stay put and no harmonic is chosen
        // twice.
        const auto J = std::size_t(I) + std::size_t(Generator.Below(std::uint64_t(7 - I)));
        std::swap(Harmonics[std::size_t(I)], Harmonics[J]);
    }
    const bool Cosines = Level != 3;
    const bool Sines = Level >= 3;
    for (int I = 0; I < Level; ++I) {
        const auto K = std::size_t(Harmonics[std::size_t(I)]);
        if (Cosines)
            Positions[K] = NonZeroTens(Generator);
        if (Sines)
            Positions[K + Synthesis::TermCount] = NonZeroTens(Generator);
    }
    if (Level == 5)
        Positions[0] = NonZeroTens(Generator);
    return Positions;
}
