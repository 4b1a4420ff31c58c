// The real program's window as a high-DPI screen, an odd scale factor and a screen reader meet
// it: in a real X server with a window manager, and through AT-SPI on a private D-Bus session.

#include "ProgramLayout.h"
#include "AccessibilityBus.h"
#include "ProgramSession.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using namespace ProgramLayout;

namespace {

constexpr int StartTimeoutMs = TProgramSession::StartTimeoutMs;
constexpr int DrawTimeoutMs = TProgramSession::DrawTimeoutMs;
// Long enough for the first paints, where a bad scale factor crashed.
constexpr int RunningMs = 1500;
// Darker than this counts as the ink of black text, antialiased or not.
constexpr int InkGray = 128;

QRect InkBox(const QImage &Image, const QRect &Area)
{
    QRect Box;
    for (int Y = Area.top(); Y <= Area.bottom(); ++Y)
        for (int X = Area.left(); X <= Area.right(); ++X)
            if (qGray(Image.pixel(X, Y)) < InkGray)
                Box |= QRect(X, Y, 1, 1);
    return Box;
}

QString RectText(const QRect &Rect)
{
    return QStringLiteral("%1,%2 %3 x %4")
        .arg(Rect.x())
        .arg(Rect.y())
        .arg(Rect.width())
        .arg(Rect.height());
}

// The Square button's caption as the screen shows it at Ratio: its ink box in root pixels,
// and the button's inside (frame and bevel off).
struct TCaption
{
    QRect Ink;
    QRect Inside;
    QRect Frame; // the window's, in root pixels
};

} // namespace

class TstEndToEndWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    // At ratio 2 MS Sans Serif's 13-pixel bitmaps stayed 13 pixels high, letters spread apart,
    // and the doubled window ran off a 1280 x 1024 screen.
    void ratioTwoScalesTextAndKeepsTheWindowOnScreen();
    // QT_SCALE_FACTOR=-1 crashed in the first paint.
    void badScaleFactorIgnored_data();
    void badScaleFactorIgnored();
    // A screen reader heard a nameless filler, and each slider's name again as its description;
    // the help window was a filler too, and its table had no name.
    void screenReaderHearsWindowAndSliders();
    // A bad setup given to the window (a file manager's double-click) ended the run with a line
    // on stderr that a desktop user never sees.
    void badSetupOpensThePlainWindowWithAMessage();

private:
    // Starts the program and waits for its window; empty string or why not.
    QString Launch();
    TCaption SquareCaption(qreal Ratio, bool *Met);

    TProgramSession FProgram;
};

void TstEndToEndWindow::initTestCase()
{
    const QString Error = FProgram.Start();
    QVERIFY2(Error.isEmpty(), qPrintable(Error));
}

void TstEndToEndWindow::cleanup()
{
    FProgram.Kill();
}

QString TstEndToEndWindow::Launch()
{
    return FProgram.Launch(TProgramSession::ProgramUnderTest(QStringLiteral(FS_PROGRAM)));
}

TCaption TstEndToEndWindow::SquareCaption(qreal Ratio, bool *Met)
{
    *Met = false;
    TCaption Caption;
    QString Error = Launch();
    if (Error.isEmpty())
        Error = FProgram.Settle();
    if (!Error.isEmpty()) {
        qWarning("%s", qPrintable(Error));
        return Caption;
    }
    const TWindowPlace &Place = FProgram.Place();
    Caption.Frame = Place.Frame;
    const QRect Button(Place.Client.topLeft() + Square.topLeft() * Ratio, Square.size() * Ratio);
    const int Inset = int(std::ceil(3 * Ratio));
    Caption.Inside = Button.adjusted(Inset, Inset, -Inset, -Inset);
    // Grabbed whole, so the box comes out in root pixels.
    const QImage Screen = TXSession::GrabWhen(
        QRect(), [&](const QImage &Image) { return !InkBox(Image, Caption.Inside).isEmpty(); },
        DrawTimeoutMs, Met);
    Caption.Ink = InkBox(Screen, Caption.Inside);
    if (!*Met)
        qWarning("no caption: %s", qPrintable(TProgramSession::Shot(Screen)));
    FProgram.Kill();
    return Caption;
}

