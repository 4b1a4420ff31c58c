#pragma once

#include "SliderPositions.h"

#include <cstdint>

// Each harmonic's own share of the drawn curve. With a_k and b_k the real and imaginary sliders
// of harmonic k divided by 100 and t = 2 pi s / 256 the phase of sample s (drawn at x = s + 1),
// harmonic 0 contributes a_0 and harmonic k = 1..7 contributes a_k cos(k t) + b_k sin(k t); the
// eight terms add up to the curve the synthesis cycle draws (the x0 imaginary slider adds
// nothing to the real part).
namespace Harmonics {

constexpr int Count = Synthesis::TermCount; // x0 .. x7
constexpr int Period = Synthesis::TransformLength; // samples in one period of the curve

// The harmonic a slider (0 = ScrollBar1 .. 15 = ScrollBar16) belongs to, 0..7.
constexpr int OfSlider(int SliderIndex)
{
    return SliderIndex % Count;
}

// Whether harmonic Harmonic (0..7) adds anything: for x0 only its real slider counts.
bool IsZero(const TSliderPositions &Positions, int Harmonic);

// The term of Harmonic (0..7) at sample Sample; Sample is taken modulo Period, so any integer
// (negative too) is accepted. Uses cosine and sine tables computed once on first use.
double Term(const TSliderPositions &Positions, int Harmonic, int Sample);

// The terms of Harmonic at samples 0 .. Period - 1, as Term gives them, into Out.
void PeriodOf(const TSliderPositions &Positions, int Harmonic, double (&Out)[Period]);

} // namespace Harmonics
