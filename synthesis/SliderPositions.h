#pragma once

#include <array>
#include <cstdint>

// The sizes every part of the program shares.
namespace Synthesis {
// Points of the spectrum and of one synthesised period.
constexpr std::int16_t TransformLength = 256;
// x0..x7: the constant term and seven harmonics, each with a real and an imaginary slider.
constexpr int TermCount = 8;
constexpr int SliderCount = 2 * TermCount;
// Two periods are drawn: x = 1..512, a move to x = 1 and 512 segments, 513 points in all.
constexpr int DrawnSamples = 2 * TransformLength;
constexpr int DrawnPoints = DrawnSamples + 1;
} // namespace Synthesis

// Positions of ScrollBar1..ScrollBar16, each -100..100: first the real parts of x0..x7, then
// their imaginary parts.
using TSliderPositions = std::array<std::int16_t, Synthesis::SliderCount>;

// One synthesised period: the real parts of the 256 time samples, sample 0 first.
using TPeriod = std::array<double, Synthesis::TransformLength>;
