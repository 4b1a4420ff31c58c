#pragma once

#include "SliderPositions.h"

// The waveforms whose Fourier series the stored presets start, each the same series continued
// with the same rule to infinitely many terms, at the scale of the sliders (fundamental 1.0).
enum TIdealWaveform { iwNone, iwSquare, iwSaw, iwHalfSine, iwTriangle };

// The stored waveform the sixteen positions hold exactly, or iwNone (Reset's all-zero pattern
// included: it starts no series).
TIdealWaveform StoredWaveform(const TSliderPositions &Positions);

// The ideal waveform at phase Phase (radians, any finite value; t = 2 pi (x - 1) / 256 for
// sample x). With the cycle's convention (real slider: cosine, imaginary slider: sine):
//   iwSquare    pi/4 where cos t > 0, -pi/4 where cos t < 0 (high at t = 0)
//   iwSaw       (pi - t) / 2 for t in (0, 2 pi), falling
//   iwHalfSine  2 max(cos t, 0)
//   iwTriangle  pi t / 4 for |t| <= pi/2, mirrored about pi/2: peaks +-pi^2/8 at t = pi/2, 3pi/2
// At a jump the value is the middle of the two sides, as the series gives there. iwNone: 0.
double IdealValue(TIdealWaveform Waveform, double Phase);

// The phase of sample x (1-based as drawn): 2 pi (x - 1) / 256.
double SamplePhase(double X);
