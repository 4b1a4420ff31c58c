// TFastFourier's transforms against FFTW's double complex transform of the same size.
//
// First each side on its own, the usual Google Benchmark listing per size. Then the ratio table:
// per size the sides take turns in rounds, a batch of about a millisecond each, in one order and
// then in the reverse, so that a slow stretch of the shared machine hits every side alike. Each
// ratio is the median of its per-round ratios (RoundFigures.h), printed with the 10th to 90th
// percentile of those ratios; the figures of N = 256 follow as FIGURE lines for scripts/bench.
//
// The yardsticks are FFTW at its best (a measured plan, its SIMD codelets) in place, as the
// component transforms its own buffer: the headline ratio's; the same out of place, into a second
// buffer, which FFTW does faster (a second row, not the aim's); FFTW planned without
// SIMD for the build of the passes that processors without AVX run, and for InverseTransform
// FFTW followed by the same division by N, as wide as the component's: four values per
// instruction where the processor has AVX.
//
// Before timing, every size is checked against the step-by-step statement of the transform, on
// both builds of the passes: a fast result that is wrong to the last bit is no result.
// Own options (before Google Benchmark's): --rounds=N (31), --ratios-only skips the listing.

#include "Fourier.h"
#include "StepByStepFFT.h"
#include "TransformPasses.h"

#include "RoundFigures.h"

#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int SmallestSize = 8;
constexpr int LargestSize = 2048;
constexpr int FigureSize = 256;
constexpr double BatchNs = 1e6;

// An unnormalised transform scales the values by sqrt(N), the inverse by 1/sqrt(N). Reloading the
// input (untimed) this often keeps them within 1e+-200, far from overflow and subnormals.
int ReloadInterval(int N)
{
    return int(400.0 / std::log10(double(N)));
}

std::vector<ComplexPoint> RandomPoints(int N)
{
    std::mt19937 Generator(12345);
    std::uniform_real_distribution<double> Uniform(-1.0, 1.0);
    std::vector<ComplexPoint> Points(N);
    for (ComplexPoint &P : Points)
        P = ComplexPoint { Uniform(Generator), Uniform(Generator) };
    return Points;
}

void Load(TFastFourier &Fourier, const std::vector<ComplexPoint> &Points)
{
    for (int k = 1; k <= int(Points.size()); ++k) {
        Fourier.SetRealPart(std::int16_t(k), Points[k - 1].Re);
        Fourier.SetImagPart(std::int16_t(k), Points[k - 1].Im);
    }
}

bool ProcessorHasAvx()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx");
#else
    return false;
#endif
}

// The yardstick's division by N, compiled as the compiler does for every x86-64 processor (SSE2:
// two values per instruction).
void DivideEachValue(fftw_complex *Buffer, int N)
{
    const double Divisor = N;
    for (int k = 0; k < N; ++k) {
        Buffer[k][0] /= Divisor;
        Buffer[k][1] /= Divisor;
    }
}

#if defined(__x86_64__) || defined(__i386__)
using TFourValues = double __attribute__((vector_size(32)));

// The same with AVX, four values per instruction, as the component divides. N is even here, so
// the 2N values are whole vectors.
__attribute__((target("avx"))) void DivideEachValueAvx(fftw_complex *Buffer, int N)
{
    const TFourValues Divisor = TFourValues {} + double(N);
    double *const Values = &Buffer[0][0];
    for (int k = 0; k < 2 * N; k += 4) {
        TFourValues Four;
        std::memcpy(&Four, Values + k, sizeof Four);
        Four /= Divisor;
        std::memcpy(Values + k, &Four, sizeof Four);
    }
}
#endif

// One side of a comparison, timed in batches for the ratio table or by Google Benchmark. The
// sides themselves (TSideOf's TDerived) have Prepare(), before every stretch of runs, Reload(),
// which puts the input back, and Run(), one transform.
class TSide
{
public:
    virtual ~TSide() = default;
    // Nanoseconds per run over Runs runs, reloading outside the clock.
    virtual double TimeBatch(int Runs) = 0;
    virtual void Time(benchmark::State &State) = 0;
};

using TClock = std::chrono::steady_clock;

