#include "Fourier.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <cstddef>

namespace {

constexpr const char *NotPowerOfTwoMessage = "FFT data length must be power of 2";
constexpr const char *NoMemoryMessage = "not enough memory on heap";

// 2*pi at extended precision (64-bit significand). With Sign = +1 or -1 the angle comes out the
// same as with the double nearest 2*pi; other signs see the extended value.
constexpr long double TwoPi = 6.283185307179586477L;

static_assert(offsetof(ComplexPoint, Im) == sizeof(double), "imaginary part follows the real part");

// The buffer's byte count is held in 16 bits: N * 16 wraps, so N >= 4096 and -32768 give 0.
std::uint16_t BufferByteCount(std::int16_t N)
{
    return static_cast<std::uint16_t>(static_cast<std::uint16_t>(N) * sizeof(ComplexPoint));
}

bool IsSingleBit(std::int16_t Value)
{
    return std::bitset<16>(static_cast<std::uint16_t>(Value)).count() == 1;
}

// Steps 5 and 6 of a size change, and the constructor's allocation: a zero count gets no block.
// A failing non-zero allocation throws std::bad_alloc unchanged.
std::unique_ptr<ComplexPoint[]> ObtainZeroedBlock(std::int16_t N)
{
    const std::uint16_t ByteCount = BufferByteCount(N);
    if (ByteCount == 0)
        throw EFourierError(NoMemoryMessage);
    // Value-initialised: every point 0.0 + 0.0i.
    return std::make_unique<ComplexPoint[]>(ByteCount / sizeof(ComplexPoint));
}

// The block seen as doubles d[1..2N]: element k is d[2k - 1] (real) and d[2k] (imaginary).
class TOneBasedDoubles
{
public:
    explicit TOneBasedDoubles(ComplexPoint *Points) : FBase(&Points->Re) { }
    double &operator[](int Index) const { return FBase[Index - 1]; }

private:
    double *FBase;
};

} // namespace

TFastFourier::TFastFourier(QObject *AOwner)
    : QObject(AOwner), FSpectrumSize(256), FWeightingWindow(fwRectangle)
{
    // If this throws, the QObject base leaves the owner again and the exception reaches the
    // creator.
    FData = ObtainZeroedBlock(FSpectrumSize);
}

TFastFourier::~TFastFourier() = default;

void TFastFourier::SetSpectrumSize(std::int16_t Value)
{
    // 1. Without a buffer nothing leads back to a usable state.
    if (!FData)
        return;
    // 2. All 16 bits are examined, so -32768 (0x8000) passes.
    if (!IsSingleBit(Value))
        throw EFourierError(NotPowerOfTwoMessage);
    // 3. The old block goes first, even for the same size.
    FData.reset();
    // 4.
    FSpectrumSize = Value;
    // 5. and 6. On failure the component stays without a buffer, N holding Value.
    FData = ObtainZeroedBlock(Value);
}

void TFastFourier::SetWeightingWindow(TFastFourierWgtWin Value)
{
    if (FData)
        FWeightingWindow = Value;
}

double TFastFourier::GetRealPart(std::int16_t Index) const
{
    if (!FData || Index < 1 || Index > FSpectrumSize)
        return 0.0;
    return FData[Index - 1].Re;
}

void TFastFourier::SetRealPart(std::int16_t Index, double Value)
{
    if (FData && Index >= 1 && Index <= FSpectrumSize)
        FData[Index - 1].Re = Value;
}

void TFastFourier::SetImagPart(std::int16_t Index, double Value)
{
    if (FData && Index >= 1 && Index <= FSpectrumSize)
        FData[Index - 1].Im = Value;
}

// ClearSpectrum and both transforms need the buffer; without one they do nothing rather than
// touch memory the component does not own.
void TFastFourier::ClearSpectrum()
{
    if (FData)
        std::fill_n(FData.get(), FSpectrumSize, ComplexPoint { 0.0, 0.0 });
}

// Radix-2 decimation in time on d[1..2N]. Indices stay below 4097 for N <= 2048, so plain int
// gives the same values as 16-bit counters would.
void TFastFourier::ComplexFFT(std::int16_t Sign)
{
    if (!FData)
        return;
    const TOneBasedDoubles d(FData.get());
    const int N = FSpectrumSize;
    const int n = 2 * N;

    // 1. Bit-reversal reordering.
    int j = 1;
    for (int i = 1; i <= N; ++i) {
        // 1.1
        const int ii = 2 * i - 1;
        // 1.2
        if (j > ii) {
            std::swap(d[j], d[ii]);
            std::swap(d[j + 1], d[ii + 1]);
        }
        // 1.3
        int m = N;
        while (m >= 2 && j > m) {
            j -= m;
            m /= 2;
        }
        // 1.4
        j += m;
    }

    // 2. Butterfly passes.
    int mmax = 2;
    while (n > mmax) {
        // 2.1
        const int istep = 2 * mmax;
        // 2.2 Formed at extended precision, stored as a double.
        const double theta = static_cast<double>((static_cast<long double>(Sign) * TwoPi) / mmax);
        // 2.3 Two sines per pass; every twiddle factor follows from them by the recurrence.
        double wtemp = std::sin(0.5 * theta);
        const double wpr = -2.0 * (wtemp * wtemp);
        const double wpi = std::sin(theta);
        // 2.4
        double wr = 1.0;
        double wi = 0.0;
        // 2.5
        for (int m = 1; m <= mmax / 2; ++m) {
            // 2.5.1
            const int i0 = 2 * m - 1;
            // 2.5.2 Butterfly: d[i] := d[i] + w*d[j], d[j] := d[i] - w*d[j], w = wr + i*wi.
            for (int i = i0; i <= n; i += istep) {
                const int jj = i + mmax;
                const double tempr = wr * d[jj] - wi * d[jj + 1];
                const double tempi = wr * d[jj + 1] + wi * d[jj];
                d[jj] = d[i] - tempr;
                d[jj + 1] = d[i + 1] - tempi;
                d[i] = d[i] + tempr;
                d[i + 1] = d[i + 1] + tempi;
            }
            // 2.5.3
            wtemp = wr;
            wr = (wr * wpr - wi * wpi) + wr;
            wi = (wi * wpr + wtemp * wpi) + wi;
        }
        // 2.6
        mmax = istep;
    }
}

void TFastFourier::InverseTransform()
{
    if (!FData)
        return;
    ComplexFFT(-1);
    // Divided by N, as the inverse is defined (not multiplied by a reciprocal).
    const double Divisor = FSpectrumSize;
    for (int k = 0; k < FSpectrumSize; ++k) {
        FData[k].Re = FData[k].Re / Divisor;
        FData[k].Im = FData[k].Im / Divisor;
    }
}
