#pragma once

#include "SliderPositions.h"

class TFastFourier;
class TPlotSink;

// Loads the positions as frequency lines 1..8 of Fourier's spectrum, each position p as
// (p / 100.0) * SpectrumSize, so that +100 gives an amplitude of 1.0 after the 1/N scaling.
// With PlotEnabled false it stops there. Otherwise it synthesises the signal by the inverse
// transform and hands Chart two periods of its real part: clear, colour clNavy, a move to x = 1,
// 512 segments to x = 1..512 and show. Allocates nothing.
void RunSynthesisCycle(
    const TSliderPositions &Positions, TFastFourier &Fourier, bool PlotEnabled, TPlotSink &Chart);
