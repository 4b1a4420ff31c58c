// Cost of one slider movement, from the positions to the chart's calls and on to the screen,
// and of building the main window. Run offscreen, or with --x-server on a real X server.
//
// After the Google Benchmark runs come the slider-to-screen figures, measured step by step as a
// user causes them: a Down or Up key on the focused ScrollBar2, sweeping its whole range with
// the "Square" preset loaded, each step processed through the chart's and the slider's paint
// into the window's backing store.
//   cycle      median, mean and 90th percentile per step, and the implied redraws per second;
//   aids       every teaching aid on against none, interleaved in rounds: the median of the
//              rounds' ratios with their spread; the same with the Spectrum window open, and
//              with every aid, the formula shown and the terms mask on, with the steps as fast
//              as the loop turns and again one a frame
//   build up   the longest step of a whole Build Up (every aid, formula, Spectrum window)
//   split      the same steps with the chart reached through a timing sink: key to ClearDrawing
//              (slider, spectrum load, transform), ClearDrawing to after ShowDrawing (clear,
//              colour, 513 items, show), and from there to the end of the paint; that last part
//              also alone for the steps that repaint only the plot area
//   allocs     heap blocks per step over 10,000 steps (after a warm-up), and with --alloc-sites
//              where each of them comes from
//   X server   with --x-server, the cycle's steps alone, each until the X server has processed
//              the window's flush (a round trip on Qt's own connection), against the floor: one
//              put of the rectangle a step flushes and one round trip (XPutFloor.h). Interleaved
//              rounds of: steps to the processed flush, steps without that round trip (what the
//              program itself takes per step, Qt's own wait for the previous flush included),
//              the floor on a connection of its own, the floor on Qt's connection (where Qt's
//              event reader thread takes the reply first). Run as
//              "bench_window -platform xcb --x-server" under Xvfb.
// Each figure is one Measure... function; a new row is one more, called from main.
// Own options (before Google Benchmark's): --cycle-only skips the Google Benchmark runs,
// --alloc-sites lists the allocation sites of the steps, --x-server measures only that row.

#include "AllocationCounter.h"
#include "CommandList.h"
#include "Fourier.h"
#include "PlotChart.h"
#include "PlotSink.h"
#include "ScrollBar.h"
#include "SpectrumWindow.h"
#include "SynthesisCycle.h"
#include "SynthesisModel.h"
#include "umainfrm.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#ifdef FS_HAVE_XCB
#include "RoundFigures.h"
#include "XPutFloor.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QRegion>
#include <xcb/xcb.h>

#include <map>
#include <utility>
#endif

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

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
    State.counters["allocs/iter"] = benchmark::Counter(
        double(AllocationCounter::Count() - Before) / double(State.iterations()));
}

void Settle()
{
    for (int I = 0; I < 10; ++I)
        QApplication::processEvents();
}

