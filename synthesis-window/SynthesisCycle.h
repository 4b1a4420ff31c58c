#pragma once

#include <array>
#include <cstdint>

class TFastFourier;
class TPlotSink;

// Positions of ScrollBar1..ScrollBar16, each -100..100: first the real parts of x0..x7, then
// their imaginary parts.
using TSliderPositions = std::array<std::int16_t, 16>;

// Loads the positions as frequency lines 1..8 of Fourier's spectrum, each position p as
// (p / 100.0) * SpectrumSize, so that +100 gives an amplitude of 1.0 after the 1/N scaling.
// With PlotEnabled false it stops there. Otherwise it synthesises the signal by the inverse
// transform and hands Chart two periods of its real part: clear, colour clNavy, a move to x = 1,
// 512 segments to x = 1..512 and show. Allocates nothing.
void RunSynthesisCycle(
    const TSliderPositions &Positions, TFastFourier &Fourier, bool PlotEnabled, TPlotSink &Chart);
