#include "TransformPasses.h"
#include "Fourier.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>

// The passes work on whole points, where StepByStepFFT.h works on the buffer seen as doubles
// d[1..2N]: point e (from 0) is d[2e + 1] (real) and d[2e + 2] (imaginary), and the pass over
// mmax doubles pairs points Span = mmax / 2 apart.

namespace {

static_assert(offsetof(ComplexPoint, Im) == sizeof(double), "imaginary part follows the real part");

// 2*pi at extended precision (64-bit significand). With Sign = +1 or -1 the angle comes out the
// same as with the double nearest 2*pi; other signs see the extended value.
constexpr long double TwoPi = 6.283185307179586477L;

// One point in one register: real part in lane 0, imaginary part in lane 1 (GCC and Clang
// vector extension; SSE2 on x86-64). With AVX, two neighbouring points in one register of
// twice the width.
using TPair = double __attribute__((vector_size(16)));
using TTwoPairs = double __attribute__((vector_size(32)));
using TTwoPairBits = long long __attribute__((vector_size(32)));

// The helpers that the AVX build of the passes uses are forced inline, so that they are compiled
// for AVX with it.
#define FS_INLINE [[gnu::always_inline]] inline

// Vectors of 32 bytes are passed by reference only: by value they would need AVX's calling
// convention outside the AVX build.
template <typename TVector> FS_INLINE void Load(TVector &Value, const ComplexPoint *Points)
{
    std::memcpy(&Value, Points, sizeof(Value));
}

template <typename TVector> FS_INLINE void Store(ComplexPoint *Points, const TVector &Value)
{
    std::memcpy(Points, &Value, sizeof(Value));
}

// N is a power of two.
int Log2(int N)
{
    int k = 0;
    while ((1 << k) < N)
        ++k;
    return k;
}

// The reordering swaps point e with rev(e), e's k = log2 N bits reversed, whenever rev(e) > e.
// The swaps are disjoint, so their order does not matter; here they are enumerated without the
// reversed counter's data-dependent branches. Write e's bits as x.c.y, with y the low h bits, x
// the high h bits and c the middle bit when k is odd. Then rev(e) = rev(y).c.rev(x), and
// rev(e) > e exactly when x < rev(y) (x = rev(y) makes e its own reverse).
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
                TPair LowValue, HighValue;
                Load(LowValue, Low);
                Load(HighValue, High);
                Store(Low, HighValue);
                Store(High, LowValue);
            }
        }
    }
}

// The twiddle factor w = wr + i*wi of one pass, W = (wr, wi), and its recurrence constants
// Wpr = (wpr, wpr) and Wpi = (-wpi, wpi).
struct TTwiddle
{
    TPair W;
    TPair Wpr;
    TPair Wpi;
};

// The start of the pass over mmax doubles: its angle, its two sines, and w = 1.
TTwiddle StartPass(std::int16_t Sign, int mmax)
{
    // The angle is formed at extended precision and stored as a double.
    const double theta = static_cast<double>((static_cast<long double>(Sign) * TwoPi) / mmax);
    // Every twiddle factor of the pass follows from these two sines by the recurrence.
    const double wtemp = std::sin(0.5 * theta);
    const double wpr = -2.0 * (wtemp * wtemp);
    const double wpi = std::sin(theta);
    return TTwiddle { TPair { 1.0, 0.0 }, TPair { wpr, wpr }, TPair { -wpi, wpi } };
}

// One step of the twiddle recurrence, both parts at once: lane 0 of W*Wpr + swap(W)*Wpi is
// wr*wpr + wi*(-wpi), equal to wr*wpr - wi*wpi to the bit; lane 1 is wi*wpr + wr*wpi, with wr
// the old value.
FS_INLINE void AdvanceTwiddle(TTwiddle &T)
{
    T.W = (T.W * T.Wpr + __builtin_shufflevector(T.W, T.W, 1, 0) * T.Wpi) + T.W;
}

// Butterfly on points i and j: temp := w * x[j]; x[j] := x[i] - temp; x[i] := x[i] + temp, with
// tempr = wr*re(j) - wi*im(j) and tempi = wr*im(j) + wi*re(j). With the factors Wr = (wr, wr) and
// Wi = (-wi, wi), lane 0 of Wr*Xj + Wi*swap(Xj) is wr*re(j) + (-wi)*im(j), which equals
// wr*re(j) - wi*im(j) to the bit, signed zeros included; lane 1 is wr*im(j) + wi*re(j).
template <typename TVector> struct TFactors
{
    TVector Wr;
    TVector Wi;
};

// The factors of one column, and W one step on.
FS_INLINE void TakeColumns(TFactors<TPair> &Factors, TTwiddle &T)
{
    Factors.Wr = __builtin_shufflevector(T.W, T.W, 0, 0);
    Factors.Wi = TPair { -T.W[1], T.W[1] };
    AdvanceTwiddle(T);
}

