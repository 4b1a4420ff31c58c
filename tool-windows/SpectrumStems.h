#pragma once

#include "SliderPositions.h"

#include <QByteArray>

#include <array>

// The spectrum as the Spectrum window draws and exports it, with no widget. For x_k, a_k and b_k
// are its real and imaginary positions / 100 and its term of the sum is
// a_k cos kt + b_k sin kt = A_k cos(kt - phi_k), A_k = sqrt(a_k^2 + b_k^2),
// phi_k = atan2(b_k, a_k). x0's imaginary part is in no drawn sum, so x0's amplitude is |a_0|
// and its phase 0 or 180 degrees.
struct TSpectrumStem
{
    double Real = 0.0;
    double Imag = 0.0;
    double Amplitude = 0.0;
    // In degrees, -180 < phase <= 180; meaningful only where HasPhase.
    double PhaseDegrees = 0.0;
    // False where the amplitude is 0: a zero has no phase.
    bool HasPhase = false;
};

using TSpectrumStems = std::array<TSpectrumStem, Synthesis::TermCount>;

// The stems of x0..x7 for Positions as they are; apply the terms mask first where the marking
// should leave terms out (the view draws masked stems, hollow, at their values).
TSpectrumStems SpectrumStems(const TSliderPositions &Positions);

// The largest amplitude of the eight; 0 when every term is zero.
double LargestAmplitude(const TSpectrumStems &Stems);

// Amplitude in decibels relative to Largest: 20 log10(Amplitude / Largest), 0 for the largest
// itself; minus infinity for a zero amplitude or a zero Largest.
double RelativeDecibels(double Amplitude, double Largest);

// The spectrum as CSV: a '#' line naming the program, the header "k,real,imaginary,amplitude,
// phase", then one line for each of x0..x7 with the values above (phase in degrees), each with
// 17 significant digits so that it reads back as the very double, in the C locale whatever the
// language. The phase is left empty where there is none. The real and imaginary columns are the
// positions / 100 as they are, x0's imaginary part too. Apply the terms mask first for an
// export of the sum.
QByteArray WriteSpectrumCsv(const TSliderPositions &Positions);
