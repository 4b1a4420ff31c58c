// Sound: what the output costs and how fast a change is heard. An offscreen Form1 plays Square
// into a private PulseAudio null sink whose monitor is recorded.
// - Start: the first P (the module loaded, the server connected, the stream ready), and the
//   resident memory and threads the playing output adds to the process.
// - Latency: x1's real part swings between +100 and +20, and each change is timed to the first
//   recorded period whose fundamental has moved half-way to its new level (the middle of the
//   5 ms crossfade). The fundamental's magnitude, not its phase, is compared: a gap in the sound
//   shifts the tone's phase against the recording, and a sign flip seen through such a shift
//   can look like no change at all. The time is the sample's leaving the null sink, which
//   renders ahead of playback by its latency; the estimate to the ear adds that latency, as a
//   sound card's would.
// - Misses: every fourth change is a burst of slider positions a few hundred microseconds
//   apart; the last of every change and every burst must be what plays once the tone settles.
// - Gaps: runs of silence (24 samples or more) while the tone plays, each an underrun.
// Usage: bench_sound [--changes=N] [--stall-ms=M] (M: the GUI thread blocked for M ms after
// every change, to see that the tone does not depend on it)

#include "Application.h"
#include "PulseServer.h"
#include "ScrollBar.h"
#include "SoundOutput.h"
#include "umainfrm.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr double Fundamental = 220.0;
constexpr int Rate = TPulseServer::Rate;
constexpr double SettleMs = 150.0; // between changes: the tone steady again
constexpr int High = 100, Low = 20; // x1's real part
constexpr int BurstEvery = 4;

void Wait(TMonitorRecorder &Recorder, double Ms)
{
    const double Until = Recorder.Now() + Ms;
    while (Recorder.Now() < Until) {
        QCoreApplication::processEvents();
        Recorder.Poll();
        QThread::usleep(500);
    }
}

double Percentile(std::vector<double> Values, double Share)
{
    std::sort(Values.begin(), Values.end());
    const auto At = static_cast<std::size_t>(std::lround(Share * double(Values.size() - 1)));
    return Values[At];
}

// A figure of /proc/self/status ("VmRSS", "Threads"), as a number.
double Status(const char *Key)
{
    QFile File(QStringLiteral("/proc/self/status"));
    if (!File.open(QIODevice::ReadOnly))
        return -1.0;
    for (const QByteArray &Line : File.readAll().split('\n'))
        if (Line.startsWith(QByteArray(Key) + ':'))
            return Line.mid(int(std::strlen(Key)) + 1).trimmed().split(' ').first().toDouble();
    return -1.0;
}

double Level(const TMonitorRecorder &Recorder, std::size_t End)
{
    return std::abs(PeriodPhasor(Recorder.Samples(), End, Fundamental));
}

} // namespace

