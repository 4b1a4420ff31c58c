#include "Harmonics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

namespace Harmonics {

namespace {

// cos(k t) and sin(k t) at every sample of one period, for k = 1..7 (row 0 unused).
struct TTables
{
    std::array<std::array<double, Period>, Count> Cos {};
    std::array<std::array<double, Period>, Count> Sin {};

    TTables()
    {
        for (int k = 1; k < Count; ++k)
            for (int s = 0; s < Period; ++s) {
                // k s taken modulo the period first keeps the argument small and exact.
                const double Phase = 2.0 * M_PI * double((k * s) % Period) / double(Period);
                Cos[std::size_t(k)][std::size_t(s)] = std::cos(Phase);
                Sin[std::size_t(k)][std::size_t(s)] = std::sin(Phase);
            }
    }
};

const TTables &Tables()
{
    static const TTables Instance;
    return Instance;
}

} // namespace

bool IsZero(const TSliderPositions &Positions, int Harmonic)
{
    const bool RealZero = Positions[std::size_t(Harmonic)] == 0;
    return Harmonic == 0 ? RealZero : RealZero && Positions[std::size_t(Harmonic + Count)] == 0;
}

double Term(const TSliderPositions &Positions, int Harmonic, int Sample)
{
    const double A = Positions[std::size_t(Harmonic)] / 100.0;
    if (Harmonic == 0)
        return A;
    const double B = Positions[std::size_t(Harmonic + Count)] / 100.0;
    const auto s = std::size_t(((Sample % Period) + Period) % Period);
    const TTables &T = Tables();
    return A * T.Cos[std::size_t(Harmonic)][s] + B * T.Sin[std::size_t(Harmonic)][s];
}

} // namespace Harmonics

namespace Harmonics {

void PeriodOf(const TSliderPositions &Positions, int Harmonic, double (&Out)[Period])
{
    // Term's own sums, without its per-sample modulo: a moving slider asks for a period a step.
    const double A = Positions[std::size_t(Harmonic)] / 100.0;
    if (Harmonic == 0) {
        std::fill(std::begin(Out), std::end(Out), A);
        return;
    }
    const double B = Positions[std::size_t(Harmonic + Count)] / 100.0;
    const auto &Cos = Tables().Cos[std::size_t(Harmonic)];
    const auto &Sin = Tables().Sin[std::size_t(Harmonic)];
    for (std::size_t s = 0; s < std::size_t(Period); ++s)
        Out[s] = A * Cos[s] + B * Sin[s];
}

} // namespace Harmonics