// The factors of two neighbouring columns (the first in lanes 0 and 1), and W two steps on.
FS_INLINE void TakeColumns(TFactors<TTwoPairs> &Factors, TTwiddle &T)
{
    const TPair Now = T.W;
    AdvanceTwiddle(T);
    Factors.Wr = __builtin_shufflevector(Now, T.W, 0, 0, 2, 2);
    const TTwoPairs Imag = __builtin_shufflevector(Now, T.W, 1, 1, 3, 3);
    constexpr long long SignBit = std::numeric_limits<long long>::min();
    Factors.Wi = TTwoPairs(TTwoPairBits(Imag) ^ TTwoPairBits { SignBit, 0, SignBit, 0 });
    AdvanceTwiddle(T);
}

// Real and imaginary parts exchanged.
template <typename TVector> FS_INLINE void Swap(const TVector &X, TVector &Swapped)
{
    if constexpr (sizeof(TVector) == sizeof(TPair))
        Swapped = __builtin_shufflevector(X, X, 1, 0);
    else
        Swapped = __builtin_shufflevector(X, X, 1, 0, 3, 2);
}

template <typename TVector>
FS_INLINE void Butterfly(TVector &Xi, TVector &Xj, const TFactors<TVector> &W)
{
    TVector Swapped;
    Swap(Xj, Swapped);
    const TVector Temp = W.Wr * Xj + W.Wi * Swapped;
    Xj = Xi - Temp;
    Xi = Xi + Temp;
}

// Every butterfly of the pass over Span that uses the twiddle factor of column First.
void Butterflies(ComplexPoint *__restrict Points, int N, int First, int Span, TTwiddle W)
{
    TFactors<TPair> Factors;
    TakeColumns(Factors, W);
    for (int i = First; i < N; i += 2 * Span) {
        TPair Xi, Xj;
        Load(Xi, Points + i);
        Load(Xj, Points + i + Span);
        Butterfly(Xi, Xj, Factors);
        Store(Points + i, Xi);
        Store(Points + i + Span, Xj);
    }
}

// The second pass of a pair over Span and 2 Span: the recurrence from its start, for columns
// 0 .. Span - 1, and a second run of the same recurrence Span steps ahead, for columns Span ..
// 2 Span - 1. Both run in the recurrence's own order; the pass's sines are taken once.
struct TSecondPass
{
    TTwiddle Early;
    TTwiddle Late;
};

TSecondPass StartSecondPass(std::int16_t Sign, int Span)
{
    const TTwiddle Start = StartPass(Sign, 4 * Span);
    return TSecondPass { Start, Start };
}

// The passes over Span and 2 Span at once, with the four points of each group held in registers
// between them. In the group a, b, c, d = points i, i + Span, i + 2 Span, i + 3 Span (i = m mod
// 4 Span, m < Span), the first pass pairs (a, b) and (c, d) with its w of column m, the second
// (a, c) with its w of column m and (b, d) with that of column m + Span (Second.Late). Each
// butterfly sees the operands it sees with one pass after the other.
//
// A TVector of two points takes columns m and m + 1 together. Alongside, two recurrences that
// have no part in this pair's arithmetic move on: Ahead one step per group when StepAhead is
// set, NextLate NextSteps steps per column.
template <typename TVector>
FS_INLINE void PairOfPasses(ComplexPoint *__restrict Points, int N, int Span, TTwiddle First,
    TSecondPass Second, bool StepAhead, TTwiddle &Ahead, TTwiddle &NextLate, int NextSteps)
{
    constexpr int Columns = sizeof(TVector) / sizeof(ComplexPoint);
    // Local copies stay in registers.
    TTwiddle AheadW = Ahead;
    TTwiddle NextW = NextLate;
    for (int m = 0; m < Span; m += Columns) {
        TFactors<TVector> W1, W2, W3;
        TakeColumns(W1, First);
        TakeColumns(W2, Second.Early);
        TakeColumns(W3, Second.Late);
        for (int i = m; i < N; i += 4 * Span) {
            ComplexPoint *const Group = Points + i;
            TVector A, B, C, D;
            Load(A, Group);
            Load(B, Group + Span);
            Load(C, Group + 2 * Span);
            Load(D, Group + 3 * Span);
            Butterfly(A, B, W1);
            Butterfly(C, D, W1);
            Butterfly(A, C, W2);
            Butterfly(B, D, W3);
            Store(Group, A);
            Store(Group + Span, B);
            Store(Group + 2 * Span, C);
            Store(Group + 3 * Span, D);
            if (StepAhead) {
                for (int Step = 0; Step < Columns; ++Step)
                    AdvanceTwiddle(AheadW);
            }
        }
        for (int Step = 0; Step < NextSteps * Columns; ++Step)
            AdvanceTwiddle(NextW);
    }
    Ahead = AheadW;
    NextLate = NextW;
}