int main(int argc, char *argv[])
{
    int Changes = 40, StallMs = 0;
    for (int Index = 1; Index < argc; ++Index) {
        if (std::strncmp(argv[Index], "--changes=", 10) == 0)
            Changes = std::max(1, std::atoi(argv[Index] + 10));
        if (std::strncmp(argv[Index], "--stall-ms=", 11) == 0)
            StallMs = std::max(0, std::atoi(argv[Index] + 11));
    }

    // First: the recorder's pipe needs the application's event dispatcher.
    TApplication Application(argc, argv, QStringLiteral("bench_sound"));
    TPulseServer Server;
    QString Error = Server.Start(30000);
    if (!Error.isEmpty()) {
        std::fprintf(stderr, "bench_sound: %s\n", qPrintable(Error));
        return 1;
    }
    TMonitorRecorder Recorder;
    Error = Recorder.Start(10000);
    if (!Error.isEmpty()) {
        std::fprintf(stderr, "bench_sound: %s\n", qPrintable(Error));
        return 1;
    }

    TForm1 Form;
    Form.show();
    Form.BButSquareClick(&Form);
    QAction *Play = Form.findChild<QAction *>(QStringLiteral("PlaySoundAction"));
    if (!Play) {
        std::fprintf(stderr, "bench_sound: no Play Sound command\n");
        return 1;
    }
    Wait(Recorder, 200);
    const double RssBefore = Status("VmRSS"), ThreadsBefore = Status("Threads");
    QElapsedTimer StartClock;
    StartClock.start();
    Play->trigger();
    const double StartMs = StartClock.nsecsElapsed() / 1e6;
    if (!Play->isChecked()) {
        std::fprintf(stderr, "bench_sound: Play Sound did not start\n");
        return 1;
    }
    // The null sink wakes from its idle latency within a few seconds.
    for (int Tries = 0; Tries < 150; ++Tries) {
        Wait(Recorder, 100);
        const auto &Samples = Recorder.Samples();
        if (Samples.size() > 4800 && Level(Recorder, Samples.size()) > 1000.0)
            break;
    }
    Wait(Recorder, 500);
    const double RssPlaying = Status("VmRSS"), ThreadsPlaying = Status("Threads");
    // A second start, the module loaded: P off, released, P on.
    Play->trigger();
    Wait(Recorder, 400);
    StartClock.restart();
    Play->trigger();
    const double RestartMs = StartClock.nsecsElapsed() / 1e6;
    Wait(Recorder, 500);
    // The fundamental's level per slider step, from the steady tone at +100.
    const double PerStep = Level(Recorder, Recorder.Samples().size()) / High;

    const std::size_t MeasureFrom = Recorder.Samples().size();
    std::vector<double> Latencies;
    int Heard = 0, Bursts = 0;
    for (int Change = 0; Change < Changes; ++Change) {
        const int Target = Change % 2 == 0 ? Low : High;
        const std::size_t RecordedBefore = Recorder.Samples().size();
        const double Before = Level(Recorder, RecordedBefore);
        const double Middle = 0.5 * (Before + PerStep * Target);
        const bool Falling = PerStep * Target < Before;
        const bool Burst = Change % BurstEvery == BurstEvery - 1;
        const double ChangedAt = Recorder.Now();
        if (Burst) {
            // Each position drawn and handed to the sound, the last one the target.
            ++Bursts;
            for (const int Passing : { 60, -40, 80, -100, 50 }) {
                Form.ScrollBar2->setValue(Passing);
                QCoreApplication::processEvents();
                QThread::usleep(300);
            }
        }
        Form.ScrollBar2->setValue(Target);
        if (StallMs > 0)
            QThread::msleep(static_cast<unsigned long>(StallMs));
        Wait(Recorder, SettleMs);
        const std::size_t End = Recorder.Samples().size();
        // Heard: what plays at the end is the target, within a tenth.
        if (std::abs(Level(Recorder, End) - PerStep * Target) <= 0.1 * PerStep * Target)
            ++Heard;
        if (Burst)
            continue;
        for (std::size_t At = RecordedBefore - Rate / 20; At < End; ++At)
            if (Recorder.TimeOfSample(At) > ChangedAt - 50.0
                && (Level(Recorder, At) < Middle) == Falling) {
                Latencies.push_back(Recorder.TimeOfSample(At) - ChangedAt);
                break;
            }
    }
    std::size_t Gaps = 0, Run = 0;
    for (std::size_t Index = MeasureFrom; Index < Recorder.Samples().size(); ++Index) {
        Run = std::abs(Recorder.Samples()[Index]) <= 2 ? Run + 1 : 0;
        Gaps += Run == 24 ? 1 : 0;
    }
    // The null sink renders ahead of the ear by its own latency, which a sound card's would add.
    QProcess Sinks;
    Sinks.start(QStringLiteral("pactl"), { QStringLiteral("list"), QStringLiteral("sinks") });
    Sinks.waitForFinished(5000);
    const QRegularExpression Configured(QStringLiteral("configured (\\d+) usec"));
    const QRegularExpressionMatch Match
        = Configured.match(QString::fromLocal8Bit(Sinks.readAllStandardOutput()));
    const double SinkMs = Match.hasMatch() ? Match.captured(1).toDouble() / 1000.0 : -1.0;
    Play->trigger();
    Wait(Recorder, 200);
    if (Latencies.empty()) {
        std::fprintf(stderr, "bench_sound: no change was heard\n");
        return 1;
    }
    std::printf("changes %d (%d of them bursts), heard %d, timed %zu\n", Changes, Bursts, Heard,
        Latencies.size());
    std::printf("FIGURE sound_latency_median_ms %.1f\n", Percentile(Latencies, 0.5));
    std::printf("FIGURE sound_latency_p90_ms %.1f\n", Percentile(Latencies, 0.9));
    std::printf("FIGURE sound_latency_max_ms %.1f\n", Percentile(Latencies, 1.0));
    std::printf("FIGURE sound_sink_latency_ms %.1f\n", SinkMs);
    std::printf(
        "FIGURE sound_latency_to_ear_median_ms %.1f\n", Percentile(Latencies, 0.5) + SinkMs);
    std::printf("FIGURE sound_buffer_bytes %d\n", SoundOutput::BufferBytes);
    std::printf("FIGURE sound_changes_missed %d\n", Changes - Heard);
    std::printf("FIGURE sound_gaps %zu\n", Gaps);
    std::printf("FIGURE sound_first_start_ms %.1f\n", StartMs);
    std::printf("FIGURE sound_restart_ms %.1f\n", RestartMs);
    std::printf("FIGURE sound_playing_rss_kb %.0f\n", RssPlaying - RssBefore);
    std::printf("FIGURE sound_playing_threads %.0f\n", ThreadsPlaying - ThreadsBefore);
    return 0;
}
