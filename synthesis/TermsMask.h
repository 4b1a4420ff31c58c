#pragma once

#include "SliderPositions.h"

// Which terms enter the sum: "up to xN" keeps x0 and x1..xN, N = 0..7; 7 is every term. The
// sliders keep their positions; only what is synthesised, shown or played leaves the others out.
namespace TermsMask {
constexpr int None = 0; // x0 alone
constexpr int All = Synthesis::TermCount - 1; // x0..x7

// UpTo reduced to 0..All: below 0 counts as 0, above All as All.
int Clamped(int UpTo);

// Whether harmonic Harmonic (0..7) is in the sum "up to x UpTo"; x0 always is. A harmonic
// outside 0..7 is in no sum.
bool InSum(int Harmonic, int UpTo);

// Whether slider SliderIndex (0 = ScrollBar1 .. 15 = ScrollBar16) is in the sum; both sliders of
// a harmonic go together. An index outside 0..15 is in no sum.
bool SliderInSum(int SliderIndex, int UpTo);

// Positions with both sliders of every harmonic above x UpTo set to 0 (UpTo as Clamped gives).
TSliderPositions Masked(const TSliderPositions &Positions, int UpTo);
} // namespace TermsMask
