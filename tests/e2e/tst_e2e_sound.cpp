// The real program plays into a private PulseAudio server's null sink; the sink's monitor is
// recorded and the recording analysed: pitch, harmonic levels, the reaction to a slider, the
// silence after P, and a server that goes away, comes back, or is not there at all.

#include "ProgramLayout.h"
#include "ProgramSession.h"
#include "PulseServer.h"

#include <QGuiApplication>
#include <QTest>

#include <cmath>
#include <complex>
#include <vector>

namespace {

constexpr int StartTimeoutMs = TProgramSession::StartTimeoutMs;
// The null sink sleeps on a long latency until a stream asks for less: the first tone can
// take a second or two to come through.
constexpr int ToneTimeoutMs = 15000;
constexpr double Pi = 3.14159265358979323846;
constexpr int Rate = TPulseServer::Rate;
constexpr double Fundamental = 220.0;
using ProgramLayout::Title;

double Rms(const std::vector<std::int16_t> &Samples, std::size_t From, std::size_t Count)
{
    double Sum = 0.0;
    for (std::size_t Index = From; Index < From + Count; ++Index)
        Sum += double(Samples[Index]) * Samples[Index];
    return std::sqrt(Sum / double(Count));
}

// The amplitude at Hz of a Hann-windowed stretch, by a direct DFT.
double Level(
    const std::vector<std::int16_t> &Samples, std::size_t From, std::size_t Count, double Hz)
{
    std::complex<double> Sum = 0;
    for (std::size_t Index = 0; Index < Count; ++Index) {
        const double Window = 0.5 - 0.5 * std::cos(2.0 * Pi * double(Index) / double(Count));
        Sum += Window * double(Samples[From + Index])
            * std::polar(1.0, -2.0 * Pi * Hz * double(Index) / Rate);
    }
    return std::abs(Sum) * 4.0 / double(Count);
}

} // namespace

class TstEndToEndSound : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    // Pitch, the Square's harmonics, a slider change heard, silence after P.
    void squarePlaysAndFollowsASlider();
    // The server killed while playing: one message, the program goes on and ends normally.
    void serverThatGoesAwayStopsTheSound();
    // The server killed while playing and started again on the same socket after longer than
    // any one retry of a client library: the next P plays.
    void soundComesBackAfterTheServerRestarts();
    // No server at all: P says so, everything else works.
    void noServerSaysSoWhenPIsPressed();

private:
    void Launch();
    void WaitRecorded(int Ms);
    bool WaitForTone(int TimeoutMs);
    int CountWindows() const;
    void CloseAndExpectNormalExit();

    TProgramSession FProgram;
    TPulseServer FServer;
    TMonitorRecorder FRecorder;
};

void TstEndToEndSound::initTestCase()
{
    QString Error = FProgram.Start(
        { QStringLiteral("pulseaudio"), QStringLiteral("parecord"), QStringLiteral("pactl") });
    QVERIFY2(Error.isEmpty(), qPrintable(Error));
    Error = FServer.Start(StartTimeoutMs);
    QVERIFY2(Error.isEmpty(), qPrintable(Error));
}

void TstEndToEndSound::cleanup()
{
    FRecorder.Stop();
    FProgram.Kill();
}

void TstEndToEndSound::Launch()
{
    const QString Error = FProgram.Launch(QStringLiteral(FS_PROGRAM));
    QVERIFY2(Error.isEmpty(), qPrintable(Error));
    QVERIFY(TXSession::Activate(FProgram.Window(), StartTimeoutMs));
}

void TstEndToEndSound::WaitRecorded(int Ms)
{
    QElapsedTimer Clock;
    Clock.start();
    while (Clock.elapsed() < Ms) {
        QTest::qWait(2);
        FRecorder.Poll();
    }
}

bool TstEndToEndSound::WaitForTone(int TimeoutMs)
{
    QElapsedTimer Clock;
    Clock.start();
    while (Clock.elapsed() < TimeoutMs) {
        WaitRecorded(50);
        const auto &Samples = FRecorder.Samples();
        if (Samples.size() > 4800 && Rms(Samples, Samples.size() - 4800, 4800) > 300.0)
            return true;
    }
    return false;
}

int TstEndToEndSound::CountWindows() const
{
    const TToolResult Listed = TXSession::Run(QStringLiteral("wmctrl"), { QStringLiteral("-l") });
    int Count = 0;
    for (const QString &Line : Listed.Output.split(QLatin1Char('\n')))
        if (Line.endsWith(Title))
            ++Count;
    return Count;
}

