#include "FourierModel.h"

#include <cmath>
#include <utility>

namespace FourierModel {

namespace {

constexpr std::int16_t InitialSize = 256;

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
template <typename A, typename W> void Recurrence(std::vector<double> &Buffer, int N, int Sign)
{
    // d(i) is the 1-based view of the 2N doubles: Re of element k is d(2k - 1).
    auto d = [&Buffer](int I) -> double & { return Buffer[static_cast<std::size_t>(I - 1)]; };
    const int n = 2 * N;

    // 1. Bit-reversal reordering.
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

    // 2. Butterfly passes.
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

} // namespace

std::uint16_t BufferBytes(std::int16_t N)
{
    // 16 bytes a point, counted modulo 2^16.
    return static_cast<std::uint16_t>(static_cast<std::uint16_t>(N) * 16u);
}

TFourierModel::TFourierModel()
    : FSpectrumSize(InitialSize)
    , FHasBuffer(true)
    , FWeightingWindow(0)
    , FData(2 * InitialSize, 0.0)
{ }

bool TFourierModel::InRange(std::int16_t Index) const
{
    return FHasBuffer && Index >= 1 && Index <= FSpectrumSize;
}

TModelError TFourierModel::SetSpectrumSize(std::int16_t Value, bool HeapExhausted)
{
    if (!FHasBuffer)
        return meNone;
    const auto Bits = static_cast<std::uint16_t>(Value);
    if (Bits == 0 || (Bits & (Bits - 1u)) != 0)
        return mePowerOfTwo;
    FSpectrumSize = Value;
    FData.clear();
    if (BufferBytes(Value) == 0 || HeapExhausted) {
        FHasBuffer = false;
        return BufferBytes(Value) == 0 ? meNoMemory : meOutOfMemory;
    }
    FData.assign(2 * static_cast<std::size_t>(Value), 0.0);
    return meNone;
}

void TFourierModel::SetWeightingWindow(std::uint8_t Value)
{
    if (FHasBuffer)
        FWeightingWindow = Value;
}

double TFourierModel::GetRealPart(std::int16_t Index) const
{
    return InRange(Index) ? FData[2 * static_cast<std::size_t>(Index) - 2] : 0.0;
}

void TFourierModel::SetRealPart(std::int16_t Index, double Value)
{
    if (InRange(Index))
        FData[2 * static_cast<std::size_t>(Index) - 2] = Value;
}

void TFourierModel::SetImagPart(std::int16_t Index, double Value)
{
    if (InRange(Index))
        FData[2 * static_cast<std::size_t>(Index) - 1] = Value;
}

void TFourierModel::ClearSpectrum()
{
    for (double &Value : FData)
        Value = 0.0;
}

void TFourierModel::ComplexFFT(std::int16_t Sign, TModelFormat Format)
{
    if (!FHasBuffer)
        return;
    switch (Format) {
    case mfDouble:
        Recurrence<long double, double>(FData, FSpectrumSize, Sign);
        break;
    case mfDoubleAngle:
        Recurrence<double, double>(FData, FSpectrumSize, Sign);
        break;
    case mfExtended:
        Recurrence<long double, long double>(FData, FSpectrumSize, Sign);
        break;
    }
}

void TFourierModel::InverseTransform(TModelFormat Format)
{
    if (!FHasBuffer)
        return;
    ComplexFFT(-1, Format);
    const double N = FSpectrumSize;
    for (double &Value : FData)
        Value = Value / N;
}

void TFourierModel::AdoptData(const double *Values)
{
    for (std::size_t I = 0; I < FData.size(); ++I)
        FData[I] = Values[I];
}

} // namespace FourierModel
