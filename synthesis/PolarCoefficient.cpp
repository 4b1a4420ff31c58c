/*
 * Converts between a pair of whole slider positions and an amplitude with a phase in degrees.
 * Going to positions, the amplitude is first shortened to fit the square that the slider limits
 * form, then both parts are rounded. As rounding can hide a small turn, PhaseStepTarget repeats
 * that conversion until the pair changes.
 */
#include "PolarCoefficient.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double DegreesPerRadian = 57.295779513082320876798154814105;

std::int16_t NearestPosition(double Value)
{
    const long Rounded = std::lround(Value);
    // Clamped while still a long, so the narrowing cannot wrap.
    return static_cast<std::int16_t>(
        std::clamp<long>(Rounded, -PolarCoefficient::Limit, PolarCoefficient::Limit));
}

} // namespace

double CoefficientAmplitude(const TCoefficientPair &Pair)
{
    return std::hypot(double(Pair.Real), double(Pair.Imag));
}

double CoefficientPhase(const TCoefficientPair &Pair)
{
    return std::atan2(double(Pair.Imag), double(Pair.Real)) * DegreesPerRadian;
}

namespace {

struct TDirection
{
    double Cos;
    double Sin;
};

TDirection Direction(double PhaseDegrees)
{
    // Reduced first, so that large angles keep their precision and 90 and 180 land on the axes.
    const double Turned = std::remainder(PhaseDegrees, 360.0);
    return { std::cos(Turned / DegreesPerRadian), std::sin(Turned / DegreesPerRadian) };
}

} // namespace

double ShortenedAmplitude(double Amplitude, double PhaseDegrees)
{
    if (!std::isfinite(Amplitude) || !std::isfinite(PhaseDegrees) || Amplitude <= 0.0)
        return 0.0;
    const TDirection Along = Direction(PhaseDegrees);
    // The distance from the centre to the edge of the square: Limit along an axis, about 1.414
    // times Limit at 45 degrees. Shortening the length keeps the direction, which clamping each
    // part separately would turn. The divisor is at least about 0.707.
    const double Reach
        = PolarCoefficient::Limit / std::max(std::abs(Along.Cos), std::abs(Along.Sin));
    return std::min(Amplitude, Reach);
}

TCoefficientPair PolarToCoefficients(double Amplitude, double PhaseDegrees)
{
    const double Length = ShortenedAmplitude(Amplitude, PhaseDegrees);
    if (Length == 0.0)
        return {};
    const TDirection Along = Direction(PhaseDegrees);
    return { NearestPosition(Length * Along.Cos), NearestPosition(Length * Along.Sin) };
}

double WrappedPhase(double Degrees)
{
    // The result lies in -180..180, so 270 becomes -90.
    return std::isfinite(Degrees) ? std::remainder(Degrees, 360.0) : 0.0;
}

double PhaseStepTarget(const TCoefficientPair &Pair, double FromDegrees, double StepDegrees)
{
    return PhaseStepTarget(Pair, CoefficientAmplitude(Pair), FromDegrees, StepDegrees);
}

double PhaseStepTarget(
    const TCoefficientPair &Pair, double Amplitude, double FromDegrees, double StepDegrees)
{
    if (!std::isfinite(StepDegrees))
        return FromDegrees;
    const double First = std::remainder(FromDegrees + StepDegrees, 360.0);
    // The default pair is not searched from, and a zero step must leave here before the division
    // below.
    if (Pair == TCoefficientPair {} || StepDegrees == 0.0)
        return First;
    // At most one full turn, and at most 36000 tries for tiny steps. A step beyond 360 degrees
    // gives no tries and falls through to First.
    const int Steps = int(std::min(360.0 / std::abs(StepDegrees), 36000.0));
    for (int K = 1; K <= Steps; ++K) {
        const double Angle = FromDegrees + K * StepDegrees;
        // With amplitude 10 at 0 degrees and a step of 1, the sine part is 0.17, then 0.35, then
        // 0.52, so the pair first changes at 3 degrees.
        if (PolarToCoefficients(Amplitude, Angle) != Pair)
            return std::remainder(Angle, 360.0);
    }
    return First;
}
