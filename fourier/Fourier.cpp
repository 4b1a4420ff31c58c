#include "Fourier.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
#include <cstddef>
#include <cstring>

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

// ComplexFFT, written on the block seen as doubles d[1..2N], with n = 2N:
//   1. Bit reversal: j := 1; for i := 1 to N: ii := 2i - 1; if j > ii, swap d[j] with d[ii] and
//      d[j + 1] with d[ii + 1]; m := N; while m >= 2 and j > m: j := j - m, m := m div 2;
//      j := j + m.
//   2. mmax := 2; while n > mmax:
//      2.1 istep := 2 mmax;  2.2 theta := Sign * 2pi / mmax;
//      2.3 wtemp := sin(theta / 2); wpr := -2 wtemp^2; wpi := sin(theta);  2.4 w := 1 + 0i;
//      2.5 for m := 1 to mmax / 2:
//          2.5.1 i0 := 2m - 1;  2.5.2 the butterfly at every i = i0, i0 + istep, ... <= n;
//          2.5.3 wtemp := wr; wr := (wr*wpr - wi*wpi) + wr; wi := (wi*wpr + wtemp*wpi) + wi;
//      2.6 mmax := istep.
// The code below works on whole points instead: point e (from 0) is d[2e + 1] (real) and
// d[2e + 2] (imaginary), and the pass over mmax doubles pairs points Span = mmax / 2 apart. It
// performs the same operations on the same operands in the same order for each value, so the
// results are the same to the bit.

// One point in one register: real part in lane 0, imaginary part in lane 1 (GCC and Clang
// vector extension; SSE2 on x86-64).
using TPair = double __attribute__((vector_size(16)));

TPair LoadPoint(const ComplexPoint *Point)
{
    TPair Value;
    std::memcpy(&Value, Point, sizeof(Value));
    return Value;
}

void StorePoint(ComplexPoint *Point, TPair Value)
{
    std::memcpy(Point, &Value, sizeof(Value));
}

// N is a power of two.
int Log2(int N)
{
    int k = 0;
    while ((1 << k) < N)
        ++k;
    return k;
}

// Step 1 swaps point e with rev(e), e's k = log2 N bits reversed, whenever rev(e) > e. The swaps
// are disjoint, so their order does not matter; here they are enumerated without the reversed
// counter's data-dependent branches. Write e's bits as x.c.y, with y the low h bits, x the high
// h bits and c the middle bit when k is odd. Then rev(e) = rev(y).c.rev(x), and rev(e) > e
// exactly when x < rev(y) (x = rev(y) makes e its own reverse).
void ReorderBitReversed(ComplexPoint *__restrict Points, int N)
{
    const int k = Log2(N);
    const int h = k / 2;
    const int Odd = k % 2;
    const int Halves = 1 << h;
    // Reversed[x] is x's low h bits reversed; h <= 7 for every 16-bit power of two.
    std::array<std::uint8_t, 128> Reversed;
    Reversed[0] = 0;
    for (int x = 1; x < Halves; ++x)
        Reversed[x] = std::uint8_t((Reversed[x >> 1] >> 1) | ((x & 1) << (h - 1)));

    const int HighStep = 1 << (h + Odd);
    for (int y = 0; y < Halves; ++y) {
        const int ReversedY = Reversed[y];
        for (int c = 0; c <= Odd; ++c) {
            ComplexPoint *Low = Points + ((c << h) | y);
            ComplexPoint *const HighBase = Points + ((ReversedY << (h + Odd)) | (c << h));
            for (int x = 0; x < ReversedY; ++x, Low += HighStep) {
                ComplexPoint *const High = HighBase + Reversed[x];
                const TPair LowValue = LoadPoint(Low);
                StorePoint(Low, LoadPoint(High));
                StorePoint(High, LowValue);
            }
        }
    }
}

// The twiddle factor w = wr + i*wi of one pass and its recurrence constants.
struct TTwiddle
{
    double wr;
    double wi;
    double wpr;
    double wpi;
};

