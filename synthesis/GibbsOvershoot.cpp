/*
 * Measures how far a sampled curve shoots past the levels of an ideal waveform beside its jumps.
 * Phases are first turned into sample units; each jump then scans the whole period, and only
 * samples within half the distance to the neighbouring jumps count. The largest excursion relative
 * to its jump's height is kept.
 */
#include "GibbsOvershoot.h"

#include "TargetSeries.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double Period = Synthesis::TransformLength;
// The targets' jumps fall on samples; this only absorbs the rounding of their phases.
constexpr double Slack = 1e-9;

// Value reduced to [0, Period).
double Wrapped(double Value)
{
    // fmod keeps the sign of its argument, so -10 gives -10 and needs a period added to become
    // 246.
    const double R = std::fmod(Value, Period);
    return R < 0.0 ? R + Period : R;
}

} // namespace

std::optional<double> GibbsOvershoot(const TPeriod &Curve, TIdealWaveform Target)
{
    const std::vector<TTargetJump> Jumps = TargetJumps(Target);
    if (Jumps.empty())
        return std::nullopt;
    const std::size_t Count = Jumps.size();
    double Largest = 0.0;
    for (std::size_t J = 0; J < Count; ++J) {
        const TTargetJump &Jump = Jumps[J];
        const double At = Jump.Phase / (2.0 * M_PI) * Period;
        // Neighbours are taken cyclically from the list, which must therefore be in order of
        // phase. Adding Count before subtracting 1 keeps the unsigned index from wrapping at J =
        // 0.
        const double Previous = Jumps[(J + Count - 1) % Count].Phase / (2.0 * M_PI) * Period;
        const double Next = Jumps[(J + 1) % Count].Phase / (2.0 * M_PI) * Period;
        // A lone jump is its own neighbour, a whole period away.
        const double ReachBefore = (Count == 1 ? Period : Wrapped(At - Previous)) / 2.0;
        const double ReachAfter = (Count == 1 ? Period : Wrapped(Next - At)) / 2.0;
        const double Height = std::abs(Jump.After - Jump.Before);
        const bool RightIsHigh = Jump.After > Jump.Before;
        for (int S = 0; S < Synthesis::TransformLength; ++S) {
            const double Y = Curve[std::size_t(S)];
            const double Before = Wrapped(At - S);
            const double After = Wrapped(S - At);
            if (Before > Slack && Before <= ReachBefore + Slack) {
                const double Past = RightIsHigh ? Jump.Before - Y : Y - Jump.Before;
                // Past is negative while the curve stays inside the level, and Largest starting at
                // 0 discards it.
                Largest = std::max(Largest, Past / Height);
            }
            if (After > Slack && After <= ReachAfter + Slack) {
                const double Past = RightIsHigh ? Y - Jump.After : Jump.After - Y;
                Largest = std::max(Largest, Past / Height);
            }
        }
    }
    return 100.0 * Largest;
}