void TstEndToEndWindow::ratioTwoScalesTextAndKeepsTheWindowOnScreen()
{
    bool Met = false;
    const TCaption Plain = SquareCaption(1.0, &Met);
    QVERIFY2(Met, "no caption at ratio 1");

    const TEnvironmentSetting Factor("QT_SCALE_FACTOR", "2");
    const TCaption Doubled = SquareCaption(2.0, &Met);
    QVERIFY2(Met, "no caption at ratio 2");

    const QRect Root(QPoint(0, 0), TXSession::Grab().size());
    QVERIFY2(Root.contains(Doubled.Frame),
        qPrintable(QStringLiteral("frame %1 on a %2 x %3 screen")
                       .arg(RectText(Doubled.Frame))
                       .arg(Root.width())
                       .arg(Root.height())));
    const QRect &Ink = Doubled.Ink;
    const QRect &Inside = Doubled.Inside;
    QVERIFY2(Ink.left() > Inside.left() && Ink.right() < Inside.right() && Ink.top() > Inside.top()
            && Ink.bottom() < Inside.bottom(),
        qPrintable(QStringLiteral("caption ink %1 inside the button's %2")
                       .arg(RectText(Ink), RectText(Inside))));
    const double Scale = double(Ink.height()) / Plain.Ink.height();
    QVERIFY2(Scale >= 1.6 && Scale <= 2.5,
        qPrintable(QStringLiteral("caption %1 pixels high at ratio 2, %2 at ratio 1")
                       .arg(Ink.height())
                       .arg(Plain.Ink.height())));
}

void TstEndToEndWindow::badScaleFactorIgnored_data()
{
    QTest::addColumn<QByteArray>("Factor");
    for (const char *Factor : { "-1", "0", "nan" })
        QTest::newRow(Factor) << QByteArray(Factor);
}

void TstEndToEndWindow::badScaleFactorIgnored()
{
    QFETCH(QByteArray, Factor);
    const TEnvironmentSetting Setting("QT_SCALE_FACTOR", Factor);
    const QString Error = Launch();
    QVERIFY2(Error.isEmpty(), qPrintable(Error));
    QTest::qWait(RunningMs);
    // Read once: reading takes the output away.
    const QString Output = FProgram.Session().ProgramOutput();
    QVERIFY2(FProgram.Session().ProgramRunning(),
        qPrintable(
            QStringLiteral("ended, status %1: %2").arg(FProgram.Session().ExitCode()).arg(Output)));
    const QStringList Lines = Output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QStringList Ignored
        = Lines.filter(QStringLiteral("ignoring QT_SCALE_FACTOR=%1").arg(QLatin1String(Factor)));
    QCOMPARE(Ignored.size(), 1);
    QVERIFY2(Lines.filter(QStringLiteral("QPainter")).isEmpty(), qPrintable(Lines.join('\n')));
}

