/*
 * Matches slider positions to a stored preset's waveform and evaluates ideal waveforms at a given
 * phase. IdealValue first reduces the phase to one period, so its branches need to cover only that
 * range.
 */
#include "IdealWaveform.h"

#include "Presets.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double Pi = M_PI;

// Phase reduced to [0, 2 pi).
double Reduced(double Phase)
{
    const double R = std::fmod(Phase, 2.0 * Pi);
    return R < 0.0 ? R + 2.0 * Pi : R;
}

} // namespace

TIdealWaveform StoredWaveform(const TSliderPositions &Positions)
{
    // Only an exact match of the whole array counts, and the first matching row decides.
    for (const TPresetRow &Row : PresetTable)
        if (Positions == Row.Positions)
            return Row.Ideal;
    return iwNone;
}

double IdealValue(TIdealWaveform Waveform, double Phase)
{
    const double t = Reduced(Phase);
    switch (Waveform) {
    case iwSquare: {
        const double C = std::cos(t);
        // cos t is not exactly 0 at the jumps in doubles: compare the phase with them instead.
        if (t == 0.5 * Pi || t == 1.5 * Pi)
            return 0.0;
        return C > 0.0 ? Pi / 4.0 : -Pi / 4.0;
    }
    case iwSaw:
        // The formula alone would give pi/2 at 0, the upper side of the jump, instead of the
        // middle.
        return t == 0.0 ? 0.0 : (Pi - t) / 2.0;
    case iwHalfSine:
        return 2.0 * std::max(std::cos(t), 0.0);
    case iwTriangle:
        // The three pieces meet: both formulas give pi^2/8 at pi/2 and -pi^2/8 at 3pi/2.
        if (t <= 0.5 * Pi)
            return Pi * t / 4.0;
        if (t <= 1.5 * Pi)
            return Pi * (Pi - t) / 4.0;
        return Pi * (t - 2.0 * Pi) / 4.0;
    case iwNone:
        break;
    }
    return 0.0;
}

double SamplePhase(double X)
{
    return 2.0 * Pi * (X - 1.0) / Synthesis::TransformLength;
}
