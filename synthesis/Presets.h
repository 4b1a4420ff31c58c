#pragma once

#include "SliderPositions.h"

#include <array>
#include <cstdint>

// Slider positions ScrollBar1..ScrollBar16 (x0..x7 real, then x0..x7 imaginary) of each preset:
// the start of each waveform's Fourier series, its fundamental at 100.
enum TPreset : std::uint8_t { prReset, prSquare, prSaw, prHalfSine, prTriangle, prCount };
// clang-format off
inline constexpr std::array<TSliderPositions, prCount> Presets{{
    //            real x0 .. x7                            imaginary x0 .. x7
    /* Reset */   {  0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0},
    /* Square */  {  0, 100,   0, -33,   0,  20,   0, -16,   0,   0,   0,   0,   0,   0,   0,   0},
    /* Saw */     {  0,   0,   0,   0,   0,   0,   0,   0,   0, 100,  50,  33,  25,  20,  16,  14},
    /* HalfSine */{ 63, 100,  42,   0,  -8,   0,   4,   0,   0,   0,   0,   0,   0,   0,   0,   0},
    /* Triangle */{  0,   0,   0,   0,   0,   0,   0,   0,   0, 100,   0, -11,   0,   4,   0,  -2},
}};
// clang-format on