// Offscreen a shown window is exposed at once; an X server sends the exposure later, and a window
// that is not exposed does not paint.
void WaitUntilExposed(QWidget &Window)
{
    QElapsedTimer Timer;
    Timer.start();
    while (!(Window.windowHandle() && Window.windowHandle()->isExposed()) && Timer.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The cycle's own work: spectrum, one 256-point inverse transform, 516 sink calls.
void BM_SynthesisCycle(benchmark::State &State)
{
    TFastFourier Fourier;
    TDiscardingSink Sink;
    RunSynthesisCycle(Square, Fourier, true, Sink);
    const long long Before = AllocationCounter::Count();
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

// One slider step on the shown window, through the chart and its repaint. ScrollBar1 between 0
// and 1: its thumb does not move, so this is the chart's share plus the slider's bookkeeping.
void BM_SliderStepToScreen(benchmark::State &State)
{
    TForm1 Form;
    Form.show();
    Settle();
    Form.BButSquare->click();
    QApplication::processEvents();
    int Step = 0;
    const long long Before = AllocationCounter::Count();
    for (auto _ : State) {
        Form.ScrollBar1->setValue(++Step % 2);
        QApplication::processEvents();
    }
    SetAllocationCounter(State, Before);
}
BENCHMARK(BM_SliderStepToScreen)->Unit(benchmark::kMicrosecond);

// A pointer move while drawing a target: a column or two set, the stroke repainted where it
// changed. Its counter "vs slider step" is the ratio to a plain slider step on the same window,
// timed the same way just before, which should stay at 2 or below.
void BM_DrawTargetPointerMove(benchmark::State &State)
{
    TForm1 Form;
    Form.show();
    Settle();
    Form.BButSquare->click();
    QApplication::processEvents();
    constexpr int Steps = 2000;
    QElapsedTimer Timer;
    Timer.start();
    for (int Step = 1; Step <= Steps; ++Step) {
        Form.ScrollBar1->setValue(Step % 2);
        QApplication::processEvents();
    }
    const double SliderNs = double(Timer.nsecsElapsed()) / Steps;
    TPlotChart *Chart = Form.PlotChart1;
    const QRect Area = Chart->PlotArea();
    const auto Send
        = [Chart](QEvent::Type Type, QPoint Pos, Qt::MouseButton Button, Qt::MouseButtons Buttons) {
              QMouseEvent Event(Type, QPointF(Pos), Chart->mapToGlobal(QPointF(Pos)), Button,
                  Buttons, Qt::NoModifier);
              QApplication::sendEvent(Chart, &Event);
          };
    Form.CommandList()->Find(QStringLiteral("DrawTargetCommand"))->trigger();
    QPoint Pos(Area.left() + 2, Area.center().y());
    Send(QEvent::MouseButtonPress, Pos, Qt::LeftButton, Qt::LeftButton);
    QApplication::processEvents();
    int Move = 0;
    Timer.restart();
    for (auto _ : State) {
        // Across the plot area and back, a pixel a move, up and down three pixels a move as a
        // hand drawing a wave does.
        ++Move;
        const int Span = Area.width() - 4;
        const int Along = Move % (2 * Span);
        const int Rise = Area.height() - 20;
        const int Height = (3 * Move) % (2 * Rise);
        Pos = QPoint(Area.left() + 2 + (Along < Span ? Along : 2 * Span - Along),
            Area.top() + 10 + (Height < Rise ? Height : 2 * Rise - Height));
        Send(QEvent::MouseMove, Pos, Qt::NoButton, Qt::LeftButton);
        QApplication::processEvents();
    }
    const double MoveNs = double(Timer.nsecsElapsed()) / double(State.iterations());
    Send(QEvent::MouseButtonRelease, Pos, Qt::LeftButton, Qt::NoButton);
    State.counters["vs slider step"] = MoveNs / SliderNs;
}
BENCHMARK(BM_DrawTargetPointerMove)->Unit(benchmark::kMicrosecond);

// A preset press: sixteen positions, one drawing.
void BM_PresetToScreen(benchmark::State &State)
{
    TForm1 Form;
    Form.show();
    Settle();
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

// --- slider to screen, step by step ---------------------------------------------------------

using TClock = std::chrono::steady_clock;

double Microseconds(TClock::time_point From, TClock::time_point To)
{
    return std::chrono::duration<double, std::micro>(To - From).count();
}

// Forwards the cycle's drawing to the chart and notes when the drawing starts and is shown.
class TTimingSink : public TPlotSink
{
public:
    void ClearDrawing() override
    {
        Cleared = TClock::now();
        Target->ClearDrawing();
    }
    void SetDataColor(TColor Value) override { Target->SetDataColor(Value); }
    void MoveTo(double X, double Y) override { Target->MoveTo(X, Y); }
    void DrawTo(double X, double Y) override { Target->DrawTo(X, Y); }
    void ShowDrawing() override
    {
        Target->ShowDrawing();
        Shown = TClock::now();
    }

    TPlotSink *Target = nullptr;
    TClock::time_point Cleared;
    TClock::time_point Shown;
};

// Counts paint events of the chart and of the swept slider.
class TPaintCounter : public QObject
{
public:
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        if (Event->type() == QEvent::Paint)
            ++(Watched == Chart ? ChartPaints : SliderPaints);
        return false;
    }
    QObject *Chart = nullptr;
    int ChartPaints = 0;
    int SliderPaints = 0;
};

// The shown window with "Square" loaded and ScrollBar2 focused; Step() moves it by one, sweeping
// down to -100 and back up to +100, as a held arrow key does.
class TSweepRig
{
public:
    // With a timing sink, the cycle draws through it onto the window's chart.
    explicit TSweepRig(TTimingSink *Sink = nullptr)
        : FForm(nullptr, Sink)
    {
        if (Sink)
            Sink->Target = FForm.PlotChart1;
        FForm.show();
        FForm.activateWindow();
        WaitUntilExposed(FForm);
        Settle();
        FForm.BButSquare->click();
        FForm.ScrollBar2->setFocus();
        Settle();
    }

    TForm1 &Form() { return FForm; }

    void Step()
    {
        const int Position = FForm.ScrollBar2->value();
        if (Position == FForm.ScrollBar2->minimum())
            FKey = Qt::Key_Down;
        else if (Position == FForm.ScrollBar2->maximum())
            FKey = Qt::Key_Up;
        QKeyEvent Press(QEvent::KeyPress, FKey, Qt::NoModifier);
        QKeyEvent Release(QEvent::KeyRelease, FKey, Qt::NoModifier);
        QApplication::sendEvent(FForm.ScrollBar2, &Press);
        QApplication::sendEvent(FForm.ScrollBar2, &Release);
        QApplication::processEvents();
    }

private:
    TForm1 FForm;
    Qt::Key FKey = Qt::Key_Up;
};

constexpr int WarmUpSteps = 400;
constexpr int TimedSteps = 4000; // ten sweeps over the range
constexpr int CountedSteps = 10000;
constexpr int RecordedSteps = 100;

struct TSummary
{
    double Median = 0;
    double Mean = 0;
    double P90 = 0;
};

TSummary Summarise(std::vector<double> Samples)
{
    TSummary S;
    if (Samples.empty())
        return S;
    std::sort(Samples.begin(), Samples.end());
    S.Median = Samples[Samples.size() / 2];
    S.P90 = Samples[Samples.size() * 9 / 10];
    double Sum = 0;
    for (double V : Samples)
        Sum += V;
    S.Mean = Sum / double(Samples.size());
    return S;
}

void PrintRow(const char *Name, const TSummary &S)
{
    std::printf("  %-44s %8.1f %8.1f %8.1f\n", Name, S.Median, S.Mean, S.P90);
}

// The timed steps of a sweep, after a warm-up, each until Finish() has returned as well; also
// checks that every step really paints the chart, and tells the steps that repaint the slider's
// thumb from those that do not. Empty if a step painted the chart other than once.
struct TSweepTimes
{
    std::vector<double> All;
    std::vector<double> ThumbStill;
    std::vector<double> ThumbMoved;
};

template <typename TFinish> TSweepTimes TimeSweep(TFinish Finish)
{
    TSweepRig Rig;
    TPaintCounter Counter;
    Counter.Chart = Rig.Form().PlotChart1;
    Rig.Form().PlotChart1->installEventFilter(&Counter);
    Rig.Form().ScrollBar2->installEventFilter(&Counter);
    for (int I = 0; I < WarmUpSteps; ++I) {
        Rig.Step();
        Finish();
    }
    TSweepTimes Times;
    Times.All.reserve(TimedSteps);
    Times.ThumbStill.reserve(TimedSteps);
    Times.ThumbMoved.reserve(TimedSteps);
    for (int I = 0; I < TimedSteps; ++I) {
        const int ChartBefore = Counter.ChartPaints;
        const int SliderBefore = Counter.SliderPaints;
        const TClock::time_point Start = TClock::now();
        Rig.Step();
        Finish();
        const double Us = Microseconds(Start, TClock::now());
        if (Counter.ChartPaints != ChartBefore + 1) {
            std::fprintf(stderr, "bench_window: a step painted the chart %d times, not once\n",
                Counter.ChartPaints - ChartBefore);
            return {};
        }
        Times.All.push_back(Us);
        (Counter.SliderPaints != SliderBefore ? Times.ThumbMoved : Times.ThumbStill).push_back(Us);
    }
    return Times;
}

void PrintSweep(const char *Title, const TSweepTimes &Times)
{
    const TSummary Cycle = Summarise(Times.All);
    char Heading[80];
    std::snprintf(Heading, sizeof Heading, "%s, %d steps (us)", Title, TimedSteps);
    std::printf("\n%-46s %8s %8s %8s\n", Heading, "median", "mean", "p90");
    PrintRow("whole step", Cycle);
    PrintRow("  steps that leave the thumb in place", Summarise(Times.ThumbStill));
    PrintRow("  steps that move the thumb", Summarise(Times.ThumbMoved));
    std::printf("  redraws per second at the median: %.0f; the thumb moved in %zu of %d steps\n",
        1e6 / Cycle.Median, Times.ThumbMoved.size(), TimedSteps);
}

// Steps without a timing sink, offscreen: the figure the aim is about.
bool MeasureCycle()
{
    const TSweepTimes Times = TimeSweep([] {});
    if (Times.All.empty())
        return false;
    PrintSweep("Slider to screen", Times);
    const TSummary Cycle = Summarise(Times.All);
    std::printf("FIGURE cycle_median_us %.2f\n", Cycle.Median);
    std::printf("FIGURE cycle_mean_us %.2f\n", Cycle.Mean);
    std::printf("FIGURE cycle_p90_us %.2f\n", Cycle.P90);
    std::printf("FIGURE redraws_per_s %.0f\n", 1e6 / Cycle.Median);
    return true;
}

#ifdef FS_HAVE_XCB
// Waits for the reply to a request on Qt's own connection: the X server handles a connection's
// requests in order, so by then it has processed the window's flush.
void RoundTrip(xcb_connection_t *Connection)
{
    std::free(xcb_get_input_focus_reply(Connection, xcb_get_input_focus(Connection), nullptr));
}
#endif

#ifdef FS_HAVE_XCB
// The window area that the paint events since the last Take() covered, in the window's
// coordinates: what the backing store flushes.
class TPaintedArea : public QObject
{
public:
    explicit TPaintedArea(QWidget *Window)
        : FWindow(Window)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~TPaintedArea() override { QCoreApplication::instance()->removeEventFilter(this); }

    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        if (Event->type() == QEvent::Paint && Watched->isWidgetType()) {
            auto *Widget = static_cast<QWidget *>(Watched);
            if (Widget->window() == FWindow)
                for (const QRect &Rect : static_cast<QPaintEvent *>(Event)->region())
                    FArea += QRect(Widget->mapTo(FWindow, Rect.topLeft()), Rect.size());
        }
        return false;
    }

    QRegion Take() { return std::exchange(FArea, QRegion()); }

private:
    QWidget *FWindow;
    QRegion FArea;
};

constexpr int XRounds = 20;
constexpr int XBatch = 100;

// The sides of the X server row, in the order of an even round.
enum TXSide {
    xsStep,
    xsStepNoRoundTrip,
    xsFloor,
    xsFloorOnQt,
    XSideCount,
};
#endif

// The same steps under a real X server against the floor, in interleaved rounds.
bool MeasureCycleOnXServer()
{
#ifdef FS_HAVE_XCB
    const auto *X11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!X11 || !X11->connection()) {
        std::fprintf(stderr, "bench_window: --x-server needs -platform xcb and an X server\n");
        return false;
    }
    xcb_connection_t *const Connection = X11->connection();
    TSweepRig Rig;
    TForm1 &Form = Rig.Form();
    TPaintCounter Counter;
    Counter.Chart = Form.PlotChart1;
    Form.PlotChart1->installEventFilter(&Counter);
    Form.ScrollBar2->installEventFilter(&Counter);
    TPaintedArea Painted(&Form);

    // The warm-up finds the rectangle that steps flush most often.
    std::map<std::pair<std::pair<int, int>, std::pair<int, int>>, int> Seen;
    std::vector<double> Rectangles;
    for (int I = 0; I < WarmUpSteps; ++I) {
        Rig.Step();
        RoundTrip(Connection);
        const QRegion Area = Painted.Take();
        const QRect Box = Area.boundingRect();
        ++Seen[{ { Box.x(), Box.y() }, { Box.width(), Box.height() } }];
        Rectangles.push_back(double(Area.rectCount()));
    }
    auto Most = Seen.begin();
    for (auto It = Seen.begin(); It != Seen.end(); ++It)
        if (It->second > Most->second)
            Most = It;
    const QRect Flushed(Most->first.first.first, Most->first.first.second, Most->first.second.first,
        Most->first.second.second);
    TXPutFloor Floor(nullptr, xcb_window_t(Form.winId()), Flushed.x(), Flushed.y(), Flushed.width(),
        Flushed.height());
    TXPutFloor FloorOnQt(Connection, xcb_window_t(Form.winId()), Flushed.x(), Flushed.y(),
        Flushed.width(), Flushed.height());
    if (!Floor.Valid() || !FloorOnQt.Valid()) {
        std::fprintf(stderr, "bench_window: cannot put an image onto the window for the floor\n");
        return false;
    }

    TSweepTimes Steps; // to the processed flush, all rounds
    std::vector<double> RoundMedians[XSideCount];
    for (int Round = 0; Round < XRounds; ++Round) {
        for (int I = 0; I < XSideCount; ++I) {
            const TXSide Side = TXSide(Round % 2 ? XSideCount - 1 - I : I);
            std::vector<double> Batch;
            Batch.reserve(XBatch);
            for (int K = 0; K < XBatch; ++K) {
                if (Side == xsFloor || Side == xsFloorOnQt) {
                    Batch.push_back((Side == xsFloor ? Floor : FloorOnQt).PutAndRoundTrip());
                    continue;
                }
                const int ChartBefore = Counter.ChartPaints;
                const int SliderBefore = Counter.SliderPaints;
                const TClock::time_point Start = TClock::now();
                Rig.Step();
                if (Side == xsStep)
                    RoundTrip(Connection);
                const double Us = Microseconds(Start, TClock::now());
                if (Counter.ChartPaints != ChartBefore + 1) {
                    std::fprintf(stderr, "bench_window: a step painted the chart %d times\n",
                        Counter.ChartPaints - ChartBefore);
                    return false;
                }
                Batch.push_back(Us);
                if (Side == xsStep) {
                    Steps.All.push_back(Us);
                    (Counter.SliderPaints != SliderBefore ? Steps.ThumbMoved : Steps.ThumbStill)
                        .push_back(Us);
                }
            }
            // The next side starts with no put of this one outstanding.
            RoundTrip(Connection);
            Painted.Take();
            RoundMedians[Side].push_back(Median(Batch));
        }
    }
    PrintSweep("On the X server, to the processed flush", Steps);
    const TSummary Cycle = Summarise(Steps.All);
    const TRoundFigure Figures[XSideCount]
        = { FigureOf(RoundMedians[xsStep]), FigureOf(RoundMedians[xsStepNoRoundTrip]),
              FigureOf(RoundMedians[xsFloor]), FigureOf(RoundMedians[xsFloorOnQt]) };
    const TRoundFigure ToFloor = FigureOf(RoundRatios(RoundMedians[xsStep], RoundMedians[xsFloor]));
    const TRoundFigure NoRoundTripToFloor
        = FigureOf(RoundRatios(RoundMedians[xsStepNoRoundTrip], RoundMedians[xsFloor]));
    const TRoundFigure QtToOwn
        = FigureOf(RoundRatios(RoundMedians[xsFloorOnQt], RoundMedians[xsFloor]));
    const char *Put = Floor.UsesShm() ? "MIT-SHM put" : "PutImage";
    std::printf("\nAgainst the floor, %d interleaved rounds of %d (us; median of the rounds'"
                " medians, 10th-90th percentile)\n",
        XRounds, XBatch);
    const auto Row = [](const char *Name, const TRoundFigure &F) {
        std::printf("  %-62s %8.1f (%.1f-%.1f)\n", Name, F.Median, F.Low, F.High);
    };
    Row("step, to the processed flush", Figures[xsStep]);
    Row("step without the bench's round trip", Figures[xsStepNoRoundTrip]);
    char Name[96];
    std::snprintf(Name, sizeof Name, "floor: %s of %dx%d at (%d,%d), one round trip", Put,
        Flushed.width(), Flushed.height(), Flushed.x(), Flushed.y());
    Row(Name, Figures[xsFloor]);
    Row("  the same on Qt's connection", Figures[xsFloorOnQt]);
    std::printf(
        "  %-62s %7.2fx (%.2f-%.2f)\n", "step / floor", ToFloor.Median, ToFloor.Low, ToFloor.High);
    std::printf("  %-62s %7.2fx (%.2f-%.2f)\n", "step without the bench's round trip / floor",
        NoRoundTripToFloor.Median, NoRoundTripToFloor.Low, NoRoundTripToFloor.High);
    std::printf("  %-62s %7.2fx (%.2f-%.2f)\n", "floor on Qt's connection / floor", QtToOwn.Median,
        QtToOwn.Low, QtToOwn.High);
    std::printf("  rectangles painted per step: median %.0f, 90th percentile %.0f\n",
        Median(Rectangles), FigureOf(Rectangles).High);
    std::printf("FIGURE xcb_cycle_median_us %.2f\n", Cycle.Median);
    std::printf("FIGURE xcb_cycle_p90_us %.2f\n", Cycle.P90);
    std::printf("FIGURE xcb_step_us %.2f\n", Figures[xsStep].Median);
    std::printf("FIGURE xcb_step_no_round_trip_us %.2f\n", Figures[xsStepNoRoundTrip].Median);
    std::printf("FIGURE xcb_floor_us %.2f\n", Figures[xsFloor].Median);
    std::printf("FIGURE xcb_floor_on_qt_us %.2f\n", Figures[xsFloorOnQt].Median);
    std::printf("FIGURE xcb_floor_put %s\n", Floor.UsesShm() ? "MIT-SHM" : "PutImage");
    for (const auto &[Figure, Value] : { std::pair { "xcb_floor_ratio", ToFloor },
             std::pair { "xcb_no_round_trip_floor_ratio", NoRoundTripToFloor },
             std::pair { "xcb_floor_on_qt_ratio", QtToOwn } }) {
        std::printf("FIGURE %s %.2f\n", Figure, Value.Median);
        std::printf("FIGURE %s_lo %.2f\n", Figure, Value.Low);
        std::printf("FIGURE %s_hi %.2f\n", Figure, Value.High);
    }
    return true;
#else
    std::fprintf(stderr, "bench_window: built without xcb, no --x-server\n");
    return false;
#endif
}

// The same steps with every teaching aid on (harmonics, the ideal waveform, drawn where the sweep
// passes the "Square" positions, and the readout, the pointer resting over the plot area) against
// the plain window, interleaved: the two windows take turns in rounds, so that both see the same
// machine load, and the figure is the median of the rounds' ratios of their median steps.
// How the rounds go: their number, the timed steps in each, and an untimed pause before each
// step (none: the steps follow each other as fast as the loop turns, as a held key's do at
// most; a frame: each step is the first of its frame, as a dragged slider's are).
struct TRounds
{
    int Count = 16;
    int Steps = 400;
    int PauseMs = 0;
};
constexpr int AidRoundWarmUp = 20; // steps after the window became active, not timed

// Turns on the aids' own commands, found by name; false with a message if one is missing.
bool TurnOnAids(TForm1 &Form)
{
    for (const char *Name : { "ShowHarmonicsCommand", "ShowIdealCommand", "ShowReadoutCommand" }) {
        QAction *Command = Form.CommandList()->Find(QString::fromLatin1(Name));
        if (!Command) {
            std::fprintf(stderr, "bench_window: no command %s\n", Name);
            return false;
        }
        Command->trigger();
        if (!Command->isChecked()) {
            std::fprintf(stderr, "bench_window: %s did not turn on\n", Name);
            return false;
        }
    }
    const QPoint Centre = Form.PlotChart1->PlotArea().center();
    QMouseEvent Move(QEvent::MouseMove, QPointF(Centre),
        QPointF(Form.PlotChart1->mapToGlobal(Centre)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(Form.PlotChart1, &Move);
    Settle();
    return true;
}

// One round of one side: the window made active (its slider focused), a few steps to settle,
// then the timed steps, each of which must paint the chart once. A few may paint it twice: the
// formula, rewritten once a frame, comes in a step of its own, and where its line got shorter
// the chart paints what it uncovered. Empty on a wrong paint count.
std::vector<double> TimeRound(TSweepRig &Rig, TPaintCounter &Counter, const TRounds &Rounds)
{
    TForm1 &Form = Rig.Form();
    Form.activateWindow();
    Form.ScrollBar2->setFocus();
    Settle();
    for (int I = 0; I < AidRoundWarmUp; ++I)
        Rig.Step();
    std::vector<double> Times;
    Times.reserve(std::size_t(Rounds.Steps));
    int Twice = 0;
    for (int I = 0; I < Rounds.Steps; ++I) {
        if (Rounds.PauseMs > 0) {
            QElapsedTimer Pause;
            Pause.start();
            while (Pause.elapsed() < Rounds.PauseMs)
                QApplication::processEvents(QEventLoop::WaitForMoreEvents, Rounds.PauseMs);
        }
        const int ChartBefore = Counter.ChartPaints;
        const TClock::time_point Start = TClock::now();
        Rig.Step();
        Times.push_back(Microseconds(Start, TClock::now()));
        const int Paints = Counter.ChartPaints - ChartBefore;
        Twice += Paints == 2;
        if (Paints < 1 || Paints > 2 || Twice * 50 > Rounds.Steps) {
            std::fprintf(stderr,
                "bench_window: a step painted the chart %d times, not once (%d "
                "of %d steps twice)\n",
                Paints, Twice, I + 1);
            return {};
        }
    }
    return Times;
}

// The plain window's steps against those of a window that Prepare set up, interleaved in
// rounds; prints What and the figures Figure_median_us, Figure_ratio, _ratio_min and _ratio_max.
bool MeasureAgainstPlain(const char *What, const char *Figure,
    const std::function<bool(TForm1 &Form)> &Prepare, const TRounds &Rounds = TRounds())
{
    TSweepRig Plain;
    TSweepRig Aided;
    if (!Prepare(Aided.Form()))
        return false;
    TPaintCounter PlainCounter;
    PlainCounter.Chart = Plain.Form().PlotChart1;
    Plain.Form().PlotChart1->installEventFilter(&PlainCounter);
    TPaintCounter AidedCounter;
    AidedCounter.Chart = Aided.Form().PlotChart1;
    Aided.Form().PlotChart1->installEventFilter(&AidedCounter);
    for (int I = 0; I < WarmUpSteps; ++I) {
        Plain.Step();
        Aided.Step();
    }
    std::vector<double> PlainAll, AidedAll, Ratios;
    for (int Round = 0; Round < Rounds.Count; ++Round) {
        // Which side goes first alternates too.
        const bool PlainFirst = Round % 2 == 0;
        std::vector<double> PlainTimes, AidedTimes;
        for (int Side = 0; Side < 2; ++Side) {
            if ((Side == 0) == PlainFirst)
                PlainTimes = TimeRound(Plain, PlainCounter, Rounds);
            else
                AidedTimes = TimeRound(Aided, AidedCounter, Rounds);
        }
        if (PlainTimes.empty() || AidedTimes.empty())
            return false;
        Ratios.push_back(Summarise(AidedTimes).Median / Summarise(PlainTimes).Median);
        PlainAll.insert(PlainAll.end(), PlainTimes.begin(), PlainTimes.end());
        AidedAll.insert(AidedAll.end(), AidedTimes.begin(), AidedTimes.end());
    }
    std::sort(Ratios.begin(), Ratios.end());
    const double Ratio = Ratios[Ratios.size() / 2];
    const TSummary PlainSummary = Summarise(PlainAll);
    const TSummary Aids = Summarise(AidedAll);
    std::printf("\n%s against the plain window, interleaved: %d rounds of %d steps each%s (us)\n",
        What, Rounds.Count, Rounds.Steps, Rounds.PauseMs > 0 ? ", one a frame" : "");
    PrintRow("whole step, plain window", PlainSummary);
    PrintRow(What, Aids);
    std::printf("  against plain, median of the rounds' ratios: %.2fx (rounds %.2f .. %.2f, "
                "quartiles %.2f .. %.2f)\n",
        Ratio, Ratios.front(), Ratios.back(), Ratios[Ratios.size() / 4],
        Ratios[Ratios.size() * 3 / 4]);
    std::printf("FIGURE %s_median_us %.2f\n", Figure, Aids.Median);
    std::printf("FIGURE %s_ratio %.3f\n", Figure, Ratio);
    std::printf("FIGURE %s_ratio_min %.3f\n", Figure, Ratios.front());
    std::printf("FIGURE %s_ratio_max %.3f\n", Figure, Ratios.back());
    return true;
}

bool Trigger(TForm1 &Form, const char *Name)
{
    QAction *Command = Form.CommandList()->Find(QString::fromLatin1(Name));
    if (!Command) {
        std::fprintf(stderr, "bench_window: no command %s\n", Name);
        return false;
    }
    Command->trigger();
    return true;
}

bool MeasureCycleWithAids()
{
    return MeasureAgainstPlain("Every teaching aid on", "cycle_aids", &TurnOnAids);
}

// The Spectrum window open beside the window: its stems and formula follow every step.
bool OpenSpectrum(TForm1 &Form)
{
    if (!Trigger(Form, "SpectrumCommand") || !Form.SpectrumWindow())
        return false;
    WaitUntilExposed(*Form.SpectrumWindow());
    Settle();
    return true;
}

bool MeasureCycleWithSpectrum()
{
    return MeasureAgainstPlain("The Spectrum window open", "cycle_spectrum", &OpenSpectrum);
}

// Every aid, the formula shown and the terms up to x5 (x1, which the sweep moves, in the sum).
bool TurnOnEverything(TForm1 &Form)
{
    if (!TurnOnAids(Form) || !Trigger(Form, "ShowFormulaCommand"))
        return false;
    Form.Model()->RequestTerms(5);
    Settle();
    return true;
}

bool MeasureCycleWithEverything()
{
    return MeasureAgainstPlain(
        "Every aid, the formula and the mask", "cycle_everything", &TurnOnEverything);
}

// The same with a frame between steps, as a slider dragged at the screen's rate moves: each step
// rewrites the formula, which steps closer together than a frame do once a frame.
bool MeasureFramedCycleWithEverything()
{
    TRounds Rounds;
    Rounds.Count = 12;
    Rounds.Steps = 50;
    Rounds.PauseMs = 17;
    return MeasureAgainstPlain("Every aid, the formula and the mask", "cycle_everything_framed",
        &TurnOnEverything, Rounds);
}

// A whole Build Up with every aid on, the Spectrum window open and the tone off: the longest
// time the event loop was busy between two turns, which is the longest step the user sees
// (a step longer than 16.7 ms drops a frame at 60 Hz).
bool MeasureBuildUp()
{
    TSweepRig Rig;
    TForm1 &Form = Rig.Form();
    if (!TurnOnEverything(Form) || !OpenSpectrum(Form))
        return false;
    Form.activateWindow();
    Settle();
    if (!Trigger(Form, "BuildUpCommand"))
        return false;
    // A zero timer runs at every turn of the loop: the gap between two is the work between.
    double Longest = 0.0;
    int Steps = 0;
    int LastTerms = Form.Model()->Terms();
    TClock::time_point Last = TClock::now();
    QTimer Turn;
    Turn.setInterval(0);
    QObject::connect(&Turn, &QTimer::timeout, [&] {
        const TClock::time_point Now = TClock::now();
        const double Gap = Microseconds(Last, Now);
        if (Form.Model()->Terms() != LastTerms) {
            LastTerms = Form.Model()->Terms();
            ++Steps;
            Longest = std::max(Longest, Gap);
        }
        Last = Now;
    });
    Turn.start();
    QElapsedTimer Deadline;
    Deadline.start();
    // From x1 to every term: seven steps of 1.5 s.
    while (LastTerms != Synthesis::TermCount - 1 && Deadline.elapsed() < 20000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    Turn.stop();
    if (LastTerms != Synthesis::TermCount - 1) {
        std::fprintf(stderr, "bench_window: the Build Up did not reach every term\n");
        return false;
    }
    std::printf("\nBuild Up with every aid, the formula and the Spectrum window: %d steps, "
                "the longest %.2f ms (a frame at 60 Hz: 16.7 ms)\n",
        Steps, Longest / 1000.0);
    std::printf("FIGURE buildup_longest_step_ms %.3f\n", Longest / 1000.0);
    return true;
}

// The same steps with the chart behind a timing sink, split at ClearDrawing and ShowDrawing.
void MeasureSplit()
{
    TTimingSink Sink;
    TSweepRig Rig(&Sink);
    TPaintCounter Counter;
    Counter.Chart = Rig.Form().PlotChart1;
    Rig.Form().ScrollBar2->installEventFilter(&Counter);
    for (int I = 0; I < WarmUpSteps; ++I)
        Rig.Step();
    std::vector<double> Load, Items, Paint, ChartPaint;
    Load.reserve(TimedSteps);
    Items.reserve(TimedSteps);
    Paint.reserve(TimedSteps);
    ChartPaint.reserve(TimedSteps);
    for (int I = 0; I < TimedSteps; ++I) {
        const int SliderBefore = Counter.SliderPaints;
        const TClock::time_point Start = TClock::now();
        Rig.Step();
        const TClock::time_point End = TClock::now();
        Load.push_back(Microseconds(Start, Sink.Cleared));
        Items.push_back(Microseconds(Sink.Cleared, Sink.Shown));
        Paint.push_back(Microseconds(Sink.Shown, End));
        if (Counter.SliderPaints == SliderBefore)
            ChartPaint.push_back(Paint.back());
    }
    const TSummary L = Summarise(Load), C = Summarise(Items), P = Summarise(Paint);
    const TSummary PC = Summarise(ChartPaint);
    std::printf(
        "\nThe same steps, split (us)                   %8s %8s %8s\n", "median", "mean", "p90");
    PrintRow("key, slider, spectrum load, transform", L);
    PrintRow("chart: clear, colour, 513 items, show", C);
    PrintRow("paint of plot area (and thumb) and flush", P);
    PrintRow("  of which the plot area alone", PC);
    std::printf("FIGURE split_load_transform_us %.2f\n", L.Median);
    std::printf("FIGURE split_chart_items_us %.2f\n", C.Median);
    std::printf("FIGURE split_paint_us %.2f\n", P.Median);
    std::printf("FIGURE split_plot_paint_us %.2f\n", PC.Median);
}

void MeasureAllocations(bool ListSites)
{
    TSweepRig Rig;
    TPaintCounter Counter;
    Counter.Chart = Rig.Form().PlotChart1;
    Rig.Form().ScrollBar2->installEventFilter(&Counter);
    for (int I = 0; I < WarmUpSteps; ++I)
        Rig.Step();
    const long long Before = AllocationCounter::Count();
    const long long NewBefore = AllocationCounter::NewCount();
    const long long LiveBefore = AllocationCounter::Live();
    long long Still = 0, Moved = 0;
    int StillSteps = 0;
    for (int I = 0; I < CountedSteps; ++I) {
        const long long StepBefore = AllocationCounter::Count();
        const int SliderBefore = Counter.SliderPaints;
        Rig.Step();
        const long long Blocks = AllocationCounter::Count() - StepBefore;
        if (Counter.SliderPaints == SliderBefore) {
            Still += Blocks;
            ++StillSteps;
        } else {
            Moved += Blocks;
        }
    }
    const double PerStep = double(AllocationCounter::Count() - Before) / CountedSteps;
    const double NewPerStep = double(AllocationCounter::NewCount() - NewBefore) / CountedSteps;
    std::printf("\nHeap blocks per step over %d steps: %.2f (of which operator new %.2f)\n",
        CountedSteps, PerStep, NewPerStep);
    std::printf("  steps that leave the thumb in place: %.2f, steps that move it: %.2f\n",
        double(Still) / std::max(StillSteps, 1),
        double(Moved) / std::max(CountedSteps - StillSteps, 1));
    std::printf("  blocks still held after the %d steps: %+lld\n", CountedSteps,
        AllocationCounter::Live() - LiveBefore);
    std::printf("FIGURE allocs_per_cycle %.2f\n", PerStep);
    std::printf(
        "FIGURE allocs_per_cycle_thumb_still %.2f\n", double(Still) / std::max(StillSteps, 1));
    std::printf("FIGURE held_blocks_growth %lld\n", AllocationCounter::Live() - LiveBefore);
    if (!ListSites)
        return;
    AllocationCounter::StartRecording();
    for (int I = 0; I < RecordedSteps; ++I)
        Rig.Step();
    AllocationCounter::StopRecording();
    std::printf("Where they come from (%d steps):\n", RecordedSteps);
    AllocationCounter::PrintSites(stdout, RecordedSteps);
}

// Removes Flag from argv; true if it was there.
bool TakeFlag(int &argc, char **argv, const char *Flag)
{
    for (int I = 1; I < argc; ++I)
        if (std::strcmp(argv[I], Flag) == 0) {
            std::copy(argv + I + 1, argv + argc + 1, argv + I);
            --argc;
            return true;
        }
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    // -platform xcb on the command line still wins.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const bool CycleOnly = TakeFlag(argc, argv, "--cycle-only");
    const bool ListSites = TakeFlag(argc, argv, "--alloc-sites");
    const bool OnXServer = TakeFlag(argc, argv, "--x-server");
    QApplication App(argc, argv);
    if (OnXServer) {
        const bool Measured = MeasureCycleOnXServer();
        std::fflush(stdout);
        return Measured ? 0 : 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (!CycleOnly)
        benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!MeasureCycle() || !MeasureCycleWithAids() || !MeasureCycleWithSpectrum()
        || !MeasureCycleWithEverything() || !MeasureFramedCycleWithEverything()
        || !MeasureBuildUp())
        return 1;
    MeasureSplit();
    MeasureAllocations(ListSites);
    std::fflush(stdout);
    return 0;
}