// Steps 2.2 to 2.4 for the pass over mmax doubles.
TTwiddle StartPass(std::int16_t Sign, int mmax)
{
    // 2.2 Formed at extended precision, stored as a double.
    const double theta = static_cast<double>((static_cast<long double>(Sign) * TwoPi) / mmax);
    // 2.3 The pass's two sines; every twiddle factor follows from them by the recurrence.
    const double wtemp = std::sin(0.5 * theta);
    const double wpr = -2.0 * (wtemp * wtemp);
    const double wpi = std::sin(theta);
    // 2.4
    return TTwiddle { 1.0, 0.0, wpr, wpi };
}

// Step 2.5.3.
void AdvanceTwiddle(TTwiddle &W)
{
    const double wtemp = W.wr;
    W.wr = (W.wr * W.wpr - W.wi * W.wpi) + W.wr;
    W.wi = (W.wi * W.wpr + wtemp * W.wpi) + W.wi;
}

// Step 2.5.2 for one m (First = m - 1): every butterfly of the pass that uses the current w.
//
// Butterfly on points i and j = i + Span: temp := w * x[j]; x[j] := x[i] - temp;
// x[i] := x[i] + temp, with tempr = wr*re(j) - wi*im(j) and tempi = wr*im(j) + wi*re(j).
// Lane 0 of Wr*Xj + Wi*swap(Xj) is wr*re(j) + (-wi)*im(j), which equals wr*re(j) - wi*im(j) to
// the bit, signed zeros included; lane 1 is wr*im(j) + wi*re(j).
void Butterflies(ComplexPoint *__restrict Points, int N, int First, int Span, const TTwiddle &W)
{
    const TPair Wr = { W.wr, W.wr };
    const TPair Wi = { -W.wi, W.wi };
    for (int i = First; i < N; i += 2 * Span) {
        const TPair Xj = LoadPoint(Points + i + Span);
        const TPair Temp = Wr * Xj + Wi * __builtin_shufflevector(Xj, Xj, 1, 0);
        const TPair Xi = LoadPoint(Points + i);
        StorePoint(Points + i + Span, Xi - Temp);
        StorePoint(Points + i, Xi + Temp);
    }
}

} // namespace

TFastFourier::TFastFourier(QObject *AOwner)
    : QObject(AOwner)
    , FSpectrumSize(256)
    , FWeightingWindow(fwRectangle)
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

// Radix-2 decimation in time, in place.
void TFastFourier::ComplexFFT(std::int16_t Sign)
{
    if (!FData)
        return;
    ComplexPoint *const Points = FData.get();
    const int N = FSpectrumSize;

    // 1. Bit-reversal reordering.
    ReorderBitReversed(Points, N);

    // 2. Butterfly passes, Span = 1, 2, 4, ... N / 2 points (mmax = 2 * Span doubles, steps 2.1
    //    and 2.6 are the loop over Span, step 2.5 the loop over m, 2.5.1 is First = m).
    int Span = 1;
    if (Log2(N) % 2 == 1) {
        // An odd number of passes: the first one alone (its only twiddle factor is w = 1).
        Butterflies(Points, N, 0, 1, StartPass(Sign, 2));
        Span = 2;
    }
    // The rest two at a time, so that the two recurrences run side by side. Column m of the
    // second pass reads the points that column m mod Span of the first pass wrote, and no later
    // column of the first pass touches them: each butterfly sees the same operands as with one
    // pass after the other, and each recurrence runs in its own order.
    for (; Span < N; Span *= 4) {
        TTwiddle First = StartPass(Sign, 2 * Span);
        TTwiddle Second = StartPass(Sign, 4 * Span);
        for (int m = 0; m < Span; ++m) {
            Butterflies(Points, N, m, Span, First);
            AdvanceTwiddle(First);
            Butterflies(Points, N, m, 2 * Span, Second);
            AdvanceTwiddle(Second);
        }
        for (int m = Span; m < 2 * Span; ++m) {
            Butterflies(Points, N, m, 2 * Span, Second);
            AdvanceTwiddle(Second);
        }
    }
}

void TFastFourier::InverseTransform()
{
    if (!FData)
        return;
    ComplexFFT(-1);
    // Divided by N, as the inverse is defined (not multiplied by a reciprocal).
    const TPair Divisor = { double(FSpectrumSize), double(FSpectrumSize) };
    ComplexPoint *const Points = FData.get();
    for (int k = 0; k < FSpectrumSize; ++k)
        StorePoint(Points + k, LoadPoint(Points + k) / Divisor);
}
