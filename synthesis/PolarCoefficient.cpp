#include "PolarCoefficient.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double DegreesPerRadian = 57.295779513082320876798154814105;

std::int16_t NearestPosition(double Value)
{
    const long Rounded = std::lround(Value);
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

TCoefficientPair PolarToCoefficients(double Amplitude, double PhaseDegrees)
{
    if (!std::isfinite(Amplitude) || !std::isfinite(PhaseDegrees) || Amplitude <= 0.0)
        return {};
    // Reduced first, so that large angles keep their precision and 90 and 180 land on the axes.
    const double Turned = std::remainder(PhaseDegrees, 360.0);
    const double Cos = std::cos(Turned / DegreesPerRadian);
    const double Sin = std::sin(Turned / DegreesPerRadian);
    const double Reach = PolarCoefficient::Limit / std::max(std::abs(Cos), std::abs(Sin));
    const double Length = std::min(Amplitude, Reach);
    return { NearestPosition(Length * Cos), NearestPosition(Length * Sin) };
}

double PhaseStepTarget(const TCoefficientPair &Pair, double FromDegrees, double StepDegrees)
{
    if (!std::isfinite(StepDegrees))
        return FromDegrees;
    const double First = std::remainder(FromDegrees + StepDegrees, 360.0);
    if (Pair == TCoefficientPair {} || StepDegrees == 0.0)
        return First;
    const double Amplitude = CoefficientAmplitude(Pair);
    const int Steps = int(std::min(360.0 / std::abs(StepDegrees), 36000.0));
    for (int K = 1; K <= Steps; ++K) {
        const double Angle = FromDegrees + K * StepDegrees;
        if (PolarToCoefficients(Amplitude, Angle) != Pair)
            return std::remainder(Angle, 360.0);
    }
    return First;
}
