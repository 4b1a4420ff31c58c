// Undo, redo and the Coefficients window in the real program under a real X server: keys come
// through the X server with its own timing and auto-repeat, the tool window is a window the
// window manager manages, and what counts is what the screen shows.

#include "ProgramLayout.h"
#include "ProgramSession.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace ProgramLayout;

namespace {

constexpr int StartTimeoutMs = TProgramSession::StartTimeoutMs;
constexpr int DrawTimeoutMs = TProgramSession::DrawTimeoutMs;
constexpr double RowTolerance = 1.5;
const QString CoefficientsTitle = QStringLiteral("Coefficients");

// Whether the navy curve is a flat line at Y across the plot area, unzoomed.
bool FlatAt(const QImage &Client, double Y)
{
    const TColorExtent Curve = TXSession::FindColor(Client, Chart, Navy);
    return Curve.Count > 0 && std::abs(Curve.Box.top() - PixelRow(Y)) <= RowTolerance
        && std::abs(Curve.Box.bottom() - PixelRow(Y)) <= RowTolerance
        && Curve.Box.width() > (PlotRight - PlotLeft) * 9 / 10;
}

bool Listed(const QString &Title)
{
    const TToolResult Windows = TXSession::Run(QStringLiteral("wmctrl"), { QStringLiteral("-l") });
    for (const QString &Line : Windows.Output.split(QLatin1Char('\n')))
        if (Line.endsWith(QLatin1Char(' ') + Title))
            return true;
    return false;
}

} // namespace

class TstEndToEndUndo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // Twenty presses of Down at the X server's pace are one step.
    void undoAndRedoAKeyBurst();
    void coefficientsWindowSetsTheSliders();
    // Undo of an opened setup restored the sliders but left the file's zoom.
    void undoOfAnOpenedSetupRestoresTheZoom();

private:
    bool WaitForFlat(double Y)
    {
        bool Met = false;
        FProgram.GrabClientWhen([Y](const QImage &Image) { return FlatAt(Image, Y); }, &Met);
        return Met;
    }

    TProgramSession FProgram;
    quint64 FWindow = 0;
};

void TstEndToEndUndo::initTestCase()
{
    const QString Error = FProgram.Start();
    QVERIFY2(Error.isEmpty(), qPrintable(Error));
}

void TstEndToEndUndo::init()
{
    const QString Error
        = FProgram.LaunchAndSettle(TProgramSession::ProgramUnderTest(QStringLiteral(FS_PROGRAM)));
    QVERIFY2(Error.isEmpty(), qPrintable(Error));
    FWindow = FProgram.Window();
    QVERIFY(TXSession::Activate(FWindow, DrawTimeoutMs));
}

void TstEndToEndUndo::cleanup()
{
    FProgram.Kill();
    FWindow = 0;
}

void TstEndToEndUndo::undoAndRedoAKeyBurst()
{
    // ScrollBar1 (x0 real) has the focus at start.
    TXSession::Keys(QStringLiteral("Down"), 20);
    QVERIFY2(WaitForFlat(0.20), "Down x20 on x0 should give a flat line at 0.20");
    TXSession::Keys(QStringLiteral("ctrl+z"));
    QVERIFY2(WaitForFlat(0.0), "Ctrl+Z should undo the whole burst: a flat line at 0");
    TXSession::Keys(QStringLiteral("ctrl+shift+z"));
    QVERIFY2(WaitForFlat(0.20), "Ctrl+Shift+Z should redo it");
    TXSession::Keys(QStringLiteral("ctrl+z"));
    QVERIFY(WaitForFlat(0.0));
    TXSession::Keys(QStringLiteral("ctrl+y"));
    QVERIFY2(WaitForFlat(0.20), "Ctrl+Y should redo it too");
}

void TstEndToEndUndo::coefficientsWindowSetsTheSliders()
{
    QVERIFY(!Listed(CoefficientsTitle));
    TXSession::Keys(QStringLiteral("ctrl+k"));
    const quint64 Tool = FProgram.Session().WaitForWindow(CoefficientsTitle, StartTimeoutMs);
    QVERIFY2(Tool != 0, "Ctrl+K should open the window titled Coefficients");
    QVERIFY(TXSession::Activate(Tool, DrawTimeoutMs));

    // The first box is x0's real part: the constant.
    TXSession::Keys(QStringLiteral("ctrl+a"));
    for (const char *Key : { "minus", "5", "0", "Return" })
        TXSession::Keys(QString::fromLatin1(Key));
    QVERIFY2(WaitForFlat(-0.5), "x0 real part -50 should give a flat line at -0.5");
    TXSession::Keys(QStringLiteral("ctrl+z"));
    QVERIFY2(WaitForFlat(0.0), "Ctrl+Z in the Coefficients window should undo the edit");

    TXSession::Keys(QStringLiteral("Escape"));
    QVERIFY2(TXSession::WaitUntil([] { return !Listed(CoefficientsTitle); }, DrawTimeoutMs),
        "Escape should close the Coefficients window");
    QVERIFY(FProgram.Session().ProgramRunning());
}

void TstEndToEndUndo::undoOfAnOpenedSetupRestoresTheZoom()
{
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QString Path = Dir.filePath(QStringLiteral("zoomed.fsetup"));
    QFile File(Path);
    QVERIFY(File.open(QIODevice::WriteOnly));
    // x0 at 0.5 in a y range of -1..3: drawn where -1.25 lies in the whole view.
    File.write("{\"format\": \"fourier-synthesis-setup\", \"version\": 1, "
               "\"real\": [50, 0, 0, 0, 0, 0, 0, 0], \"imaginary\": [0, 0, 0, 0, 0, 0, 0, 0], "
               "\"zoom\": {\"x\": [0, 512], \"y\": [-1, 3]}}");
    File.close();
    FProgram.Kill();
    QString Error
        = FProgram.Launch(TProgramSession::ProgramUnderTest(QStringLiteral(FS_PROGRAM)), { Path });
    if (Error.isEmpty())
        Error = FProgram.Settle();
    QVERIFY2(Error.isEmpty(), qPrintable(Error));
    QVERIFY(TXSession::Activate(FProgram.Window(), DrawTimeoutMs));
    QVERIFY2(WaitForFlat(-1.25), "the setup: x0 at 0.5 in its zoom");

    TXSession::Keys(QStringLiteral("ctrl+z"));
    QVERIFY2(WaitForFlat(0.0), "Ctrl+Z should undo the Open: a flat line at 0 in the whole view");
    TXSession::Keys(QStringLiteral("ctrl+shift+z"));
    QVERIFY2(WaitForFlat(-1.25), "Ctrl+Shift+Z should open it again, zoom and all");
}

E2E_MAIN(TstEndToEndUndo)

#include "tst_e2e_undo.moc"
