// The terms mask reaches everything that plays or exports the sum: the tone a private sound
// server records lacks the masked harmonics, and every export of a masked sum is the export of
// the same sum with the masked sliders at 0.

#include "ChartExport.h"
#include "CommandList.h"
#include "FileCommands.h"
#include "PlotChart.h"
#include "Presets.h"
#include "PulseServer.h"
#include "SpectrumExport.h"
#include "SpectrumWindow.h"
#include "SynthesisModel.h"
#include "TermsMask.h"
#include "umainfrm.h"

#include <QAction>
#include <QFile>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <complex>
#include <memory>

namespace {

constexpr double Pitch = 220.0;
// 0.5 s holds exactly 110 periods of 220 Hz at 48 kHz: every harmonic falls on a bin.
constexpr std::size_t Window = TPulseServer::Rate / 2;

// The amplitude of harmonic K of the tone over the Window samples from Start.
double HarmonicAmplitude(const std::vector<std::int16_t> &Samples, std::size_t Start, int K)
{
    constexpr double Pi = 3.14159265358979323846;
    std::complex<double> Sum = 0;
    for (std::size_t Index = 0; Index < Window; ++Index)
        Sum += double(Samples[Start + Index])
            * std::polar(1.0, -2.0 * Pi * K * Pitch * double(Index) / TPulseServer::Rate);
    return std::abs(Sum) * 2.0 / double(Window);
}

QByteArray FileBytes(const QString &Path)
{
    QFile File(Path);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

} // namespace

class TstMaskedSum : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // A tone made from the sliders instead of the drawn sum plays the masked harmonics.
    void recordedToneLacksTheMaskedHarmonics();
    // An export that reads the sliders instead of the sum writes the masked terms.
    void everyExportFollowsTheMask_data();
    void everyExportFollowsTheMask();

private:
    std::unique_ptr<QTemporaryDir> FDir;
    TForm1 *FForm = nullptr;
};

void TstMaskedSum::initTestCase()
{
    // No server but the test's own is ever reached.
    qputenv("PULSE_SERVER", "unix:/nonexistent/fourier-synthesis-test/native");
}

void TstMaskedSum::init()
{
    FDir = std::make_unique<QTemporaryDir>();
    QVERIFY(FDir->isValid());
    FForm = new TForm1;
    FForm->show();
    QVERIFY(QTest::qWaitForWindowExposed(FForm));
}

void TstMaskedSum::cleanup()
{
    delete FForm;
    FForm = nullptr;
    FDir.reset();
}

