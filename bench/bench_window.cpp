// Cost of one slider movement, from the positions to the chart's calls and on to the screen,
// and of building the main window. Run offscreen.

#include "Fourier.h"
#include "PlotSink.h"
#include "ScrollBar.h"
#include "SynthesisCycle.h"
#include "umainfrm.h"

#include <QApplication>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

// --- counting allocator -----------------------------------------------------------------------

namespace {
std::atomic<long long> Allocations { 0 };
} // namespace

void *operator new(std::size_t Size)
{
    ++Allocations;
    if (void *P = std::malloc(Size ? Size : 1))
        return P;
    throw std::bad_alloc();
}
void *operator new[](std::size_t Size)
{
    return operator new(Size);
}
void *operator new(std::size_t Size, const std::nothrow_t &) noexcept
{
    ++Allocations;
    return std::malloc(Size ? Size : 1);
}
void *operator new[](std::size_t Size, const std::nothrow_t &Tag) noexcept
{
    return operator new(Size, Tag);
}
void operator delete(void *P) noexcept
{
    std::free(P);
}
void operator delete[](void *P) noexcept
{
    std::free(P);
}
void operator delete(void *P, std::size_t) noexcept
{
    std::free(P);
}
void operator delete[](void *P, std::size_t) noexcept
{
    std::free(P);
}

namespace {

// Takes the drawing and keeps only a checksum, so the cycle alone is measured.
class TDiscardingSink : public TPlotSink
{
public:
    void ClearDrawing() override { Sum = 0.0; }
    void SetDataColor(TColor) override { }
    void MoveTo(double, double Y) override { Sum += Y; }
    void DrawTo(double, double Y) override { Sum += Y; }
    void ShowDrawing() override { benchmark::DoNotOptimize(Sum); }
    double Sum = 0.0;
};

// The "Square" preset's positions.
constexpr TSliderPositions Square { 0, 100, 0, -33, 0, 20, 0, -16, 0, 0, 0, 0, 0, 0, 0, 0 };

void SetAllocationCounter(benchmark::State &State, long long Before)
{
    State.counters["allocs/iter"]
        = benchmark::Counter(double(Allocations.load() - Before) / double(State.iterations()));
}

// The cycle's own work: spectrum, one 256-point inverse transform, 516 sink calls.
void BM_SynthesisCycle(benchmark::State &State)
{
    TFastFourier Fourier;
    TDiscardingSink Sink;
    RunSynthesisCycle(Square, Fourier, true, Sink);
    const long long Before = Allocations.load();
    for (auto _ : State)
        RunSynthesisCycle(Square, Fourier, true, Sink);
    SetAllocationCounter(State, Before);
}
BENCHMARK(BM_SynthesisCycle)->Unit(benchmark::kMicrosecond);

// A preset's batch: the spectrum reloaded without transform or drawing.
void BM_SynthesisCycleNoPlot(benchmark::State &State)
{
    TFastFourier Fourier;
    TDiscardingSink Sink;
    for (auto _ : State)
        RunSynthesisCycle(Square, Fourier, false, Sink);
}
BENCHMARK(BM_SynthesisCycleNoPlot)->Unit(benchmark::kMicrosecond);

// One slider step on the shown window, through the chart and its repaint.
void BM_SliderStepToScreen(benchmark::State &State)
{
    TForm1 Form;
    Form.show();
    for (int I = 0; I < 10; ++I)
        QApplication::processEvents();
    Form.BButSquare->click();
    QApplication::processEvents();
    int Step = 0;
    const long long Before = Allocations.load();
    for (auto _ : State) {
        Form.ScrollBar1->setValue(++Step % 2);
        QApplication::processEvents();
    }
    SetAllocationCounter(State, Before);
}
BENCHMARK(BM_SliderStepToScreen)->Unit(benchmark::kMicrosecond);

// A preset press: sixteen positions, one drawing.
void BM_PresetToScreen(benchmark::State &State)
{
    TForm1 Form;
    Form.show();
    for (int I = 0; I < 10; ++I)
        QApplication::processEvents();
    bool Flip = false;
    for (auto _ : State) {
        Flip = !Flip;
        (Flip ? Form.BButSaw : Form.BButSquare)->click();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_PresetToScreen)->Unit(benchmark::kMicrosecond);

// Building, showing and first painting the window (the font database is warm after the first).
void BM_WindowFirstPaint(benchmark::State &State)
{
    for (auto _ : State) {
        TForm1 Form;
        Form.show();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_WindowFirstPaint)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
