#pragma once

#include <cstdint>

// One harmonic's pair of slider positions, each -100..100.
struct TCoefficientPair
{
    std::int16_t Real = 0;
    std::int16_t Imag = 0;

    bool operator==(const TCoefficientPair &Other) const
    {
        return Real == Other.Real && Imag == Other.Imag;
    }
    bool operator!=(const TCoefficientPair &Other) const { return !(*this == Other); }
};

namespace PolarCoefficient {
constexpr std::int16_t Limit = 100;
} // namespace PolarCoefficient

// sqrt(Real^2 + Imag^2), 0 .. 100 * sqrt(2).
double CoefficientAmplitude(const TCoefficientPair &Pair);
// atan2(Imag, Real) in degrees, -180..180; 0 for the pair (0, 0), whose phase is free.
double CoefficientPhase(const TCoefficientPair &Pair);

// The pair of integer positions nearest to Amplitude at PhaseDegrees (any finite angle; 450
// is 90). An amplitude beyond the square of positions is first shortened along its own
// direction to the square's edge, so the phase stays the one asked for and only the amplitude
// is cut; then each part is rounded to the nearest integer, halves away from zero. An amplitude
// of 0 or less, or a value that is not finite, gives (0, 0).
TCoefficientPair PolarToCoefficients(double Amplitude, double PhaseDegrees);
// The length PolarToCoefficients keeps of Amplitude at PhaseDegrees before it rounds: Amplitude,
// or less where the square of positions ends along that direction. 0 for what gives (0, 0)
// before rounding (an amplitude of 0 or less, a value that is not finite).
double ShortenedAmplitude(double Amplitude, double PhaseDegrees);
// Any finite angle in -180..180, as a phase box shows it (270 is -90, -190 is 170); 0 for one
// that is not finite.
double WrappedPhase(double Degrees);

// Where a phase step of StepDegrees from FromDegrees lands: the first FromDegrees + k *
// StepDegrees (k = 1, 2, ... up to a whole turn) at which Pair, kept at its amplitude, moves to
// other positions, so that no step is lost to rounding; reduced to -180..180. A zero pair, which
// no phase moves, and a zero step give FromDegrees + StepDegrees; a step that is not finite
// gives FromDegrees.
double PhaseStepTarget(const TCoefficientPair &Pair, double FromDegrees, double StepDegrees);
// The same for a pair that stands for Amplitude (the one typed, which rounding has moved Pair
// away from) instead of its own.
double PhaseStepTarget(
    const TCoefficientPair &Pair, double Amplitude, double FromDegrees, double StepDegrees);
