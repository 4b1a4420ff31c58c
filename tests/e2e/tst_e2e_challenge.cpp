// The challenge and the drawn target in the real program under a real X server: a student who
// solves level 1 from the keyboard alone and saves the results, and a square drawn with the
// pointer that the sliders are fitted to.

#include "ChallengeTargets.h"
#include "ProgramLayout.h"
#include "ProgramSession.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace ProgramLayout;

namespace {

constexpr int StartTimeoutMs = TProgramSession::StartTimeoutMs;
constexpr int DrawTimeoutMs = TProgramSession::DrawTimeoutMs;
constexpr std::uint64_t Seed = 4242;
constexpr double Pi = 3.14159265358979323846;

// Types Path into the file dialog that has the keys and accepts it.
void TypePath(const QString &Path)
{
    QTest::qWait(500);
    TXSession::Keys(QStringLiteral("ctrl+a"));
    TXSession::Run(QStringLiteral("xdotool"),
        { QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("10"), Path });
    TXSession::Keys(QStringLiteral("Return"));
}

QByteArray WaitForFile(const QString &Path)
{
    QByteArray Bytes;
    TXSession::WaitUntil(
        [&] {
            QFile File(Path);
            if (!File.open(QIODevice::ReadOnly))
                return false;
            Bytes = File.readAll();
            return Bytes.endsWith('\n') || Bytes.endsWith('}');
        },
        StartTimeoutMs);
    return Bytes;
}

} // namespace

class TstEndToEndChallenge : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    // Level 1 from the keyboard: Tab to the target's column, the arrows to its position, Enter
    // checks and says Solved (the title counts it), Save Results writes the row.
    void levelOneIsSolvedFromTheKeyboard();
    // A square drawn with the pointer and fitted: the square's own coefficients, within 3.
    void drawnSquareFitsTheSquaresSeries();

private:
    bool LaunchWith(const QStringList &Arguments, const QString &Title = QString())
    {
        QString Error = FProgram.Launch(
            TProgramSession::ProgramUnderTest(QStringLiteral(FS_PROGRAM)), Arguments, Title);
        if (Error.isEmpty())
            Error = FProgram.Settle();
        if (!Error.isEmpty()) {
            qWarning("%s", qPrintable(Error));
            return false;
        }
        return TXSession::Activate(FProgram.Window(), DrawTimeoutMs);
    }
    bool TitleEndsWith(const QString &End)
    {
        return TXSession::WaitUntil(
            [&] { return TXSession::Title(FProgram.Window()).endsWith(End); }, DrawTimeoutMs);
    }

    TProgramSession FProgram;
};

void TstEndToEndChallenge::initTestCase()
{
    const QString Error = FProgram.Start();
    QVERIFY2(Error.isEmpty(), qPrintable(Error));
}

void TstEndToEndChallenge::cleanup()
{
    FProgram.Kill();
}

void TstEndToEndChallenge::levelOneIsSolvedFromTheKeyboard()
{
    QVERIFY(LaunchWith({ QStringLiteral("--challenge"), QStringLiteral("1"),
                           QStringLiteral("--seed"), QString::number(Seed) },
        Title + QStringLiteral(" - Challenge level 1, target 1, solved 0")));
    QVERIFY2(TitleEndsWith(QStringLiteral(" - Challenge level 1, target 1, solved 0")),
        qPrintable(TXSession::Title(FProgram.Window())));
    // Level 1: one cosine among x1..x7.
    const TSliderPositions Target = ChallengeTarget(1, Seed, 1);
    int Column = -1;
    for (int K = 1; K < 8; ++K)
        if (Target[std::size_t(K)] != 0)
            Column = K;
    QVERIFY(Column > 0);
    const int Position = Target[std::size_t(Column)];
    // The focus starts on x0's real part; the real parts come first in the tab order.
    TXSession::Keys(QStringLiteral("Tab"), Column);
    TXSession::Keys(
        Position > 0 ? QStringLiteral("Down") : QStringLiteral("Up"), std::abs(Position));
    TXSession::Keys(QStringLiteral("Return"));
    QVERIFY2(TitleEndsWith(QStringLiteral(" - Challenge level 1, target 1, solved 1")),
        qPrintable(TXSession::Title(FProgram.Window())));
    // The message box says so; Return closes it.
    TXSession::Keys(QStringLiteral("Return"));
    QTest::qWait(300);

    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QString Path = Dir.filePath(QStringLiteral("results.csv"));
    TXSession::Keys(QStringLiteral("ctrl+shift+r"));
    TypePath(Path);
    const QList<QByteArray> Lines = WaitForFile(Path).split('\n');
    QVERIFY2(Lines.size() == 3, Lines.join('|').constData());
    QByteArray Expected = QByteArray::number(quint64(Seed)) + ",1,1";
    for (std::int16_t P : Target)
        Expected += ',' + QByteArray::number(P);
    QVERIFY2(Lines[1].startsWith(Expected + ",1,"), Lines[1].constData());
    QVERIFY2(Lines[1].endsWith(",0,0,1"), Lines[1].constData()); // no hint, not shown, solved
    QVERIFY(FProgram.Session().ProgramRunning());
}

void TstEndToEndChallenge::drawnSquareFitsTheSquaresSeries()
{
    QVERIFY(LaunchWith({}));
    TXSession::Keys(QStringLiteral("d"));
    QTest::qWait(200);
    const auto Square
        = [](double X) { return std::cos(2 * Pi * (X - 1) / 256) > 0 ? Pi / 4 : -Pi / 4; };
    const auto At = [&](int Column) {
        const double X
            = RangeLoX + (Column - PlotLeft) * (RangeHiX - RangeLoX) / (PlotRight - PlotLeft);
        return FProgram.OnScreen(QPoint(Column, int(std::lround(PixelRow(Square(X))))));
    };
    TXSession::PointerTo(At(PlotLeft + 2));
    TXSession::ButtonDown();
    for (int Column = PlotLeft + 3; Column <= PlotRight - 2; ++Column)
        TXSession::PointerTo(At(Column));
    TXSession::ButtonUp();
    // Enter ends the drawing, Shift+F fits the sliders.
    TXSession::Keys(QStringLiteral("Return"));
    TXSession::Keys(QStringLiteral("shift+f"));
    QTest::qWait(300);

    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QString Path = Dir.filePath(QStringLiteral("drawn.fsetup"));
    TXSession::Keys(QStringLiteral("ctrl+s"));
    TypePath(Path);
    const QJsonObject Setup = QJsonDocument::fromJson(WaitForFile(Path)).object();
    const QJsonArray Real = Setup.value(QStringLiteral("real")).toArray();
    const QJsonArray Imaginary = Setup.value(QStringLiteral("imaginary")).toArray();
    QCOMPARE(Real.size(), 8);
    QCOMPARE(Setup.value(QStringLiteral("target_samples")).toArray().size(), 256);
    const int Expected[8] = { 0, 100, 0, -33, 0, 20, 0, -14 };
    for (int K = 0; K < 8; ++K) {
        QVERIFY2(std::abs(Real[K].toInt() - Expected[K]) <= 3,
            qPrintable(QStringLiteral("x%1 real part %2").arg(K).arg(Real[K].toInt())));
        QVERIFY2(std::abs(Imaginary[K].toInt()) <= 3,
            qPrintable(QStringLiteral("x%1 imaginary part %2").arg(K).arg(Imaginary[K].toInt())));
    }
}

E2E_MAIN(TstEndToEndChallenge)
#include "tst_e2e_challenge.moc"