void TstEndToEndSound::CloseAndExpectNormalExit()
{
    QElapsedTimer Clock;
    Clock.start();
    FProgram.Close();
    const QString Error = FProgram.WaitForNormalExit(10000);
    QVERIFY2(Error.isEmpty(), qPrintable(Error));
    qInfo("exit %lld ms after the close request", static_cast<long long>(Clock.elapsed()));
}

void TstEndToEndSound::squarePlaysAndFollowsASlider()
{
    Launch();
    QString Error = FRecorder.Start(10000);
    QVERIFY2(Error.isEmpty(), qPrintable(Error));
    // From the first slider's focus: Square by the keyboard, then back to x1's real part.
    TXSession::Keys(QStringLiteral("Tab"), 17);
    TXSession::Keys(QStringLiteral("space"));
    TXSession::Keys(QStringLiteral("shift+Tab"), 16);
    TXSession::Keys(QStringLiteral("p"));
    QVERIFY2(WaitForTone(ToneTimeoutMs), qPrintable(FProgram.Session().ProgramOutput()));
    WaitRecorded(1200);

    // One second of the steady tone: a whole number of its periods.
    const auto &Samples = FRecorder.Samples();
    const std::size_t From = Samples.size() - Rate;
    double Best = 0.0, BestLevel = 0.0;
    for (double Hz = 210.0; Hz <= 230.0; Hz += 0.05) {
        const double Found = Level(Samples, From, Rate, Hz);
        if (Found > BestLevel) {
            BestLevel = Found;
            Best = Hz;
        }
    }
    QVERIFY2(std::abs(Best - Fundamental) <= 1.0,
        qPrintable(QStringLiteral("fundamental at %1 Hz").arg(Best)));
    const double First = Level(Samples, From, Rate, Fundamental);
    struct THarmonic
    {
        int Number;
        double Slider;
    };
    for (const THarmonic &Odd : { THarmonic { 3, 33 }, THarmonic { 5, 20 }, THarmonic { 7, 16 } }) {
        const double Db
            = 20.0 * std::log10(Level(Samples, From, Rate, Odd.Number * Fundamental) / First);
        const double Expected = 20.0 * std::log10(Odd.Slider / 100.0);
        QVERIFY2(std::abs(Db - Expected) <= 1.0,
            qPrintable(QStringLiteral("harmonic %1 at %2 dB, the sliders give %3 dB")
                           .arg(Odd.Number)
                           .arg(Db, 0, 'f', 2)
                           .arg(Expected, 0, 'f', 2)));
    }
    for (const int Even : { 2, 4, 6 }) {
        const double Db = 20.0 * std::log10(Level(Samples, From, Rate, Even * Fundamental) / First);
        QVERIFY2(Db < -40.0, qPrintable(QStringLiteral("harmonic %1 at %2 dB").arg(Even).arg(Db)));
    }

    // x1's real part from +100 to its far end: the fundamental's phasor leaves where it was.
    const std::size_t RecordedBefore = Samples.size();
    const std::complex<double> Before = PeriodPhasor(Samples, RecordedBefore, Fundamental);
    const double PressedAt = FRecorder.Now();
    TXSession::Keys(QStringLiteral("Home"));
    WaitRecorded(500);
    const auto &After = FRecorder.Samples();
    std::size_t Changed = 0;
    for (std::size_t End = RecordedBefore - Rate / 10; End < After.size(); ++End)
        if (FRecorder.TimeOfSample(End) > PressedAt - 100.0
            && std::abs(PeriodPhasor(After, End, Fundamental) - Before) > 0.5 * std::abs(Before)) {
            Changed = End;
            break;
        }
    QVERIFY2(Changed != 0, "the slider change did not reach the sound");
    const double LatencyMs = FRecorder.TimeOfSample(Changed) - PressedAt;
    // How fast is for bench/bench_sound to measure; here only that the change is heard.
    qInfo("slider change heard %.1f ms after the key press", LatencyMs);

    TXSession::Keys(QStringLiteral("p"));
    WaitRecorded(600);
    const double Quiet = Rms(FRecorder.Samples(), FRecorder.Samples().size() - 9600, 9600);
    QVERIFY2(Quiet < 3.0, qPrintable(QStringLiteral("after P again: RMS %1").arg(Quiet)));
    // Closing while the tone plays: a normal, quick end.
    TXSession::Keys(QStringLiteral("p"));
    QVERIFY(WaitForTone(ToneTimeoutMs));
    CloseAndExpectNormalExit();
}

