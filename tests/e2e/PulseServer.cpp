/*
 * Runs a pulseaudio with a null sink and records what is played into it, so that a test can
 * measure a tone and its timing. TPulseServer::Start prepares the folder and the environment, then
 * Restart launches the server and waits for it to answer. The server must be up before
 * TMonitorRecorder starts, since parecord connects to the sink's monitor. Poll appends the
 * delivered samples and notes the total at each arrival; TimeOfSample works from those notes, and
 * PeriodPhasor from the samples.
 */
#include "PulseServer.h"

#include <QDir>
#include <QFile>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// pactl finds the server by the PULSE_SERVER that Start put into this process's environment, so an
// answer comes from the private socket.
bool ServerAnswers()
{
    QProcess Info;
    Info.start(QStringLiteral("pactl"), { QStringLiteral("info") });
    return Info.waitForFinished(2000) && Info.exitStatus() == QProcess::NormalExit
        && Info.exitCode() == 0;
}

// Asks Process to end, and kills it if it has not within WaitMs.
void EndProcess(QProcess &Process, int WaitMs)
{
    if (Process.state() == QProcess::NotRunning)
        return;
    Process.terminate();
    if (!Process.waitForFinished(WaitMs)) {
        Process.kill();
        Process.waitForFinished(WaitMs);
    }
}

} // namespace

TPulseServer::~TPulseServer()
{
    Stop();
}

QString TPulseServer::Start(int TimeoutMs)
{
    FDir = std::make_unique<QTemporaryDir>();
    if (!FDir->isValid())
        return QStringLiteral("no temporary folder for the sound server");
    const QString Runtime = FDir->path();
    qputenv("XDG_RUNTIME_DIR", Runtime.toLocal8Bit());
    qputenv("PULSE_SERVER", ("unix:" + Runtime + "/pulse/native").toLocal8Bit());
    // The cookie and the state files go to the private folder, not to the user's home.
    qputenv("PULSE_STATE_PATH", (Runtime + "/state").toLocal8Bit());
    qputenv("PULSE_COOKIE", (Runtime + "/cookie").toLocal8Bit());
    return Restart(TimeoutMs);
}

QString TPulseServer::Restart(int TimeoutMs)
{
    if (!FDir)
        return QStringLiteral("the sound server was never started");
    Stop();
    const QString Runtime = FDir->path();
    FServer = std::make_unique<QProcess>();
    FServer->setProcessChannelMode(QProcess::MergedChannels);
    // Opening the file truncates it, so after a Restart Log shows the new server's words. The
    // merged channels bring stderr, the log target below, into it as well.
    FServer->setStandardOutputFile(Runtime + "/server.log");
    auto Environment = QProcessEnvironment::systemEnvironment();
    Environment.insert(QStringLiteral("HOME"), Runtime);
    // The variable is meant for clients; the server places its socket by XDG_RUNTIME_DIR, which it
    // inherits.
    Environment.remove(QStringLiteral("PULSE_SERVER"));
    FServer->setProcessEnvironment(Environment);
    // -n: no default script, so no hardware modules and no desktop integration.
    FServer->start(QStringLiteral("pulseaudio"),
        { QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
            QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no"),
            QStringLiteral("--disable-shm=yes"), QStringLiteral("--log-target=stderr"),
            QStringLiteral("-L"), QStringLiteral("module-native-protocol-unix auth-anonymous=1"),
            QStringLiteral("-L"),
            QStringLiteral("module-null-sink sink_name=fsnull rate=%1 channels=1").arg(Rate) });
    if (!FServer->waitForStarted(5000))
        return QStringLiteral("pulseaudio did not start: %1").arg(FServer->errorString());
    QElapsedTimer Clock;
    Clock.start();
    while (!ServerAnswers()) {
        // A server that has ended will not answer, so its log is reported at once instead of after
        // the timeout.
        if (FServer->state() != QProcess::Running)
            return QStringLiteral("pulseaudio ended: %1").arg(Log());
        if (Clock.elapsed() > TimeoutMs)
            return QStringLiteral("pulseaudio did not answer in %1 ms: %2")
                .arg(TimeoutMs)
                .arg(Log());
        QThread::msleep(50);
    }
    return QString();
}

void TPulseServer::Stop()
{
    if (!FServer)
        return;
    EndProcess(*FServer, 5000);
    FServer.reset();
}