void TstMaskedSum::recordedToneLacksTheMaskedHarmonics()
{
    const QByteArray NoServer = qgetenv("PULSE_SERVER");
    const QByteArray Runtime = qgetenv("XDG_RUNTIME_DIR");
    const auto RestoreEnvironment = qScopeGuard([&] {
        qputenv("PULSE_SERVER", NoServer);
        qputenv("XDG_RUNTIME_DIR", Runtime);
    });
    TPulseServer Server;
    QString Error = Server.Start(20000);
    QVERIFY2(Error.isEmpty(), qPrintable(Error));
    TMonitorRecorder Recorder;
    Error = Recorder.Start(20000);
    QVERIFY2(Error.isEmpty(), qPrintable(Error));

    // Square: x1, x3, x5 and x7; in the sum only x0 to x3.
    FForm->Model()->RequestPositions(Presets[prSquare], QStringLiteral("Square"));
    FForm->Model()->RequestTerms(3);
    FForm->CommandList()->Find(QStringLiteral("PlaySoundAction"))->trigger();
    for (QMessageBox *Box : FForm->findChildren<QMessageBox *>())
        QVERIFY2(!Box->isVisible(), qPrintable(Box->text()));
    // Past the fade-in: a second of tone, then the last half second of it.
    QTRY_VERIFY_WITH_TIMEOUT(
        (Recorder.Poll(), Recorder.Samples().size() > std::size_t(TPulseServer::Rate * 2)), 20000);
    FForm->CommandList()->Find(QStringLiteral("PlaySoundAction"))->trigger();
    const std::vector<std::int16_t> Samples = Recorder.Samples();
    const std::size_t Start = Samples.size() - Window - TPulseServer::Rate / 4;
    const double First = HarmonicAmplitude(Samples, Start, 1);
    QVERIFY2(First > 1000.0, qPrintable(QString::number(First)));
    const double Third = HarmonicAmplitude(Samples, Start, 3) / First;
    QVERIFY2(std::abs(Third - 0.33) < 0.01, qPrintable(QString::number(Third)));
    for (const int K : { 5, 7 }) {
        const double Masked = HarmonicAmplitude(Samples, Start, K) / First;
        QVERIFY2(Masked < 0.005, qPrintable(QStringLiteral("x%1: %2").arg(K).arg(Masked)));
    }
    // With every term in the sum, x5 sounds: the measurement hears it where it is there.
    FForm->Model()->RequestTerms(Synthesis::TermCount - 1);
    const std::size_t Before = Recorder.Samples().size();
    FForm->CommandList()->Find(QStringLiteral("PlaySoundAction"))->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(
        (Recorder.Poll(), Recorder.Samples().size() > Before + TPulseServer::Rate * 2), 20000);
    FForm->CommandList()->Find(QStringLiteral("PlaySoundAction"))->trigger();
    const std::vector<std::int16_t> &All = Recorder.Samples();
    const std::size_t End = All.size() - Window - TPulseServer::Rate / 4;
    const double Fifth = HarmonicAmplitude(All, End, 5) / HarmonicAmplitude(All, End, 1);
    QVERIFY2(std::abs(Fifth - 0.20) < 0.01, qPrintable(QString::number(Fifth)));
}

void TstMaskedSum::everyExportFollowsTheMask_data()
{
    QTest::addColumn<QString>("Name");
    QTest::addColumn<bool>("Spectrum");
    for (const char *Name :
        { "curve.csv", "period.wav", "formula.txt", "formula.tex", "formula.mml", "chart.png" })
        QTest::newRow(Name) << QString::fromLatin1(Name) << false;
    QTest::newRow("spectrum.csv") << QStringLiteral("spectrum.csv") << true;
}

void TstMaskedSum::everyExportFollowsTheMask()
{
    QFETCH(QString, Name);
    QFETCH(bool, Spectrum);
    TSynthesisModel &Model = *FForm->Model();
    const auto Export = [&](const QString &Path) {
        if (Spectrum) {
            TSpectrumWindow Window(Model, FForm);
            Window.SetTermsInSum(Model.Terms());
            ExportSpectrum(Model, Window, Path);
        } else {
            ExportChart(Model, *FForm->PlotChart1, Path);
        }
        return FileBytes(Path);
    };
    // Saw Tooth has every harmonic: up to x2 leaves x3..x7 out.
    Model.RequestPositions(Presets[prSaw], QStringLiteral("Saw Tooth"));
    Model.RequestTerms(2);
    const QByteArray Masked = Export(FDir->filePath(QLatin1String("masked-") + Name));
    Model.RequestTerms(Synthesis::TermCount - 1);
    const QByteArray Unmasked = Export(FDir->filePath(QLatin1String("all-") + Name));
    Model.RequestPositions(TermsMask::Masked(Presets[prSaw], 2), QStringLiteral("zeros"));
    const QByteArray Zeroed = Export(FDir->filePath(QLatin1String("zeroed-") + Name));
    QVERIFY(!Masked.isEmpty());
    QVERIFY2(Masked != Unmasked, "the mask changed nothing");
    if (Name.endsWith(QLatin1String(".csv")) && !Spectrum) {
        // The sliders' positions head the curve's table; the curve itself follows the mask.
        const auto Curve = [](const QByteArray &Csv) { return Csv.mid(Csv.indexOf("\nx,")); };
        QCOMPARE(Curve(Masked), Curve(Zeroed));
    } else {
        QCOMPARE(Masked, Zeroed);
    }
}

QTEST_MAIN(TstMaskedSum)
#include "tst_maskedsum.moc"