void TstEndToEndWindow::screenReaderHearsWindowAndSliders()
{
    const QString Python = QLatin1String(AccessibilityPython);
    const QString Script = QStringLiteral(FS_SOURCE_DIR "/atspi_tree.py");
    if (const QString Missing = AccessibilityMissing(); !Missing.isEmpty())
        QSKIP(qPrintable(Missing));
    const TAccessibilityBus Bus;
    QVERIFY2(Bus.Error().isEmpty(), qPrintable(Bus.Error()));
    const QString Error = Launch();
    QVERIFY2(Error.isEmpty(), qPrintable(Error));

    const TToolResult Tree = TXSession::Run(
        Python, { Script, QStringLiteral("fourier-synthesis") }, StartTimeoutMs + 10000);
    QVERIFY2(Tree.Ok, qPrintable(Tree.Output));
    const QStringList Lines = Tree.Output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY2(
        Lines.contains(QStringLiteral("window\tframe\t%1").arg(Title)), qPrintable(Tree.Output));
    for (int Harmonic = 0; Harmonic < 8; ++Harmonic) {
        const QString Cosine = Harmonic == 0
            ? QStringLiteral("constant term")
            : QStringLiteral("cosine amplitude of harmonic %1").arg(Harmonic);
        const QString Sine = Harmonic == 0
            ? QStringLiteral("no effect on the drawing")
            : QStringLiteral("sine amplitude of harmonic %1").arg(Harmonic);
        for (const auto &[Part, Description] : { qMakePair(QStringLiteral("real"), Cosine),
                 qMakePair(QStringLiteral("imaginary"), Sine) }) {
            const QString Expected
                = QStringLiteral("slider\tx%1 %2 part: 0\t%3").arg(Harmonic).arg(Part, Description);
            QVERIFY2(Lines.contains(Expected),
                qPrintable(Expected + QLatin1String(" in:\n") + Tree.Output));
        }
    }

    // The help window, opened from the keyboard.
    QVERIFY(TXSession::Activate(FProgram.Window(), StartTimeoutMs));
    TXSession::Keys(QStringLiteral("F1"));
    QVERIFY2(TXSession::WaitUntil(
                 [] {
                     return TXSession::Run(QStringLiteral("wmctrl"), { QStringLiteral("-l") })
                         .Output.contains(QLatin1String("Keyboard and Mouse"));
                 },
                 StartTimeoutMs),
        "no help window");
    const TToolResult WithHelp = TXSession::Run(
        Python, { Script, QStringLiteral("fourier-synthesis") }, StartTimeoutMs + 10000);
    QVERIFY2(WithHelp.Ok, qPrintable(WithHelp.Output));
    const QStringList HelpLines = WithHelp.Output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY2(HelpLines.contains(QStringLiteral("window\tdialog\tKeyboard and Mouse")),
        qPrintable(WithHelp.Output));
    QVERIFY2(HelpLines.contains(QStringLiteral("table\tKeys and mouse actions")),
        qPrintable(WithHelp.Output));
}

void TstEndToEndWindow::badSetupOpensThePlainWindowWithAMessage()
{
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QString Path = Dir.filePath(QStringLiteral("bad.fsetup"));
    QFile File(Path);
    QVERIFY(File.open(QIODevice::WriteOnly));
    File.write("{\"format\": \"fourier-synthesis-setup\", \"version\": 7}");
    File.close();

    QString Error
        = FProgram.Launch(TProgramSession::ProgramUnderTest(QStringLiteral(FS_PROGRAM)), { Path });
    QVERIFY2(Error.isEmpty(), qPrintable(Error));
    // The main window and, over it, the message: two windows of the program with its title.
    const auto Windows = [this] {
        const QString Pid = QString::number(FProgram.Session().ProgramPid());
        int Count = 0;
        const QString List
            = TXSession::Run(QStringLiteral("wmctrl"), { QStringLiteral("-lp") }).Output;
        for (const QString &Line : List.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            if (Line.section(QLatin1Char(' '), 0, -1, QString::SectionSkipEmpty)
                        .split(QLatin1Char(' '), Qt::SkipEmptyParts)
                        .value(2)
                    == Pid
                && Line.endsWith(Title))
                ++Count;
        return Count;
    };
    QVERIFY2(TXSession::WaitUntil([&] { return Windows() == 2; }, StartTimeoutMs),
        qPrintable(TXSession::Run(QStringLiteral("wmctrl"), { QStringLiteral("-lp") }).Output));
    QVERIFY(FProgram.Session().ProgramRunning());
    // Nothing on stderr: the box says it.
    QVERIFY2(!FProgram.Session().ProgramOutput().contains(QLatin1String("bad.fsetup")),
        qPrintable(FProgram.Session().ProgramOutput()));
}

int main(int argc, char *argv[])
{
    if (const int Status = TProgramSession::WithoutDisplay())
        return Status;
    // The program gets the factor under test; this client stays at ratio 1.
    qunsetenv("QT_SCALE_FACTOR");
    QGuiApplication Application(argc, argv);
    TstEndToEndWindow Test;
    return QTest::qExec(&Test, argc, argv);
}

#include "tst_e2e_window.moc"
