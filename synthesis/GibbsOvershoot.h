#pragma once

#include "IdealWaveform.h"
#include "SliderPositions.h"

#include <optional>

// The overshoot at a jump of the target (the Gibbs phenomenon) as a percentage of the jump.
//
// Over the 256 samples of one period (sample s at t = 2 pi s / 256): a sample is next to a jump
// on the jump's left side when it lies before the jump by at most half the way back to the
// previous jump, on its right side when after it by at most half the way on to the next (a
// sample half way between counts for both, a sample on a jump for neither). On each side the
// target's level is its limit at the jump there; the curve's excursion past it is how far the
// curve rises above it on the jump's high side, or falls below it on the low side. The overshoot
// is the largest excursion over every jump and side, divided by that jump's height, times 100;
// 0 when the curve stays within the levels everywhere.
//
// Curve is one period of the curve, sample 0 first (the drawn curve's, or SumPeriod of the
// masked positions). A target without jumps (none, half sine, triangle) has no overshoot.
std::optional<double> GibbsOvershoot(const TPeriod &Curve, TIdealWaveform Target);
