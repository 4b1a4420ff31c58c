// Remembered settings in the real program under a real X server: a view preference set with
// its key in one run is there when the program starts again after a close by the window
// manager, and a fresh settings folder starts as always.

#include "ProgramLayout.h"
#include "ProgramSession.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace ProgramLayout;

namespace {

constexpr int DrawTimeoutMs = TProgramSession::DrawTimeoutMs;
constexpr int StartTimeoutMs = TProgramSession::StartTimeoutMs;

// The gap under the upper row of sliders, where Show Values writes the real parts.
constexpr QRect ValuesStrip(0, UpperSliderTop + SliderHeight, 200, 12);

} // namespace

class TstEndToEndSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    // V (Show Values) in one run; the next run starts with the values shown, the sliders at 0.
    void showValuesSurvivesARestart();

private:
    TProgramSession FProgram;
};

void TstEndToEndSettings::initTestCase()
{
    const QString Error = FProgram.Start();
    QVERIFY2(Error.isEmpty(), qPrintable(Error));
}

void TstEndToEndSettings::cleanup()
{
    FProgram.Kill();
    FProgram.Session().SetConfigHome(QString());
}

void TstEndToEndSettings::showValuesSurvivesARestart()
{
    QTemporaryDir Config;
    QVERIFY(Config.isValid());
    FProgram.Session().SetConfigHome(Config.path());
    const QString Program = TProgramSession::ProgramUnderTest(QStringLiteral(FS_PROGRAM));

    QString Error = FProgram.LaunchAndSettle(Program);
    QVERIFY2(Error.isEmpty(), qPrintable(Error));
    QVERIFY(TXSession::Activate(FProgram.Window(), DrawTimeoutMs));
    const QImage Fresh = FProgram.GrabClient().copy(ValuesStrip);
    TXSession::Keys(QStringLiteral("v"));
    bool Met = false;
    const QImage Shown
        = FProgram
              .GrabClientWhen(
                  [&Fresh](const QImage &Client) { return Client.copy(ValuesStrip) != Fresh; },
                  &Met)
              .copy(ValuesStrip);
    QVERIFY2(Met, "V should write the values under the sliders");
    QVERIFY(FProgram.Close().Ok);
    Error = FProgram.WaitForNormalExit(StartTimeoutMs);
    QVERIFY2(Error.isEmpty(), qPrintable(Error));
    QVERIFY(
        QFile::exists(Config.filePath(QStringLiteral("fourier-synthesis/fourier-synthesis.conf"))));

    Error = FProgram.LaunchAndSettle(Program);
    QVERIFY2(Error.isEmpty(), qPrintable(Error));
    const QImage Again
        = FProgram
              .GrabClientWhen(
                  [&Shown](const QImage &Client) { return Client.copy(ValuesStrip) == Shown; },
                  &Met)
              .copy(ValuesStrip);
    if (!Met)
        qWarning("%s", qPrintable(TProgramSession::Shot(Again)));
    QVERIFY2(Met, "the next run should start with the values shown, every slider at 0");
    FProgram.Kill();

    // Another folder: a first start, values off.
    FProgram.Session().SetConfigHome(QString());
    Error = FProgram.LaunchAndSettle(Program);
    QVERIFY2(Error.isEmpty(), qPrintable(Error));
    QCOMPARE(FProgram.GrabClient().copy(ValuesStrip), Fresh);
}

E2E_MAIN(TstEndToEndSettings)

#include "tst_e2e_settings.moc"
