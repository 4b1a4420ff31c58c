#pragma once

#include "IdealWaveform.h"
#include "SliderPositions.h"

#include <vector>

// A target is one of the ideal waveforms (IdealValue gives it as a function of the phase t): here
// its whole Fourier series and what is measured against it. The sum the sliders make is
// f(t) = a0 + sum over k = 1..7 of (a_k cos kt + b_k sin kt), a_k and b_k the real and imaginary
// positions of x_k divided by 100 (the x0 imaginary slider adds nothing to the drawn curve).

// One harmonic of a series: f contains Cos cos kt + Sin sin kt (for k = 0 the constant Cos).
struct TSeriesTerm
{
    double Cos = 0.0;
    double Sin = 0.0;
};

// Harmonic K (0 or more) of Target's series, in closed form, at the sliders' scale:
//   iwSquare    cos t - cos 3t / 3 + cos 5t / 5 - ...
//   iwSaw       sin t + sin 2t / 2 + sin 3t / 3 + ...
//   iwHalfSine  2/pi + cos t + 4/pi (cos 2t / 3 - cos 4t / 15 + cos 6t / 35 - ...)
//   iwTriangle  sin t - sin 3t / 9 + sin 5t / 25 - ...
// iwNone and a negative K give zeros.
TSeriesTerm TargetTerm(TIdealWaveform Target, int K);

// The mean of Target's square over one period, in closed form: pi^2/16, pi^2/12, 1, pi^4/192;
// 0 for iwNone.
double TargetMeanSquare(TIdealWaveform Target);

// The sum's term K (0..7) as Positions give it, positions / 100; outside 0..7 zeros.
TSeriesTerm SumTerm(const TSliderPositions &Positions, int K);

// The root of the mean of (f(t) - target(t))^2 over one continuous period, exact by Parseval's
// theorem: the squared differences of the first eight harmonics plus the energy of the target's
// series above x7 (its mean square less the first eight harmonics'). Against iwNone it is the
// RMS of f itself. Apply the terms mask to Positions first where one is in force.
double ContinuousRmsDifference(const TSliderPositions &Positions, TIdealWaveform Target);
// The root of the mean of (Curve - Target)^2 over the 256 samples of a period: for a target given
// only as samples, this is the continuous RMS difference to the target's own series (its 128
// harmonics, Parseval over the samples' forward transform), since the squared difference of two
// series below the 128th harmonic averages over 256 samples as over the continuous period.
double SampledRmsDifference(const TPeriod &Curve, const TPeriod &Target);

// A jump of the target: at phase Phase (in [0, 2 pi)) the level goes from Before (the limit from
// the left) to After (the limit from the right).
struct TTargetJump
{
    double Phase = 0.0;
    double Before = 0.0;
    double After = 0.0;
};

// Target's jumps in one period, by rising phase: the square falls at pi/2 and rises at 3 pi/2,
// the saw tooth rises by pi at 0; the others are continuous and have none.
std::vector<TTargetJump> TargetJumps(TIdealWaveform Target);

// Target at the 256 sample phases of one period (sample s at t = 2 pi s / 256), the middle of
// the two sides where a sample falls on a jump.
TPeriod SampledTarget(TIdealWaveform Target);

// The sum of Positions' terms at the 256 sample phases, as the terms of Harmonics give it: the
// drawn curve's period up to rounding.
TPeriod SumPeriod(const TSliderPositions &Positions);
