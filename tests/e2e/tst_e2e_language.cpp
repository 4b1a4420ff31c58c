// The real program under a German desktop (LANGUAGE=de) in a real X server: what the window
// manager lists and what a screen reader hears through AT-SPI is German, the chart's numbers
// carry decimal commas, and a message box speaks German too.

#include "AccessibilityBus.h"
#include "ProgramSession.h"

#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/types.h>

namespace {

constexpr int StartTimeoutMs = TProgramSession::StartTimeoutMs;
const QString GermanTitle = QString::fromUtf8("Fourier-Synthese durch inverse FFT");
const QString Python = QLatin1String(AccessibilityPython);
const QString Script = QStringLiteral(FS_SOURCE_DIR "/atspi_texts.py");

QString WindowList()
{
    return TXSession::Run(QStringLiteral("wmctrl"), { QStringLiteral("-l") }).Output;
}

} // namespace

class TstEndToEndLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void germanDesktopGetsGerman();
    void messageBoxSpeaksGerman();

private:
    // What AT-SPI shows of the program now, or an empty list after a QVERIFY failure.
    QStringList Heard();

    TProgramSession FProgram;
};

void TstEndToEndLanguage::initTestCase()
{
    const QString Error = FProgram.Start();
    QVERIFY2(Error.isEmpty(), qPrintable(Error));
}

void TstEndToEndLanguage::cleanup()
{
    FProgram.Kill();
}

QStringList TstEndToEndLanguage::Heard()
{
    const TToolResult Tree = TXSession::Run(
        Python, { Script, QStringLiteral("fourier-synthesis") }, StartTimeoutMs + 10000);
    if (!Tree.Ok)
        qWarning("%s", qPrintable(Tree.Output));
    return Tree.Output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The window, the help window with the chart's menu, and the chart's numbers, all in German.
void TstEndToEndLanguage::germanDesktopGetsGerman()
{
    if (const QString Missing = AccessibilityMissing(); !Missing.isEmpty())
        QSKIP(qPrintable(Missing));
    const TAccessibilityBus Bus;
    QVERIFY2(Bus.Error().isEmpty(), qPrintable(Bus.Error()));
    const TEnvironmentSetting Language("LANGUAGE", "de");
    const QString Error = FProgram.Session().LaunchProgram(
        TProgramSession::ProgramUnderTest(QStringLiteral(FS_PROGRAM)), StartTimeoutMs,
        { QStringLiteral("--preset"), QStringLiteral("square") });
    QVERIFY2(Error.isEmpty(), qPrintable(Error));
    const quint64 Window = FProgram.Session().WaitForWindow(GermanTitle, StartTimeoutMs);
    QVERIFY2(Window != 0, qPrintable(WindowList() + FProgram.Session().ProgramOutput()));

    const QStringList Window1 = Heard();
    const QString All = Window1.join(QLatin1Char('\n'));
    QVERIFY2(Window1.contains(QString::fromUtf8("push button\tSägezahn\t")), qPrintable(All));
    QVERIFY2(All.contains(QString::fromUtf8("x1 Realteil")), qPrintable(All));
    // The chart's name gives its ranges as the axes label them: -1,5 to 1,5 for the square.
    const QStringList Chart
        = Window1.filter(QRegularExpression(QStringLiteral("^\\S+\\tDiagramm, ")));
    QVERIFY2(!Chart.isEmpty(), qPrintable(All));
    QVERIFY2(Chart.constFirst().contains(QRegularExpression(QStringLiteral("\\d,\\d"))),
        qPrintable(Chart.constFirst()));
    QVERIFY2(!Chart.constFirst().contains(QRegularExpression(QStringLiteral("\\d\\.\\d"))),
        qPrintable(Chart.constFirst()));

    // The help window, opened from the keyboard, with its German title and table.
    QVERIFY(TXSession::Activate(Window, StartTimeoutMs));
    TXSession::Keys(QStringLiteral("F1"));
    QVERIFY2(TXSession::WaitUntil(
                 [] { return WindowList().contains(QString::fromUtf8("Tastatur und Maus")); },
                 StartTimeoutMs),
        qPrintable(WindowList()));
    const QString WithHelp = Heard().join(QLatin1Char('\n'));
    QVERIFY2(WithHelp.contains(QString::fromUtf8("Tasten und Mausaktionen")), qPrintable(WithHelp));
    // The help lists the chart's menu, command by command, as the menu names them.
    for (const char *Command : { "Koeffizienten...", "Systemvorgabe", "Einstellung speichern..." })
        QVERIFY2(WithHelp.contains(QString::fromUtf8(Command)), qPrintable(WithHelp));
}

// A setup that cannot be read is reported over the window in German.
void TstEndToEndLanguage::messageBoxSpeaksGerman()
{
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QString Path = Dir.filePath(QStringLiteral("bad.fsetup"));
    QFile File(Path);
    QVERIFY(File.open(QIODevice::WriteOnly));
    File.write("{\"format\": \"fourier-synthesis-setup\", \"version\": 7}");
    File.close();

    const TEnvironmentSetting Language("LANGUAGE", "de");
    const QString Error = FProgram.Session().LaunchProgram(
        TProgramSession::ProgramUnderTest(QStringLiteral(FS_PROGRAM)), StartTimeoutMs, { Path });
    QVERIFY2(Error.isEmpty(), qPrintable(Error));
    // The main window and, over it, the box: two windows with the German title.
    QVERIFY2(
        TXSession::WaitUntil([] { return WindowList().count(GermanTitle) >= 2; }, StartTimeoutMs),
        qPrintable(WindowList() + FProgram.Session().ProgramOutput()));
}

E2E_MAIN(TstEndToEndLanguage)
#include "tst_e2e_language.moc"
