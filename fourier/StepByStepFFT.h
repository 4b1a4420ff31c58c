#pragma once

// The plain statement of TFastFourier's transforms: the in-place radix-2 algorithm written down
// one step per statement, on the 2N doubles of the buffer seen as d[1..2N]. The fast passes of
// TransformPasses.cpp must match it to the bit, however they arrange their loops; the unit tests,
// the fuzzer and the benchmarks hold them to it. The component itself does not use it.

#include <cmath>
#include <utility>

namespace StepByStep {

template <typename W> struct TTwoPi;
template <> struct TTwoPi<double>
{
    static constexpr double Value = 6.283185307179586;
};
template <> struct TTwoPi<long double>
{
    static constexpr long double Value = 6.283185307179586477L;
};

// The radix-2 recurrence, one step per statement. A is the format of 2*pi and of the angle's
// product, W the one products and sums are formed in; every value that outlives its
// statement is rounded to double.
template <typename A, typename W> inline void Recurrence(double *Data, int N, int Sign)
{
    // d(i) is the 1-based view of the 2N doubles: Re of element k is d(2k - 1).
    auto d = [Data](int I) -> double & { return Data[I - 1]; };
    const int n = 2 * N;

    // Bit-reversal reordering: j runs through the reversed indices.
    int j = 1;
    for (int i = 1; i <= N; ++i) {
        const int ii = 2 * i - 1;
        if (j > ii) {
            std::swap(d(j), d(ii));
            std::swap(d(j + 1), d(ii + 1));
        }
        int m = N;
        while (m >= 2 && j > m) {
            j -= m;
            m /= 2;
        }
        j += m;
    }

    // Butterfly passes over mmax = 2, 4, ... n / 2 doubles, each with its own twiddle recurrence.
    int mmax = 2;
    while (n > mmax) {
        const int istep = 2 * mmax;
        const double theta
            = static_cast<double>(static_cast<A>(Sign) * TTwoPi<A>::Value / static_cast<A>(mmax));
        const W half = std::sin(static_cast<W>(0.5) * static_cast<W>(theta));
        const double wpr = static_cast<double>(static_cast<W>(-2.0) * (half * half));
        const double wpi = static_cast<double>(std::sin(static_cast<W>(theta)));
        double wr = 1.0;
        double wi = 0.0;
        for (int m = 1; m <= mmax / 2; ++m) {
            for (int i = 2 * m - 1; i <= n; i += istep) {
                const int jj = i + mmax;
                const double tempr = static_cast<double>(
                    static_cast<W>(wr) * d(jj) - static_cast<W>(wi) * d(jj + 1));
                const double tempi = static_cast<double>(
                    static_cast<W>(wr) * d(jj + 1) + static_cast<W>(wi) * d(jj));
                d(jj) = static_cast<double>(static_cast<W>(d(i)) - tempr);
                d(jj + 1) = static_cast<double>(static_cast<W>(d(i + 1)) - tempi);
                d(i) = static_cast<double>(static_cast<W>(d(i)) + tempr);
                d(i + 1) = static_cast<double>(static_cast<W>(d(i + 1)) + tempi);
            }
            const double wtemp = wr;
            wr = static_cast<double>((static_cast<W>(wr) * wpr - static_cast<W>(wi) * wpi) + wr);
            wi = static_cast<double>((static_cast<W>(wi) * wpr + static_cast<W>(wtemp) * wpi) + wi);
        }
        mmax = istep;
    }
}

// ComplexFFT(Sign) on N points: double arithmetic with 2*pi at extended precision.
inline void ComplexFFT(double *Data, int N, int Sign)
{
    Recurrence<long double, double>(Data, N, Sign);
}

// The end of InverseTransform: both parts of the N points divided by N.
inline void DivideAll(double *Data, int N)
{
    const double Divisor = N;
    for (int I = 0; I < 2 * N; ++I)
        Data[I] = Data[I] / Divisor;
}

// InverseTransform on N points.
inline void InverseTransform(double *Data, int N)
{
    ComplexFFT(Data, N, -1);
    DivideAll(Data, N);
}

} // namespace StepByStep