// Every pass after the lone first one, two at a time: Span, 4 Span, ... N / 4.
//
// The steps ahead are serial and would stall the passes if taken where they are needed, so they
// are taken earlier, in the shadow of a previous pair's butterflies, which are independent of
// them. Every pair has N / 4 groups, and the last pair, over N / 4 and N / 2, needs N / 4
// steps ahead: the first pair takes them, one per group. Any other pair's 4 Span steps ahead
// are taken by the pair before it, four after each of its columns. The first pair's own come
// before it; there are only Span of them.
template <typename TVector>
FS_INLINE void PassesInPairs(ComplexPoint *__restrict Points, int N, std::int16_t Sign, int Span)
{
    const int LastSpan = N / 4;
    TSecondPass Second = StartSecondPass(Sign, Span);
    for (int m = 0; m < Span; ++m)
        AdvanceTwiddle(Second.Late);
    TSecondPass Last = Span < LastSpan ? StartSecondPass(Sign, LastSpan) : TSecondPass {};

    for (bool FirstPair = true; Span < N; Span *= 4, FirstPair = false) {
        const TTwiddle First = StartPass(Sign, 2 * Span);
        const int NextSpan = 4 * Span;
        const bool NextTakesOwnSteps = NextSpan < LastSpan;
        TSecondPass Next = NextTakesOwnSteps ? StartSecondPass(Sign, NextSpan) : TSecondPass {};
        const bool StepAhead = FirstPair && Span < LastSpan;
        const int NextSteps = NextTakesOwnSteps ? 4 : 0;
        // Two columns at a time need at least two.
        if (sizeof(TVector) > sizeof(TPair) && Span >= 2)
            PairOfPasses<TVector>(
                Points, N, Span, First, Second, StepAhead, Last.Late, Next.Late, NextSteps);
        else
            PairOfPasses<TPair>(
                Points, N, Span, First, Second, StepAhead, Last.Late, Next.Late, NextSteps);
        Second = NextSpan == LastSpan ? Last : Next;
    }
}

// The division of every value by N, a vector at a time.
template <typename TVector> FS_INLINE void DivideVectors(ComplexPoint *__restrict Points, int N)
{
    constexpr int PerVector = sizeof(TVector) / sizeof(ComplexPoint);
    const TVector Divisor = TVector {} + double(N);
    int k = 0;
    for (; k + PerVector <= N; k += PerVector) {
        TVector Values;
        Load(Values, Points + k);
        Store(Points + k, Values / Divisor);
    }
    for (; k < N; ++k) {
        TPair Values;
        Load(Values, Points + k);
        Store(Points + k, Values / TPair { double(N), double(N) });
    }
}

// Built twice: for every x86-64 processor, and with AVX for those that have it.
void PassesInPairsPlain(ComplexPoint *__restrict Points, int N, std::int16_t Sign, int Span)
{
    PassesInPairs<TPair>(Points, N, Sign, Span);
}

void DivideAllPlain(ComplexPoint *__restrict Points, int N)
{
    DivideVectors<TPair>(Points, N);
}

#if defined(__x86_64__) || defined(__i386__)
#define FS_HAVE_AVX_BUILD 1
__attribute__((target("avx"))) void PassesInPairsAvx(
    ComplexPoint *__restrict Points, int N, std::int16_t Sign, int Span)
{
    PassesInPairs<TTwoPairs>(Points, N, Sign, Span);
}

__attribute__((target("avx"))) void DivideAllAvx(ComplexPoint *__restrict Points, int N)
{
    DivideVectors<TTwoPairs>(Points, N);
}
#endif

bool ProcessorHasAvx()
{
#ifdef FS_HAVE_AVX_BUILD
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx");
#else
    return false;
#endif
}

TTransformPath &ChosenPath()
{
    static TTransformPath Path = ProcessorHasAvx() ? TTransformPath::Avx : TTransformPath::Plain;
    return Path;
}

} // namespace

void RunPasses(ComplexPoint *Points, int N, std::int16_t Sign)
{
    ReorderBitReversed(Points, N);
    // The passes run over Span = 1, 2, 4, ... N / 2 points (mmax = 2 Span doubles).
    int Span = 1;
    if (Log2(N) % 2 == 1) {
        // An odd number of passes: the first one alone (its only twiddle factor is w = 1).
        Butterflies(Points, N, 0, 1, StartPass(Sign, 2));
        Span = 2;
    }
    if (Span >= N)
        return;
#ifdef FS_HAVE_AVX_BUILD
    if (ChosenPath() == TTransformPath::Avx)
        return PassesInPairsAvx(Points, N, Sign, Span);
#endif
    PassesInPairsPlain(Points, N, Sign, Span);
}

void DivideAll(ComplexPoint *Points, int N)
{
#ifdef FS_HAVE_AVX_BUILD
    if (ChosenPath() == TTransformPath::Avx)
        return DivideAllAvx(Points, N);
#endif
    DivideAllPlain(Points, N);
}

bool TransformPathAvailable(TTransformPath Path)
{
    return Path == TTransformPath::Plain || ProcessorHasAvx();
}

TTransformPath CurrentTransformPath()
{
    return ChosenPath();
}

void SetTransformPath(TTransformPath Path)
{
    if (TransformPathAvailable(Path))
        ChosenPath() = Path;
}