void TstEndToEndSound::serverThatGoesAwayStopsTheSound()
{
    Launch();
    QString Error = FRecorder.Start(10000);
    QVERIFY2(Error.isEmpty(), qPrintable(Error));
    TXSession::Keys(QStringLiteral("Tab"), 17);
    TXSession::Keys(QStringLiteral("space"));
    TXSession::Keys(QStringLiteral("p"));
    QVERIFY(WaitForTone(ToneTimeoutMs));
    FRecorder.Stop();
    FServer.Stop();
    QVERIFY2(TXSession::WaitUntil([&] { return CountWindows() == 2; }, 10000),
        "no message when the server went away");
    QTest::qWait(1000);
    QCOMPARE(CountWindows(), 2);
    QVERIFY(FProgram.Session().ProgramRunning());
    TXSession::Keys(QStringLiteral("Return"));
    QVERIFY(TXSession::WaitUntil([&] { return CountWindows() == 1; }, 10000));
    // P once more, with the server gone: one message again, no hang.
    TXSession::Keys(QStringLiteral("p"));
    QVERIFY2(TXSession::WaitUntil([&] { return CountWindows() == 2; }, 10000),
        "no message for P without the server");
    TXSession::Keys(QStringLiteral("Return"));
    QVERIFY(TXSession::WaitUntil([&] { return CountWindows() == 1; }, 10000));
    CloseAndExpectNormalExit();
}

void TstEndToEndSound::soundComesBackAfterTheServerRestarts()
{
    QString Error = FServer.Restart(StartTimeoutMs);
    QVERIFY2(Error.isEmpty(), qPrintable(Error));
    Launch();
    Error = FRecorder.Start(10000);
    QVERIFY2(Error.isEmpty(), qPrintable(Error));
    TXSession::Keys(QStringLiteral("Tab"), 17);
    TXSession::Keys(QStringLiteral("space"));
    TXSession::Keys(QStringLiteral("p"));
    QVERIFY(WaitForTone(ToneTimeoutMs));
    FRecorder.Stop();
    FServer.Stop();
    QVERIFY2(TXSession::WaitUntil([&] { return CountWindows() == 2; }, 10000),
        "no message when the server went away");
    TXSession::Keys(QStringLiteral("Return"));
    QVERIFY(TXSession::WaitUntil([&] { return CountWindows() == 1; }, 10000));
    // Away for six seconds: Qt Multimedia's one retry after three seconds found nothing.
    QTest::qWait(6000);
    Error = FServer.Restart(StartTimeoutMs);
    QVERIFY2(Error.isEmpty(), qPrintable(Error));
    Error = FRecorder.Start(10000);
    QVERIFY2(Error.isEmpty(), qPrintable(Error));
    TXSession::Keys(QStringLiteral("p"));
    QVERIFY2(WaitForTone(ToneTimeoutMs), "no tone after the server came back");
    QCOMPARE(CountWindows(), 1);
    // And once more after a stop: the connection made afresh is kept.
    TXSession::Keys(QStringLiteral("p"));
    WaitRecorded(600);
    TXSession::Keys(QStringLiteral("p"));
    QVERIFY2(WaitForTone(ToneTimeoutMs), "no tone on the second P after the restart");
    CloseAndExpectNormalExit();
}

void TstEndToEndSound::noServerSaysSoWhenPIsPressed()
{
    FServer.Stop();
    Launch();
    for (int Press = 0; Press < 2; ++Press) {
        TXSession::Keys(QStringLiteral("p"));
        QVERIFY2(TXSession::WaitUntil([&] { return CountWindows() == 2; }, 10000),
            "no message without a server");
        TXSession::Keys(QStringLiteral("Return"));
        QVERIFY(TXSession::WaitUntil([&] { return CountWindows() == 1; }, 10000));
    }
    // The rest still works: a preset and a normal end.
    TXSession::Keys(QStringLiteral("Tab"), 17);
    TXSession::Keys(QStringLiteral("space"));
    QVERIFY(FProgram.Session().ProgramRunning());
    CloseAndExpectNormalExit();
}

E2E_MAIN(TstEndToEndSound)

#include "tst_e2e_sound.moc"
