// Sound latency: from a slider change to the changed tone leaving the sink. An offscreen Form1
// plays Square into a private PulseAudio null sink whose monitor is recorded; x1's real part
// swings between +100 and -100, and each change is timed to the first recorded period whose
// fundamental has moved half-way to its new value (the middle of the 5 ms crossfade). The
// time is the sample's leaving the null sink, which renders ahead of playback by its latency;
// the estimate to the ear adds that latency, as a sound card's would.
// Usage: bench_sound [--changes=N]

#include "Application.h"
#include "PulseServer.h"
#include "ScrollBar.h"
#include "SoundOutput.h"
#include "umainfrm.h"

#include <QAction>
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

} // namespace

int main(int argc, char *argv[])
{
    int Changes = 40;
    for (int Index = 1; Index < argc; ++Index)
        if (std::strncmp(argv[Index], "--changes=", 10) == 0)
            Changes = std::max(1, std::atoi(argv[Index] + 10));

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
    Play->trigger();
    if (!Play->isChecked()) {
        std::fprintf(stderr, "bench_sound: Play Sound did not start\n");
        return 1;
    }
    // The null sink wakes from its idle latency within a few seconds.
    for (int Tries = 0; Tries < 150; ++Tries) {
        Wait(Recorder, 100);
        const auto &Samples = Recorder.Samples();
        if (Samples.size() > 4800
            && std::abs(PeriodPhasor(Samples, Samples.size(), Fundamental)) > 1000.0)
            break;
    }
    Wait(Recorder, 500);

    std::vector<double> Latencies;
    for (int Change = 0; Change < Changes; ++Change) {
        const std::size_t RecordedBefore = Recorder.Samples().size();
        const std::complex<double> Before
            = PeriodPhasor(Recorder.Samples(), RecordedBefore, Fundamental);
        const double ChangedAt = Recorder.Now();
        Form.ScrollBar2->setValue(Change % 2 == 0 ? -100 : 100);
        Wait(Recorder, SettleMs);
        const auto &After = Recorder.Samples();
        for (std::size_t End = RecordedBefore - Rate / 20; End < After.size(); ++End)
            if (Recorder.TimeOfSample(End) > ChangedAt - 50.0
                && std::abs(PeriodPhasor(After, End, Fundamental) - Before) > std::abs(Before)) {
                Latencies.push_back(Recorder.TimeOfSample(End) - ChangedAt);
                break;
            }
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
    std::printf("changes %d, heard %zu\n", Changes, Latencies.size());
    std::printf("FIGURE sound_latency_median_ms %.1f\n", Percentile(Latencies, 0.5));
    std::printf("FIGURE sound_latency_p90_ms %.1f\n", Percentile(Latencies, 0.9));
    std::printf("FIGURE sound_latency_max_ms %.1f\n", Percentile(Latencies, 1.0));
    std::printf("FIGURE sound_sink_latency_ms %.1f\n", SinkMs);
    std::printf(
        "FIGURE sound_latency_to_ear_median_ms %.1f\n", Percentile(Latencies, 0.5) + SinkMs);
    std::printf("FIGURE sound_buffer_bytes %d\n", SoundOutput::BufferBytes);
    std::printf("FIGURE sound_changes_missed %zu\n", Changes - Latencies.size());
    return 0;
}
