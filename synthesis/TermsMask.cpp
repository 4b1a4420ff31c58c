/*
 * Decides which harmonics count in the sum; Masked asks SliderInSum for each slider, which asks
 * InSum.
 */
#include "TermsMask.h"

#include <algorithm>

namespace TermsMask {

int Clamped(int UpTo)
{
    return std::clamp(UpTo, None, All);
}

bool InSum(int Harmonic, int UpTo)
{
    return Harmonic >= 0 && Harmonic < Synthesis::TermCount && Harmonic <= Clamped(UpTo);
}

bool SliderInSum(int SliderIndex, int UpTo)
{
    // The range is tested before the remainder is taken: 16 % 8 = 0 would otherwise pass as x0.
    return SliderIndex >= 0 && SliderIndex < Synthesis::SliderCount
        && InSum(SliderIndex % Synthesis::TermCount, UpTo);
}

TSliderPositions Masked(const TSliderPositions &Positions, int UpTo)
{
    TSliderPositions Result = Positions;
    for (int Slider = 0; Slider < Synthesis::SliderCount; ++Slider)
        if (!SliderInSum(Slider, UpTo))
            Result[std::size_t(Slider)] = 0;
    return Result;
}

} // namespace TermsMask
