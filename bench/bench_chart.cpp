// Cost of the chart's share of one slider-to-screen cycle: refilling the drawing and repainting
// it, with the background layer cached and rebuilt. Run offscreen.

#include "PlotChart.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <cmath>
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

// --- the window's chart and the cycle's drawing ----------------------------------------------

namespace {

constexpr double Pi = 3.14159265358979323846;

// The "Square" preset's curve, one period of 256 samples within -5..5, computed once so that
// the refill measures the chart alone.
const std::array<double, 256> &Period()
{
    static const std::array<double, 256> Samples = [] {
        std::array<double, 256> S {};
        for (int T = 0; T < 256; ++T) {
            const double W = 2 * Pi * T / 256.0;
            S[T] = std::cos(W) - 0.33 * std::cos(3 * W) + 0.20 * std::cos(5 * W)
                - 0.16 * std::cos(7 * W);
        }
        return S;
    }();
    return Samples;
}

// The cycle's drawing calls: two periods, 513 points.
void Fill(TPlotChart &Chart)
{
    const std::array<double, 256> &Samples = Period();
    Chart.ClearDrawing();
    Chart.SetDataColor(clNavy);
    Chart.MoveTo(1.0, Samples[0]);
    for (int I = 1; I <= 512; ++I)
        Chart.DrawTo(double(I), Samples[(I - 1) % 256]);
}

class TWindowChart
{
public:
    TWindowChart()
    {
        Chart.resize(441, 421);
        Chart.SetRangeLoX(0);
        Chart.SetRangeHiX(512);
        Chart.SetRangeLoY(-5);
        Chart.SetRangeHiY(5);
        Chart.SetGridStyle(TPlotChart::gsDotLines);
        Chart.SetGridDx(100);
        Chart.SetGridDy(1);
        Chart.SetGridColor(clSilver);
        Chart.SetDecPlaceX(0);
        Chart.SetShortTicksX(true);
        Chart.SetShortTicksY(true);
        Chart.SetShadowStyle(TPlotChart::ssFlying);
        Chart.SetShadowWidth(10);
        Chart.SetShadowColor(clGray);
        Chart.SetShadowBakColor(clBtnFace);
        Chart.SetMouseAction(TPlotChart::maZoomDrag);
        Chart.show();
        for (int I = 0; I < 10; ++I)
            QApplication::processEvents();
        Fill(Chart);
        Chart.ShowDrawing();
        QApplication::processEvents();
    }

    TPlotChart Chart;
};

// Whole-widget repaint (uncovering) with the background layer from the cache.
void BM_RepaintCached(benchmark::State &State)
{
    TWindowChart W;
    for (auto _ : State)
        W.Chart.repaint();
}
BENCHMARK(BM_RepaintCached)->Unit(benchmark::kMicrosecond);

// What ShowDrawing asks for: the plot area only.
void BM_RepaintPlotArea(benchmark::State &State)
{
    TWindowChart W;
    const QRect Area = W.Chart.PlotArea();
    for (auto _ : State)
        W.Chart.repaint(Area);
}
BENCHMARK(BM_RepaintPlotArea)->Unit(benchmark::kMicrosecond);

// A look setting changed each time: the background layer is rebuilt from scratch.
void BM_RepaintRebuild(benchmark::State &State)
{
    TWindowChart W;
    bool Flip = false;
    for (auto _ : State) {
        Flip = !Flip;
        W.Chart.SetGridColor(Flip ? clGray : clSilver);
        W.Chart.repaint();
    }
}
BENCHMARK(BM_RepaintRebuild)->Unit(benchmark::kMicrosecond);

// The same paint into an image of our own, without the backing store.
void BM_RenderCached(benchmark::State &State)
{
    TWindowChart W;
    QImage Image(W.Chart.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : State) {
        W.Chart.render(&Image);
        benchmark::DoNotOptimize(Image.constBits());
    }
}
BENCHMARK(BM_RenderCached)->Unit(benchmark::kMicrosecond);

// Clear and refill 513 items; after the first cycle this must allocate nothing.
void BM_ClearAndRefill(benchmark::State &State)
{
    TWindowChart W;
    Fill(W.Chart);
    const long long Before = Allocations.load();
    for (auto _ : State)
        Fill(W.Chart);
    State.counters["allocs/iter"]
        = benchmark::Counter(double(Allocations.load() - Before) / double(State.iterations()));
}
BENCHMARK(BM_ClearAndRefill)->Unit(benchmark::kMicrosecond);

// The chart's whole share of a cycle: refill, show, and the repaint that show schedules.
void BM_RefillShowPaint(benchmark::State &State)
{
    TWindowChart W;
    const long long Before = Allocations.load();
    for (auto _ : State) {
        Fill(W.Chart);
        W.Chart.ShowDrawing();
        QApplication::processEvents();
    }
    // Whatever Qt's update and event machinery allocates; the chart itself adds nothing.
    State.counters["allocs/iter"]
        = benchmark::Counter(double(Allocations.load() - Before) / double(State.iterations()));
}
BENCHMARK(BM_RefillShowPaint)->Unit(benchmark::kMicrosecond);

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