QString TPulseServer::Log() const
{
    if (!FDir)
        return QString();
    // The last 2000 bytes are enough for a failure message, and the end of the log tells why a
    // server stopped.
    QFile File(FDir->path() + "/server.log");
    return File.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(File.readAll().right(2000))
                                          : QString();
}

TMonitorRecorder::TMonitorRecorder()
{
    FClock.start();
}

TMonitorRecorder::~TMonitorRecorder()
{
    Stop();
}

QString TMonitorRecorder::Start(int TimeoutMs)
{
    Stop();
    // A recording of its own: what an earlier one heard must not pass for what plays now.
    FSamples.clear();
    FReads.clear();
    FOdd.clear();
    FRecorder = std::make_unique<QProcess>();
    FRecorder->start(QStringLiteral("parecord"),
        { QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
            QStringLiteral("--rate=%1").arg(TPulseServer::Rate), QStringLiteral("--channels=1"),
            QStringLiteral("--latency-msec=5"), QStringLiteral("--device=fsnull.monitor") });
    if (!FRecorder->waitForStarted(TimeoutMs))
        return QStringLiteral("parecord did not start: %1").arg(FRecorder->errorString());
    QElapsedTimer Clock;
    Clock.start();
    // A started process may not be connected yet. Waiting for the first samples ensures that sound
    // played after Start returns is recorded.
    while (FSamples.empty()) {
        FRecorder->waitForReadyRead(100);
        Poll();
        if (FRecorder->state() != QProcess::Running)
            return QStringLiteral("parecord ended: %1")
                .arg(QString::fromLocal8Bit(FRecorder->readAllStandardError()));
        if (Clock.elapsed() > TimeoutMs)
            return QStringLiteral("parecord delivered nothing in %1 ms").arg(TimeoutMs);
    }
    return QString();
}

void TMonitorRecorder::Stop()
{
    if (!FRecorder)
        return;
    EndProcess(*FRecorder, 3000);
    FRecorder.reset();
}

void TMonitorRecorder::Poll()
{
    if (!FRecorder)
        return;
    // A read may end inside a sample: 5 bytes give 2 samples and leave 1 byte, which goes before
    // the next read. Without it, later samples would be joined from halves of two neighbours.
    const QByteArray Bytes = FOdd + FRecorder->readAllStandardOutput();
    const double Arrival = Now();
    const std::size_t Count = static_cast<std::size_t>(Bytes.size()) / 2;
    FOdd = Bytes.mid(static_cast<qsizetype>(2 * Count));
    if (Count == 0)
        return;
    const std::size_t Before = FSamples.size();
    FSamples.resize(Before + Count);
    std::memcpy(FSamples.data() + Before, Bytes.constData(), 2 * Count);
    // Count is the running total, so FReads stays sorted by it, as the binary search in
    // TimeOfSample requires.
    FReads.push_back({ FSamples.size(), Arrival });
}

double TMonitorRecorder::TimeOfSample(std::size_t Index) const
{
    double Best = 1e300;
    // Finds the first read that contains the sample. For Index 479, a read with Count 960 that
    // arrived at 1000 ms has 480 samples after it, 10 ms at 48000 per second, and so gives 990 ms.
    // If no read is in range, the result stays at 1e300.
    const auto First = std::lower_bound(FReads.begin(), FReads.end(), Index + 1,
        [](const TRead &Read, std::size_t Count) { return Read.Count < Count; });
    for (auto Read = First; Read != FReads.end() && Read->Count <= Index + TPulseServer::Rate;
         ++Read)
        Best = std::min(
            Best, Read->ArrivalMs - 1000.0 * double(Read->Count - Index - 1) / TPulseServer::Rate);
    return Best;
}

std::complex<double> PeriodPhasor(
    const std::vector<std::int16_t> &Samples, std::size_t End, double Hz)
{
    constexpr double Pi = 3.14159265358979323846;
    // Rounded to whole samples: 1000 Hz gives 48, and 440 Hz gives 109 from 109.09.
    const auto Period = static_cast<std::size_t>(std::lround(TPulseServer::Rate / Hz));
    std::complex<double> Sum = 0;
    // The angle counts from the start of the recording, not of the period, so a steady tone keeps
    // its phase whatever End is.
    for (std::size_t Index = End - Period; Index < End; ++Index)
        Sum += double(Samples[Index])
            * std::polar(1.0, -2.0 * Pi * Hz * double(Index) / TPulseServer::Rate);
    // A cosine of amplitude A sums to A times half the period, so this factor brings the magnitude
    // back to A.
    return Sum * 2.0 / double(Period);
}
