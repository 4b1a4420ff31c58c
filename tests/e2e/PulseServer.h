#pragma once

#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <complex>
#include <cstdint>
#include <memory>
#include <vector>

// A private PulseAudio server with one null sink, for tests and benchmarks that must hear what
// a program plays. It runs in its own runtime folder (socket, cookie, state), so it disturbs
// no desktop's server, and as root as well (it warns, then serves). Start() points this
// process's PULSE_SERVER and XDG_RUNTIME_DIR at it, so every client started afterwards uses it.
// The destructor stops it, also when a test fails half-way.
class TPulseServer
{
public:
    static constexpr int Rate = 48000;
    TPulseServer() = default;
    ~TPulseServer();
    TPulseServer(const TPulseServer &) = delete;
    TPulseServer &operator=(const TPulseServer &) = delete;

    // Returns an empty string, or why the server did not come up within TimeoutMs.
    QString Start(int TimeoutMs);
    // The server ended; its folder, and so its socket's path, stays for Restart.
    void Stop();
    // A new server on the same socket, as when a desktop restarts its sound service.
    QString Restart(int TimeoutMs);
    QString Log() const;

private:
    std::unique_ptr<QTemporaryDir> FDir;
    std::unique_ptr<QProcess> FServer;
};

// parecord on the null sink's monitor: 16-bit mono at Rate, kept in memory. A sample cannot
// arrive before it was rendered, and the samples after it in the stream follow at exactly Rate,
// so its render time is at most each later read's arrival less the samples in between: the
// smallest of these over the following second places it.
class TMonitorRecorder
{
public:
    TMonitorRecorder();
    ~TMonitorRecorder();
    TMonitorRecorder(const TMonitorRecorder &) = delete;
    TMonitorRecorder &operator=(const TMonitorRecorder &) = delete;

    // A new recording: the samples of an earlier one are dropped.
    QString Start(int TimeoutMs);
    void Stop();
    // Reads what parecord has delivered; call it often (every wait does).
    void Poll();
    const std::vector<std::int16_t> &Samples() const { return FSamples; }
    // Milliseconds on Clock() at which sample Index left the sink.
    double TimeOfSample(std::size_t Index) const;
    // Milliseconds since the recorder was made.
    double Now() const { return FClock.nsecsElapsed() / 1e6; }

private:
    std::unique_ptr<QProcess> FRecorder;
    QElapsedTimer FClock;
    std::vector<std::int16_t> FSamples;
    QByteArray FOdd; // a half sample left from the last read
    struct TRead
    {
        std::size_t Count; // samples recorded after this read
        double ArrivalMs;
    };
    std::vector<TRead> FReads;
};

// The complex amplitude of the tone at Hz over its one period (in whole samples at the server's
// Rate) that ends at sample End of a recording: where a change of the tone shows first.
// End must be at least one period into Samples.
std::complex<double> PeriodPhasor(
    const std::vector<std::int16_t> &Samples, std::size_t End, double Hz);
