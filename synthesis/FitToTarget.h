#pragma once

#include "SliderPositions.h"

#include <array>

// The sliders that come nearest to a target: its 256 samples (sample s at t = 2 pi s / 256)
// transformed forward by the program's own TFastFourier, and its first eight harmonics read off
// at the sliders' scale.
struct TFitResult
{
    // Whole positions, each -100..100; x0 imaginary is always 0 (it adds nothing to the curve).
    TSliderPositions Positions {};
    // Per slider (ScrollBar1..ScrollBar16): the harmonic lay beyond -100..100, or was not a
    // number, and Positions holds the nearest limit (0 for not a number) instead.
    std::array<bool, Synthesis::SliderCount> Clipped {};

    bool AnyClipped() const;
};

// With X_k the forward transform (kernel exp(+2 pi i k s / 256)) of the samples, the real part
// of x0 becomes 100 Re X_0 / 256 and those of x1..x7 200 Re X_k / 256, their imaginary parts
// 200 Im X_k / 256: the coefficients of cos kt and sin kt, each rounded to the nearest whole
// position (halves away from zero) and clipped to -100..100. Positions within -100..100 fitted
// from the curve they draw come back exactly. Runs one 256-point transform.
TFitResult FitToTarget(const TPeriod &Target);
