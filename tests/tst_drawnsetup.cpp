// A drawn target in the setup file and the curve's CSV: its samples read back as the very
// doubles, bad sample lists refused with a clear message, and the window's save and open.

#include "AidLayer.h"
#include "Application.h"
#include "CommandList.h"
#include "FileCommands.h"
#include "PlotChart.h"
#include "ProgramInfo.h"
#include "SetupFile.h"
#include "SynthesisModel.h"
#include "WindowFixture.h"

#include <QAction>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

namespace {

QByteArray Setup(const QByteArray &Samples, int Version = 2, const QByteArray &More = {})
{
    return "{\"format\": \"fourier-synthesis-setup\", \"version\": " + QByteArray::number(Version)
        + ", \"real\": [0, 0, 0, 0, 0, 0, 0, 0], \"imaginary\": [0, 0, 0, 0, 0, 0, 0, 0], "
          "\"target_samples\": "
        + Samples + More + "}";
}

QByteArray List(int Count, const QByteArray &Sample = "0.25")
{
    QByteArrayList Items;
    for (int Index = 0; Index < Count; ++Index)
        Items << Sample;
    return '[' + Items.join(", ") + ']';
}

bool SameBits(const TPeriod &A, const TPeriod &B)
{
    return std::memcmp(A.data(), B.data(), sizeof(double) * A.size()) == 0;
}

TPeriod RandomSamples(quint64 Seed)
{
    QRandomGenerator Random(Seed);
    TPeriod Samples {};
    // Any doubles a stroke could give, tiny and large, most with all 17 digits.
    for (double &Sample : Samples)
        Sample = (Random.generateDouble() - 0.5) * std::pow(10.0, Random.bounded(-300, 300));
    return Samples;
}

} // namespace

class TstDrawnSetup : public QObject, TWindowFixture
{
    Q_OBJECT

private slots:
    void init() { BuildWindow(); }
    void cleanup() { DestroyWindow(); }

    // Shortest-exact numbers read back as the same bits.
    void samplesReadBackBitIdentical_data();
    void samplesReadBackBitIdentical();
    // A sample list that is not 256 finite numbers is refused, saying what is wrong.
    void badSamplesAreRefused_data();
    void badSamplesAreRefused();
    // Saved from the window and opened again: the drawn target comes back, as version 2.
    void windowSavesAndOpensTheDrawnTarget();
    // The curve's CSV has the target beside it while a drawn target is set, and not otherwise.
    void csvHasTheTargetColumn();
    // The picture exports draw the drawn target's dashed line through its layer.
    void pngHasTheDashedTarget();
};

void TstDrawnSetup::samplesReadBackBitIdentical_data()
{
    QTest::addColumn<quint64>("Seed");
    for (quint64 Seed : { 1u, 2u, 3u, 4u })
        QTest::addRow("seed %llu", Seed) << Seed;
}

void TstDrawnSetup::samplesReadBackBitIdentical()
{
    QFETCH(quint64, Seed);
    TSetup Written;
    Written.TargetSamples = RandomSamples(Seed);
    const QByteArray Json = SetupToJson(Written);
    QVERIFY(Json.contains("\"version\": 2"));
    const TSetup Read = ParseSetup(Json, QStringLiteral("t.fsetup"));
    QVERIFY(Read.TargetSamples);
    QVERIFY(SameBits(*Read.TargetSamples, *Written.TargetSamples));
}

void TstDrawnSetup::badSamplesAreRefused_data()
{
    QTest::addColumn<QByteArray>("Bytes");
    QTest::addColumn<QString>("Message");
    QTest::newRow("too few") << Setup(
        List(255)) << "t.fsetup: \"target_samples\" must be a list of 256 numbers, not 255";
    QTest::newRow("too many") << Setup(
        List(257)) << "t.fsetup: \"target_samples\" must be a list of 256 numbers, not 257";
    QTest::newRow("not a list") << Setup(
        "0.5") << "t.fsetup: \"target_samples\" must be a list of 256 numbers, not a single value";
    // JSON has no infinity: a number beyond a double's range is no number to the parser.
    QTest::newRow("beyond a double")
        << Setup(List(255).replace("[", "[1e999, "))
        << "t.fsetup: not valid JSON at line 1, column 150: illegal number";
    QTest::newRow("a string") << Setup(List(255).replace("]", ", \"nan\"]"))
                              << "t.fsetup: \"target_samples\" has no finite number at place 256";
    QTest::newRow("null") << Setup(List(255).replace("]", ", null]"))
                          << "t.fsetup: \"target_samples\" has no finite number at place 256";
    QTest::newRow("with a stored target")
        << Setup(List(256), 2, ", \"target\": \"square\"")
        << "t.fsetup: \"target\" and \"target_samples\" exclude each other";
    QTest::newRow("in a version 1 file") << Setup(List(256), 1)
                                         << "t.fsetup: the key \"target_samples\" needs setup "
                                            "version 2, but the file says version 1";
}