// Keeps the virtual call out of the timed loops: they are compiled for each side.
template <typename TDerived> class TSideOf : public TSide
{
public:
    explicit TSideOf(int N)
        : FN(N)
    { }

    double TimeBatch(int Runs) override
    {
        TDerived &Side = static_cast<TDerived &>(*this);
        Side.Prepare();
        const int Interval = ReloadInterval(FN);
        TClock::duration Elapsed {};
        for (int Done = 0; Done < Runs;) {
            Side.Reload();
            const int Count = std::min(Interval, Runs - Done);
            const TClock::time_point Start = TClock::now();
            for (int I = 0; I < Count; ++I) {
                Side.Run();
                benchmark::ClobberMemory();
            }
            Elapsed += TClock::now() - Start;
            Done += Count;
        }
        return std::chrono::duration<double, std::nano>(Elapsed).count() / Runs;
    }

    void Time(benchmark::State &State) override
    {
        TDerived &Side = static_cast<TDerived &>(*this);
        Side.Prepare();
        const int Interval = ReloadInterval(FN);
        int Count = 0;
        for (auto _ : State) {
            if (Count++ % Interval == 0) {
                State.PauseTiming();
                Side.Reload();
                State.ResumeTiming();
            }
            Side.Run();
            benchmark::ClobberMemory();
        }
        State.SetItemsProcessed(State.iterations() * FN);
    }

protected:
    int FN;
};

// ComplexFFT(1) or InverseTransform on one build of the passes.
class TComponentSide : public TSideOf<TComponentSide>
{
public:
    TComponentSide(int N, TTransformPath Path, bool Inverse)
        : TSideOf(N)
        , FPath(Path)
        , FInverse(Inverse)
        , FInput(RandomPoints(N))
    {
        FFourier.SetSpectrumSize(std::int16_t(N));
    }

    void Prepare() { SetTransformPath(FPath); }
    void Reload() { Load(FFourier, FInput); }
    void Run()
    {
        if (FInverse)
            FFourier.InverseTransform();
        else
            FFourier.ComplexFFT(1);
    }

private:
    TTransformPath FPath;
    bool FInverse;
    std::vector<ComplexPoint> FInput;
    TFastFourier FFourier;
};

enum class TFftwKind {
    Simd,
    OutOfPlace,
    NoSimd,
    Divided,
};

// FFTW_BACKWARD has the kernel exp(+2*pi*i...), as ComplexFFT(1). FFTW gets its own aligned
// buffer and a measured plan, its best case; out of place a second buffer for the result (FFTW
// keeps the input of a complex transform then, so the values do not grow).
class TFftwSide : public TSideOf<TFftwSide>
{
public:
    TFftwSide(int N, TFftwKind Kind)
        : TSideOf(N)
        , FKind(Kind)
        , FInput(RandomPoints(N))
        , FBuffer(fftw_alloc_complex(std::size_t(N)))
        , FOutput(Kind == TFftwKind::OutOfPlace ? fftw_alloc_complex(std::size_t(N)) : FBuffer)
        , FPlan(fftw_plan_dft_1d(N, FBuffer, FOutput, FFTW_BACKWARD,
              FFTW_MEASURE | (Kind == TFftwKind::NoSimd ? FFTW_NO_SIMD : 0)))
        , FDivideWide(ProcessorHasAvx())
    { }
    ~TFftwSide() override
    {
        fftw_destroy_plan(FPlan);
        if (FOutput != FBuffer)
            fftw_free(FOutput);
        fftw_free(FBuffer);
    }
    TFftwSide(const TFftwSide &) = delete;
    TFftwSide &operator=(const TFftwSide &) = delete;

    void Prepare() { }
    void Reload()
    {
        for (int k = 0; k < FN; ++k) {
            FBuffer[k][0] = FInput[k].Re;
            FBuffer[k][1] = FInput[k].Im;
        }
    }
    void Run()
    {
        fftw_execute(FPlan);
        if (FKind != TFftwKind::Divided)
            return;
#if defined(__x86_64__) || defined(__i386__)
        if (FDivideWide)
            return DivideEachValueAvx(FBuffer, FN);
#endif
        DivideEachValue(FBuffer, FN);
    }

private:
    TFftwKind FKind;
    std::vector<ComplexPoint> FInput;
    fftw_complex *FBuffer;
    fftw_complex *FOutput;
    fftw_plan FPlan;
    bool FDivideWide;
};

// The sides in the table's order.
enum TSideIndex {
    siComplexFFT,
    siPlain,
    siInverse,
    siFftw,
    siFftwOut,
    siFftwNoSimd,
    siFftwDivided,
    SideCount,
};

struct TSideInfo
{
    const char *Name; // for Google Benchmark
    const char *Column;
};

constexpr TSideInfo SideInfo[SideCount] = {
    { "ComplexFFT", "ComplexFFT" },
    { "ComplexFFTPlain", "Plain" },
    { "InverseTransform", "Inverse" },
    { "FFTW", "FFTW" },
    { "FFTWOutOfPlace", "FFTW-out" },
    { "FFTWNoSIMD", "FFTW-noSIMD" },
    { "FFTWDivided", "FFTW+/N" },
};

