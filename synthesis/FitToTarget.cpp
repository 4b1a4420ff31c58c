#include "FitToTarget.h"

#include "Fourier.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::int16_t N = Synthesis::TransformLength;
constexpr double Limit = 100.0;

// The nearest whole position of Value, within -100..100; Clipped tells whether it was beyond.
std::int16_t Position(double Value, bool &Clipped)
{
    if (!std::isfinite(Value)) {
        Clipped = true;
        return 0;
    }
    const double Rounded = std::round(Value);
    Clipped = std::abs(Rounded) > Limit;
    return std::int16_t(std::clamp(Rounded, -Limit, Limit));
}

} // namespace

bool TFitResult::AnyClipped() const
{
    return std::any_of(Clipped.begin(), Clipped.end(), [](bool C) { return C; });
}

TFitResult FitToTarget(const TPeriod &Target)
{
    TFastFourier Fourier;
    Fourier.SetSpectrumSize(N);
    // The component gives only real parts back. Transforming (1 + i) x instead of the real x
    // gives Z_k = (1 + i) X_k, and as X_{N-k} is the conjugate of X_k,
    //   Re Z_k = Re X_k - Im X_k   and   Re Z_{N-k} = Re X_k + Im X_k,
    // so one transform yields both parts.
    for (std::int16_t S = 0; S < N; ++S) {
        Fourier.SetRealPart(std::int16_t(S + 1), Target[std::size_t(S)]);
        Fourier.SetImagPart(std::int16_t(S + 1), Target[std::size_t(S)]);
    }
    Fourier.ComplexFFT(1);
    TFitResult Fit;
    for (std::int16_t K = 0; K < Synthesis::TermCount; ++K) {
        const double Low = Fourier.GetRealPart(std::int16_t(K + 1));
        const double High = Fourier.GetRealPart(std::int16_t((N - K) % N + 1));
        const double Re = (Low + High) / 2.0;
        const double Im = (High - Low) / 2.0;
        const auto Real = std::size_t(K);
        const auto Imag = std::size_t(K + Synthesis::TermCount);
        bool Clipped = false;
        Fit.Positions[Real] = Position((K == 0 ? 100.0 : 200.0) * Re / N, Clipped);
        Fit.Clipped[Real] = Clipped;
        if (K > 0) {
            Fit.Positions[Imag] = Position(200.0 * Im / N, Clipped);
            Fit.Clipped[Imag] = Clipped;
        }
    }
    return Fit;
}