void TstDrawnSetup::badSamplesAreRefused()
{
    QFETCH(QByteArray, Bytes);
    QFETCH(QString, Message);
    try {
        ParseSetup(Bytes, QStringLiteral("t.fsetup"));
        QFAIL("the setup was read");
    } catch (const ESetupError &Error) {
        QCOMPARE(QString::fromUtf8(Error.what()), Message);
    }
}

void TstDrawnSetup::windowSavesAndOpensTheDrawnTarget()
{
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QString Path = Dir.filePath(QStringLiteral("drawn.fsetup"));
    const TPeriod Samples = RandomSamples(9);
    FForm->Model()->SetTargetSamples(Samples, QStringLiteral("drawn"));
    SaveSetup(*FForm->Model(), *FForm->PlotChart1, Path);
    FForm->Model()->SetTarget(iwSquare);
    OpenSetup(*FForm->Model(), *FForm->PlotChart1, Path);
    QVERIFY(FForm->Model()->TargetSamples());
    QVERIFY(SameBits(*FForm->Model()->TargetSamples(), Samples));
    QCOMPARE(FForm->Model()->Target(), iwNone);
}

void TstDrawnSetup::csvHasTheTargetColumn()
{
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QString Path = Dir.filePath(QStringLiteral("curve.csv"));
    const auto Read = [&] {
        QFile File(Path);
        return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
    };
    ExportChart(*FForm->Model(), *FForm->PlotChart1, Path);
    QVERIFY(Read().contains("\nx,y\n") && !Read().contains("# target:"));
    TPeriod Samples {};
    for (std::size_t Index = 0; Index < Samples.size(); ++Index)
        Samples[Index] = double(Index) / 8;
    FForm->Model()->SetTargetSamples(Samples, QStringLiteral("drawn"));
    ExportChart(*FForm->Model(), *FForm->PlotChart1, Path);
    const QByteArray Csv = Read();
    QVERIFY(
        Csv.contains("\n# target: drawn samples, third column\nx,y,target\n1,0,0\n2,0,0.125\n"));
    // The second period repeats the first.
    QVERIFY(Csv.contains("\n258,0,0.125\n"));
}

void TstDrawnSetup::pngHasTheDashedTarget()
{
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QString Path = Dir.filePath(QStringLiteral("chart.png"));
    const auto DarkGrey = [&] {
        const QImage Image = QImage(Path).convertToFormat(QImage::Format_RGB32);
        int Count = 0;
        for (int Y = 0; Y < Image.height(); ++Y)
            for (int X = 0; X < Image.width(); ++X) {
                // The export may be smooth: any dark neutral grey, text's included.
                const QColor C = QColor::fromRgb(Image.pixel(X, Y));
                Count += C.red() == C.green() && C.green() == C.blue() && C.red() > 0x20
                    && C.red() < 0x80;
            }
        return Count;
    };
    TPeriod Samples {};
    Samples.fill(2.0);
    FForm->Model()->SetTargetSamples(Samples, QStringLiteral("drawn"));
    ExportChart(*FForm->Model(), *FForm->PlotChart1, Path);
    const int Hidden = DarkGrey(); // the axes' text
    FForm->CommandList()->Find(QStringLiteral("ShowIdealCommand"))->trigger();
    QVERIFY(FForm->findChild<TAidLayer *>(QStringLiteral("IdealLayer"))->Shown());
    ExportChart(*FForm->Model(), *FForm->PlotChart1, Path);
    // A dashed line across the plot area: about half of its 371 columns, or more.
    QVERIFY2(DarkGrey() - Hidden > 150,
        qPrintable(QStringLiteral("%1 against %2").arg(DarkGrey()).arg(Hidden)));
}

int main(int argc, char *argv[])
{
    TApplication Application(argc, argv, QLatin1String(ProgramInfo::Title));
    TstDrawnSetup Test;
    return QTest::qExec(&Test, argc, argv);
}

#include "tst_drawnsetup.moc"