std::unique_ptr<TSide> MakeSide(TSideIndex Index, int N)
{
    // The build the component chooses at start.
    const TTransformPath Chosen
        = TransformPathAvailable(TTransformPath::Avx) ? TTransformPath::Avx : TTransformPath::Plain;
    switch (Index) {
    case siComplexFFT: return std::make_unique<TComponentSide>(N, Chosen, false);
    case siPlain: return std::make_unique<TComponentSide>(N, TTransformPath::Plain, false);
    case siInverse: return std::make_unique<TComponentSide>(N, Chosen, true);
    case siFftw: return std::make_unique<TFftwSide>(N, TFftwKind::Simd);
    case siFftwOut: return std::make_unique<TFftwSide>(N, TFftwKind::OutOfPlace);
    case siFftwNoSimd: return std::make_unique<TFftwSide>(N, TFftwKind::NoSimd);
    default: return std::make_unique<TFftwSide>(N, TFftwKind::Divided);
    }
}

// The ratios of the table: numerator and denominator sides, column and FIGURE names.
struct TRatioInfo
{
    TSideIndex Side;
    TSideIndex Yardstick;
    const char *Column;
    const char *Figure;
};

constexpr TRatioInfo RatioInfo[] = {
    { siComplexFFT, siFftw, "ComplexFFT/FFTW", "fft_ratio" },
    { siComplexFFT, siFftwOut, "ComplexFFT/FFTW-out", "fft_outofplace_ratio" },
    { siPlain, siFftw, "Plain/FFTW", "plain_ratio" },
    { siPlain, siFftwNoSimd, "Plain/noSIMD", "plain_nosimd_ratio" },
    { siInverse, siFftw, "Inverse/FFTW", "inverse_ratio" },
    { siInverse, siFftwDivided, "Inverse/(FFTW+/N)", "inverse_scaled_ratio" },
};

constexpr const char *TimeFigure[SideCount] = { "fft_ns", "plain_ns", "inverse_ns", "fftw_ns",
    "fftw_outofplace_ns", "fftw_nosimd_ns", "fftw_scaled_ns" };

// One row of the ratio table: the sides' median times and the per-round ratios' figures.
struct TRow
{
    double Ns[SideCount] {};
    TRoundFigure Ratio[std::size(RatioInfo)] {};
};

TRow MeasureRow(int N, int Rounds)
{
    std::unique_ptr<TSide> Sides[SideCount];
    int Runs[SideCount];
    for (int S = 0; S < SideCount; ++S) {
        Sides[S] = MakeSide(TSideIndex(S), N);
        Sides[S]->TimeBatch(ReloadInterval(N)); // warm-up
        Runs[S] = std::max(1, int(BatchNs / Sides[S]->TimeBatch(ReloadInterval(N))));
    }
    std::vector<double> Times[SideCount];
    std::vector<double> Ratios[std::size(RatioInfo)];
    for (int Round = 0; Round < Rounds; ++Round) {
        double Now[SideCount];
        for (int I = 0; I < SideCount; ++I) {
            const int S = Round % 2 ? SideCount - 1 - I : I;
            Now[S] = Sides[S]->TimeBatch(Runs[S]);
            Times[S].push_back(Now[S]);
        }
        for (std::size_t R = 0; R < std::size(RatioInfo); ++R)
            Ratios[R].push_back(Now[RatioInfo[R].Side] / Now[RatioInfo[R].Yardstick]);
    }
    TRow Row;
    for (int S = 0; S < SideCount; ++S)
        Row.Ns[S] = Median(Times[S]);
    for (std::size_t R = 0; R < std::size(RatioInfo); ++R)
        Row.Ratio[R] = FigureOf(Ratios[R]);
    return Row;
}

