// The Spectrum window in the real program under a real X server: opened with Ctrl+M, a stem
// changed from the keyboard and by dragging its head with the pointer, each one undo step; the
// sliders' positions read as a screen reader reads them, through AT-SPI.

#include "HarmonicPalette.h"
#include "AccessibilityBus.h"
#include "ProgramSession.h"

#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>

#include <csignal>

namespace {

constexpr int StartTimeoutMs = TProgramSession::StartTimeoutMs;
constexpr int DrawTimeoutMs = TProgramSession::DrawTimeoutMs;
const QString Python = QLatin1String(AccessibilityPython);
const QString Script = QStringLiteral(FS_SOURCE_DIR "/atspi_tree.py");

// The sliders' lines of the screen reader's tree: "x3 real part: -33" and so on.
QStringList SliderLines()
{
    const TToolResult Tree = TXSession::Run(
        Python, { Script, QStringLiteral("fourier-synthesis") }, StartTimeoutMs + 10000);
    QStringList Sliders;
    for (const QString &Line : Tree.Output.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (Line.startsWith(QLatin1String("slider\t")))
            Sliders << Line.section(QLatin1Char('\t'), 1, 1);
    return Sliders;
}

// Waits until the screen reader hears every one of Expected among the sliders.
bool SlidersSay(const QStringList &Expected, QStringList *Last)
{
    return TXSession::WaitUntil(
        [&] {
            *Last = SliderLines();
            for (const QString &Line : Expected)
                if (!Last->contains(Line))
                    return false;
            return true;
        },
        DrawTimeoutMs * 2);
}

} // namespace

class TstEndToEndSpectrum : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    // Keys that went to the main window's sliders, a drag that moved two terms, or a gesture
    // that took more than one undo step show here.
    void keysAndDragEditTheSliders();

private:
    TProgramSession FProgram;
};

void TstEndToEndSpectrum::initTestCase()
{
    const QString Error = FProgram.Start();
    QVERIFY2(Error.isEmpty(), qPrintable(Error));
}

void TstEndToEndSpectrum::cleanup()
{
    FProgram.Kill();
}

void TstEndToEndSpectrum::keysAndDragEditTheSliders()
{
    if (const QString Missing = AccessibilityMissing(); !Missing.isEmpty())
        QSKIP(qPrintable(Missing));
    const TAccessibilityBus Bus;
    QVERIFY2(Bus.Error().isEmpty(), qPrintable(Bus.Error()));

    // Square: x1 at 100, x3 at -33, x5 at 20, x7 at -16.
    QString Error = FProgram.Launch(TProgramSession::ProgramUnderTest(QStringLiteral(FS_PROGRAM)),
        { QStringLiteral("--preset"), QStringLiteral("square") });
    if (Error.isEmpty())
        Error = FProgram.Settle();
    QVERIFY2(Error.isEmpty(), qPrintable(Error));
    QVERIFY(TXSession::Activate(FProgram.Window(), DrawTimeoutMs));
    QStringList Heard;
    QVERIFY2(SlidersSay({ "x1 real part: 100", "x3 real part: -33" }, &Heard),
        qPrintable(Heard.join('\n')));

    TXSession::Keys(QStringLiteral("ctrl+m"));
    const quint64 Spectrum
        = FProgram.Session().WaitForWindow(QStringLiteral("Spectrum"), StartTimeoutMs);
    QVERIFY2(Spectrum != 0, "Ctrl+M should open the window titled Spectrum");
    QVERIFY(TXSession::Activate(Spectrum, DrawTimeoutMs));

    // The stems take the focus at x0; Tab steps to x1, Down takes 0.01 from its amplitude
    // (x1 is at the sliders' end, 1.00, where Up has no room).
    TXSession::Keys(QStringLiteral("Tab"));
    TXSession::Keys(QStringLiteral("Down"));
    const bool Stepped
        = SlidersSay({ "x1 real part: 99", "x1 imaginary part: 0", "x3 real part: -33" }, &Heard);
    E2E_VERIFY(Stepped, TXSession::Grab(), Heard.join('\n'));
    TXSession::Keys(QStringLiteral("ctrl+z"));
    QVERIFY2(SlidersSay({ "x1 real part: 100", "x3 real part: -33" }, &Heard),
        qPrintable(Heard.join('\n')));

    // x3's amplitude stem, in its colour in the upper plot; its head is its top.
    const QRect Client = TXSession::Place(Spectrum).Client;
    const QImage Shown = TXSession::Grab(Client);
    const QRgb X3 = QColor(QRgb(HarmonicPalette::Colors[3])).rgb();
    const TColorExtent Stem
        = TXSession::FindColor(Shown, QRect(0, 0, Shown.width(), Shown.height() * 2 / 5), X3);
    E2E_VERIFY(Stem.Count > 0, Shown, QStringLiteral("no stem of x3 in the amplitude plot"));
    const QPoint Head = Client.topLeft() + QPoint(Stem.Box.center().x(), Stem.Box.top() + 1);
    // Up by half the stem's height: the amplitude grows by half, the phase (180) stays.
    const QPoint To = Head - QPoint(0, Stem.Box.height() / 2);
    TXSession::PointerTo(Head);
    TXSession::ButtonDown();
    for (int Step = 1; Step <= 8; ++Step)
        TXSession::PointerTo(Head + (To - Head) * Step / 8);
    TXSession::ButtonUp();
    QVERIFY2(TXSession::WaitUntil(
                 [&] {
                     Heard = SliderLines();
                     for (const QString &Line : Heard.filter(QStringLiteral("x3 real part: "))) {
                         const int Position = Line.section(QStringLiteral(": "), 1).toInt();
                         if (Position <= -40 && Position >= -60)
                             return Heard.contains(QStringLiteral("x3 imaginary part: 0"))
                                 && Heard.contains(QStringLiteral("x1 real part: 100"))
                                 && Heard.contains(QStringLiteral("x5 real part: 20"));
                     }
                     return false;
                 },
                 DrawTimeoutMs * 2),
        qPrintable(Heard.join('\n')));
    // The drag is one step.
    TXSession::Keys(QStringLiteral("ctrl+z"));
    QVERIFY2(
        SlidersSay({ "x1 real part: 100", "x3 real part: -33", "x3 imaginary part: 0" }, &Heard),
        qPrintable(Heard.join('\n')));
    QVERIFY(FProgram.Session().ProgramRunning());
}

E2E_MAIN(TstEndToEndSpectrum)

#include "tst_e2e_spectrum.moc"
