// TFastFourier's transforms against FFTW's in-place double complex transform of the same size.
// Each size runs ComplexFFT, FFTW and InverseTransform back to back so that the ratios hold on a
// noisy machine; a table of ratios follows the usual output. With --benchmark_repetitions the
// table takes each benchmark's fastest repetition.

#include "Fourier.h"
#include "TransformPasses.h"

#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int SmallestSize = 8;
constexpr int LargestSize = 2048;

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

// Runs Transform once per iteration, reloading the input every ReloadInterval(N) iterations
// outside the timing.
template <typename TReload, typename TTransform>
void TimeTransform(benchmark::State &State, int N, TReload Reload, TTransform Transform)
{
    const int Interval = ReloadInterval(N);
    int Count = 0;
    for (auto _ : State) {
        if (Count++ % Interval == 0) {
            State.PauseTiming();
            Reload();
            State.ResumeTiming();
        }
        Transform();
        benchmark::ClobberMemory();
    }
    State.SetItemsProcessed(State.iterations() * N);
}

void BenchComplexFFT(benchmark::State &State)
{
    const int N = int(State.range(0));
    TFastFourier Fourier;
    Fourier.SetSpectrumSize(std::int16_t(N));
    const std::vector<ComplexPoint> Input = RandomPoints(N);
    TimeTransform(
        State, N, [&] { Load(Fourier, Input); }, [&] { Fourier.ComplexFFT(1); });
}

// The build of the passes for processors without AVX, on this one.
void BenchComplexFFTPlain(benchmark::State &State)
{
    const TTransformPath Chosen = CurrentTransformPath();
    SetTransformPath(TTransformPath::Plain);
    BenchComplexFFT(State);
    SetTransformPath(Chosen);
}

void BenchInverseTransform(benchmark::State &State)
{
    const int N = int(State.range(0));
    TFastFourier Fourier;
    Fourier.SetSpectrumSize(std::int16_t(N));
    const std::vector<ComplexPoint> Input = RandomPoints(N);
    TimeTransform(
        State, N, [&] { Load(Fourier, Input); }, [&] { Fourier.InverseTransform(); });
}

// FFTW_BACKWARD has the kernel exp(+2*pi*i...), as ComplexFFT(1). FFTW gets its own aligned
// buffer and a measured plan, its best case. With Scaled, every value is then divided by N, as
// InverseTransform does: the yardstick for that one.
void TimeFftw(benchmark::State &State, bool Scaled)
{
    const int N = int(State.range(0));
    fftw_complex *Buffer = fftw_alloc_complex(std::size_t(N));
    const fftw_plan Plan = fftw_plan_dft_1d(N, Buffer, Buffer, FFTW_BACKWARD, FFTW_MEASURE);
    const std::vector<ComplexPoint> Input = RandomPoints(N);
    auto Reload = [&] {
        for (int k = 0; k < N; ++k) {
            Buffer[k][0] = Input[k].Re;
            Buffer[k][1] = Input[k].Im;
        }
    };
    const double Divisor = N;
    auto Transform = [&] {
        fftw_execute(Plan);
        if (Scaled) {
            for (int k = 0; k < N; ++k) {
                Buffer[k][0] /= Divisor;
                Buffer[k][1] /= Divisor;
            }
        }
    };
    TimeTransform(State, N, Reload, Transform);
    fftw_destroy_plan(Plan);
    fftw_free(Buffer);
}

void BenchFftw(benchmark::State &State)
{
    TimeFftw(State, false);
}

void BenchFftwScaled(benchmark::State &State)
{
    TimeFftw(State, true);
}

// The console output as usual, then per size the time of each transform and the ratios to FFTW.
class TRatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &Reports) override
    {
        for (const Run &R : Reports) {
            if (R.error_occurred)
                continue;
            // With repetitions the fastest one counts: on a shared machine the noise only ever
            // adds time.
            const bool Aggregate = R.run_type == Run::RT_Aggregate;
            if (Aggregate && R.aggregate_name != "min")
                continue;
            TTimes &Times = FTimes[std::stoi(R.run_name.args)];
            const std::string &Name = R.run_name.function_name;
            double &Slot = Name == "ComplexFFT" ? Times.ComplexFFT
                : Name == "ComplexFFTPlain"     ? Times.ComplexFFTPlain
                : Name == "InverseTransform"    ? Times.InverseTransform
                : Name == "FFTWScaled"          ? Times.FftwScaled
                                                : Times.Fftw;
            const double Time = R.GetAdjustedRealTime();
            if (Aggregate || Slot == 0 || Time < Slot)
                Slot = Time;
        }
        ConsoleReporter::ReportRuns(Reports);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        // ComplexFFT on the path this processor takes; Plain without AVX.
        std::printf("\n%6s %14s %14s %14s %14s %14s %16s %14s %14s %18s\n", "N", "ComplexFFT ns",
            "Plain ns", "Inverse ns", "FFTW ns", "FFTW+/N ns", "ComplexFFT/FFTW", "Plain/FFTW",
            "Inverse/FFTW", "Inverse/(FFTW+/N)");
        for (const auto &[N, T] : FTimes) {
            if (T.ComplexFFT <= 0 || T.Fftw <= 0 || T.FftwScaled <= 0)
                continue;
            std::printf("%6d %14.1f %14.1f %14.1f %14.1f %14.1f %16.2f %14.2f %14.2f %18.2f\n", N,
                T.ComplexFFT, T.ComplexFFTPlain, T.InverseTransform, T.Fftw, T.FftwScaled,
                T.ComplexFFT / T.Fftw, T.ComplexFFTPlain / T.Fftw, T.InverseTransform / T.Fftw,
                T.InverseTransform / T.FftwScaled);
        }
        std::fflush(stdout);
    }

private:
    struct TTimes
    {
        double ComplexFFT = 0;
        double ComplexFFTPlain = 0;
        double InverseTransform = 0;
        double Fftw = 0;
        double FftwScaled = 0;
    };
    std::map<int, TTimes> FTimes;
};

double Fastest(const std::vector<double> &Times)
{
    return *std::min_element(Times.begin(), Times.end());
}

void Register(const char *Name, void (*Function)(benchmark::State &), int N)
{
    benchmark::RegisterBenchmark(Name, Function)
        ->Arg(N)
        ->Unit(benchmark::kNanosecond)
        ->ComputeStatistics("min", Fastest);
}

} // namespace

int main(int argc, char **argv)
{
    for (int N = SmallestSize; N <= LargestSize; N *= 2) {
        Register("ComplexFFT", BenchComplexFFT, N);
        Register("ComplexFFTPlain", BenchComplexFFTPlain, N);
        Register("FFTW", BenchFftw, N);
        Register("InverseTransform", BenchInverseTransform, N);
        Register("FFTWScaled", BenchFftwScaled, N);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    TRatioReporter Reporter;
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    benchmark::Shutdown();
    return 0;
}