void PrintRatioTable(int Rounds)
{
    std::printf("\nInterleaved, %d rounds: ns per transform (median), ratios (median of the"
                " per-round ratios, 10th-90th percentile)\n%6s",
        Rounds, "N");
    for (const TSideInfo &Info : SideInfo)
        std::printf(" %11s", Info.Column);
    for (const TRatioInfo &Info : RatioInfo)
        std::printf(" %19s", Info.Column);
    std::printf("\n");
    TRow Figures;
    for (int N = SmallestSize; N <= LargestSize; N *= 2) {
        const TRow Row = MeasureRow(N, Rounds);
        std::printf("%6d", N);
        for (double Ns : Row.Ns)
            std::printf(" %11.1f", Ns);
        for (const TRoundFigure &Ratio : Row.Ratio) {
            char Cell[40];
            std::snprintf(
                Cell, sizeof Cell, "%.2f (%.2f-%.2f)", Ratio.Median, Ratio.Low, Ratio.High);
            std::printf(" %19s", Cell);
        }
        std::printf("\n");
        std::fflush(stdout);
        if (N == FigureSize)
            Figures = Row;
    }
    std::printf("FFTW+/N divides with %s; the aim's yardstick is FFTW in place\n",
        ProcessorHasAvx() ? "AVX" : "SSE2");
    for (int S = 0; S < SideCount; ++S)
        std::printf("FIGURE %s %.1f\n", TimeFigure[S], Figures.Ns[S]);
    for (std::size_t R = 0; R < std::size(RatioInfo); ++R) {
        std::printf("FIGURE %s %.2f\n", RatioInfo[R].Figure, Figures.Ratio[R].Median);
        std::printf("FIGURE %s_lo %.2f\n", RatioInfo[R].Figure, Figures.Ratio[R].Low);
        std::printf("FIGURE %s_hi %.2f\n", RatioInfo[R].Figure, Figures.Ratio[R].High);
    }
}

// Both builds of the passes against the step-by-step statement, forward and inverse: false on
// the first difference in any bit.
bool MatchesSteps()
{
    const TTransformPath Chosen = CurrentTransformPath();
    bool Match = true;
    for (TTransformPath Path : { TTransformPath::Plain, TTransformPath::Avx }) {
        if (!TransformPathAvailable(Path))
            continue;
        SetTransformPath(Path);
        for (int N = SmallestSize; Match && N <= LargestSize; N *= 2) {
            for (bool Inverse : { false, true }) {
                std::vector<ComplexPoint> Expected = RandomPoints(N);
                TFastFourier Fourier;
                Fourier.SetSpectrumSize(std::int16_t(N));
                Load(Fourier, Expected);
                if (Inverse) {
                    StepByStep::InverseTransform(&Expected[0].Re, N);
                    Fourier.InverseTransform();
                } else {
                    StepByStep::ComplexFFT(&Expected[0].Re, N, 1);
                    Fourier.ComplexFFT(1);
                }
                if (std::memcmp(Fourier.BufferView(), Expected.data(), N * sizeof(ComplexPoint))) {
                    std::fprintf(stderr, "bench_fft: N = %d, %s, %s build differs from the steps\n",
                        N, Inverse ? "inverse" : "forward",
                        Path == TTransformPath::Avx ? "AVX" : "plain");
                    Match = false;
                }
            }
        }
    }
    SetTransformPath(Chosen);
    return Match;
}

// Removes Flag (or Flag=value, with Value set) from argv; true if it was there.
bool TakeOption(int &argc, char **argv, const char *Flag, const char **Value = nullptr)
{
    const std::size_t Length = std::strlen(Flag);
    for (int I = 1; I < argc; ++I) {
        const bool Plain = !Value && std::strcmp(argv[I], Flag) == 0;
        const bool WithValue
            = Value && std::strncmp(argv[I], Flag, Length) == 0 && argv[I][Length] == '=';
        if (Plain || WithValue) {
            if (Value)
                *Value = argv[I] + Length + 1;
            std::copy(argv + I + 1, argv + argc + 1, argv + I);
            --argc;
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    const bool RatiosOnly = TakeOption(argc, argv, "--ratios-only");
    const char *RoundsText = nullptr;
    const int Rounds = TakeOption(argc, argv, "--rounds", &RoundsText) ? std::atoi(RoundsText) : 31;
    if (Rounds < 1) {
        std::fprintf(stderr, "bench_fft: --rounds needs a positive count\n");
        return 2;
    }
    if (!MatchesSteps())
        return 1;
    std::printf("Both builds of the passes match the step-by-step transform to the bit.\n");

    if (!RatiosOnly) {
        for (int N = SmallestSize; N <= LargestSize; N *= 2)
            for (int S = 0; S < SideCount; ++S)
                benchmark::RegisterBenchmark(SideInfo[S].Name,
                    [S](benchmark::State &State) {
                        MakeSide(TSideIndex(S), int(State.range(0)))->Time(State);
                    })
                    ->Arg(N)
                    ->Unit(benchmark::kNanosecond);
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv))
            return 1;
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    } else if (argc > 1) {
        std::fprintf(stderr, "bench_fft: unknown argument %s\n", argv[1]);
        return 2;
    }
    PrintRatioTable(Rounds);
    return 0;
}
