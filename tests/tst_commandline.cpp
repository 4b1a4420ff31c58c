/*
 * Checks what the command line does, mostly by running the real program as a child process with no
 * display and comparing its exit status, both output streams and the files it leaves. RunProgram
 * starts it directly and RunFromShell through a shell script; both take their environment from
 * ProgramEnvironment and let Finish collect a TRun. The tests about showing the window instead
 * call the parser or RunCommandLine in this process on a TForm1. Status 0 stands for success, 1
 * for a run that could not do its work and 2 for a usage error. Files go into a temporary folder
 * that is new for each data row.
 */
#include "CommandLine.h"
#include "PlotChart.h"
#include "Presets.h"
#include "RecordingPlotSink.h"
#include "umainfrm.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

// What main() hands the command line: the window's model, chart and the window itself.
std::optional<int> RunWindowCommandLine(TForm1 &Form, const TCommandLine &CommandLine)
{
    // An empty result means that no exit status is due and the window can be shown; a value would
    // be the status to end with.
    return RunCommandLine(*Form.Model(), *Form.PlotChart1, &Form, CommandLine);
}

// A valid setup with Saw's positions and a zoom to the first 256 points. Tests make a bad one by
// replacing the text "real": [0, in it, so that part must keep its exact spacing or the
// replacement would do nothing and the setup would stay valid.
const QByteArray SawSetup = "{\"format\": \"fourier-synthesis-setup\", \"version\": 1, "
                            "\"real\": [0, 0, 0, 0, 0, 0, 0, 0], "
                            "\"imaginary\": [0, 100, 50, 33, 25, 20, 16, 14], "
                            "\"zoom\": {\"x\": [0, 256], \"y\": [-2, 2]}}";

// What one finished run left behind. Status -1 is none of the statuses the tests expect, so a run
// that did not end normally fails their comparison.
struct TRun
{
    int Status = -1;
    QByteArray Out;
    QByteArray Err;
};

// The environment of every run: no display at all (no DISPLAY, no WAYLAND_DISPLAY, no platform
// named), a runtime folder, so that stderr holds only the program's lines, and Extra
// ("NAME=value") on top.
QProcessEnvironment ProgramEnvironment(const QStringList &Extra = {})
{
    // Starts from the test's own environment, so that the search path and library settings still
    // apply, and then takes out what could lead to a display.
    QProcessEnvironment Variables = QProcessEnvironment::systemEnvironment();
    for (const char *Name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
        Variables.remove(QLatin1String(Name));
    // Static, so all runs share one runtime folder and it exists until the test program ends.
    static QTemporaryDir RuntimeDir;
    // Only the owner may have access: Qt warns on stderr about a runtime folder with other
    // permissions, and some tests compare stderr exactly.
    QFile::setPermissions(
        RuntimeDir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    Variables.insert(QStringLiteral("XDG_RUNTIME_DIR"), RuntimeDir.path());
    // Added after the removals, so a test can put QT_QPA_PLATFORM back. Only the first '='
    // separates name and value; later ones stay in the value.
    for (const QString &Variable : Extra)
        Variables.insert(Variable.section('=', 0, 0), Variable.section('=', 1));
    return Variables;
}

// Waits for a started Process; a run that hangs or crashes has Status -1.
TRun Finish(QProcess &Process, int TimeoutMs)
{
    TRun Run;
    if (!Process.waitForFinished(TimeoutMs) || Process.exitStatus() != QProcess::NormalExit) {
        // Waits again after the kill, so that the QProcess is not destroyed while its child is
        // still running.
        Process.kill();
        Process.waitForFinished();
        return Run;
    }
    // The output is read once the program has ended, when both streams are complete.
    Run.Status = Process.exitCode();
    Run.Out = Process.readAllStandardOutput();
    Run.Err = Process.readAllStandardError();
    return Run;
}

// The real program, with no display at all.
TRun RunProgram(const QStringList &Arguments, const QStringList &Environment = {})
{
    QProcess Process;
    Process.setProcessEnvironment(ProgramEnvironment(Environment));
    // The arguments go over as a list with no shell between, so spaces, as in "saw TOOTH", need no
    // quoting.
    Process.start(QStringLiteral(FS_EXECUTABLE), Arguments);
    return Finish(Process, 60000);
}

// The real program run from a shell Script, as a user's shell would start it: $0 is the program,
// $1... are Arguments. For what QProcess cannot pass (bytes that are not UTF-8, process
// substitution, a pipe on standard input, ulimit).
TRun RunFromShell(const QString &Shell, const QString &Script, const QStringList &Arguments,
    int TimeoutMs = 60000)
{
    // With -c the shell takes the first word after the script as $0 and the following ones as $1,
    // $2 and so on, which is why the program's path stands before Arguments.
    QProcess Process;
    Process.setProcessEnvironment(ProgramEnvironment());
    Process.start(Shell,
        QStringList { QStringLiteral("-c"), Script, QStringLiteral(FS_EXECUTABLE) } + Arguments);
    return Finish(Process, TimeoutMs);
}

} // namespace

class TstCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Each outcome has its status and its message on the right stream; a wrong argument is a
    // usage error even where there is no display.
    void exitStatus_data();
    void exitStatus();
    // A platform named without its display: still a usage error first, then one line, status 1;
    // an export runs all the same.
    void platformWithoutItsDisplay_data();
    void platformWithoutItsDisplay();
    // --export needs no display and writes the type the suffix names; a PNG has the screen's
    // device pixel ratio.
    void exportWritesTheTypeItsSuffixNames_data();
    void exportWritesTheTypeItsSuffixNames();
    void exportAppliesTheSetupOrPreset();

    // In the program: nothing on the command line does nothing at all; a setup or a preset
    // without --export goes on to show the window with it.
    void emptyCommandLineDoesNothing();
    void setupOrPresetWithoutExportShowsTheWindowWithIt();
    // Only the lower-case names worked; a button's caption was an unknown preset.
    // The export drew every term whatever --terms said.
    void exportSumsOnlyTheTermsAsked();
    // A worksheet's formula could only be copied from the window, never written headless.
    void exportWritesTheFormula_data();
    void exportWritesTheFormula();
    // The spectrum could only be seen in the window, never written headless.
    void exportWritesTheSpectrum();
    void presetByNameOrCaption_data();
    void presetByNameOrCaption();
    // A bad setup given to the window ended the run with a line on stderr, which a desktop's
    // double-click never shows.
    void badSetupForTheWindowOpensItPlainWithAMessage_data();
    void badSetupForTheWindowOpensItPlainWithAMessage();

    // Files from the shell. A FIFO or standard output named by --export was replaced by a
    // regular file; a directory is refused.
    void exportOntoSpecialTargets_data();
    void exportOntoSpecialTargets();
    // A FIFO with no writer blocked the start for good; pipes with data must keep working.
    void setupFromAPipeOrFifo_data();
    void setupFromAPipeOrFifo();
    // A name that is not UTF-8 was reported missing, or written under another name.
    void namesThatAreNotUtf8AreRefused_data();
    void namesThatAreNotUtf8AreRefused();
    // ulimit -f below the file's size ended the run with SIGXFSZ (status 153) and no message.
    void fileSizeLimitIsReportedAsAWriteError();
    // QT_SCALE_FACTOR=100 made a PNG take 14.5 GB: refused at once.
    void hugeScaleFactorPngIsRefused();

private:
    // Only forms the path; nothing is created, so it also serves for files that are meant to be
    // missing.
    QString PathOf(const QString &Name) const { return FDir->filePath(Name); }
    // Writes the file and returns its full path, ready to be passed as an argument.
    QString WriteFile(const QString &Name, const QByteArray &Bytes) const;

    // Owns the folder of the current row; resetting it deletes the folder with everything in it.
    std::unique_ptr<QTemporaryDir> FDir;
};

void TstCommandLine::init()
{
    FDir = std::make_unique<QTemporaryDir>();
    // Without this check a folder that could not be made would show up later as puzzling read and
    // write errors.
    QVERIFY(FDir->isValid());
}

void TstCommandLine::cleanup()
{
    FDir.reset();
}

QString TstCommandLine::WriteFile(const QString &Name, const QByteArray &Bytes) const
{
    const QString Path = PathOf(Name);
    QFile File(Path);
    // A short write counts as a failure too. qFatal ends the whole run, since QVERIFY returns no
    // value and cannot be used in a function that returns a string.
    if (!File.open(QIODevice::WriteOnly) || File.write(Bytes) != Bytes.size())
        qFatal("cannot write %s", qPrintable(Path));
    // The file is closed when File goes out of scope, so its bytes are on disk before the caller
    // starts the program.
    return Path;
}

// The rows fall into three groups by status. An empty Out demands that stdout be empty, whereas an
// empty Err makes no demand by itself.
void TstCommandLine::exitStatus_data()
{
    QTest::addColumn<QStringList>("Arguments"); // %1 in an argument: the temporary folder
    QTest::addColumn<int>("Status");
    QTest::addColumn<QString>("Out"); // a part of stdout, or empty for none at all
    QTest::addColumn<QString>("Err"); // a part of stderr

    // Shared by the rows that get as far as the window and stop there. Reaching this message shows
    // that the arguments were accepted.
    const QString Display = "needs a graphical display";
    QTest::newRow("--help") << QStringList { "--help" } << 0
                            << "Qt's standard options (-platform, -style, -reverse, ...) work"
                            << "";
    QTest::newRow("--help lists the options")
        << QStringList { "-h" } << 0
        << "Start from a stored waveform: reset, square"
        << "";
    // It hung: a hidden window was built and the event loop ran.
    QTest::newRow("--help-all lists Qt's options too")
        << QStringList { "--help-all" } << 0 << "--platform <platformName[:options]>"
        << "";
    QTest::newRow("--version") << QStringList { "--version" } << 0 << "fourier-synthesis 1.0.0\n"
                               << "";
    QTest::newRow("--export") << QStringList { "--preset", "square", "--export", "%1/a.csv" } << 0
                              << ""
                              << "";
    // The Qt options come first and must be taken out before the program's own parser sees them,
    // or -style would be an unknown option.
    QTest::newRow("Qt's own options still work")
        << QStringList { "-style", "fusion", "-reverse", "--preset", "saw", "--export", "%1/a.png" }
        << 0 << ""
        << "";

    QTest::newRow("unknown option") << QStringList { "--colour", "red" } << 2 << ""
                                    << "fourier-synthesis: Unknown option 'colour'.\n\nUsage:";
    // The caption contains a space and is passed as one argument; upper and lower case do not
    // matter.
    QTest::newRow("preset by its caption, any case")
        << QStringList { "--preset", "saw TOOTH", "--export", "%1/a.csv" } << 0 << ""
        << "";
    QTest::newRow("preset by its name in capitals")
        << QStringList { "--preset", "HalfSine", "--export", "%1/a.csv" } << 0 << ""
        << "";
    QTest::newRow("unknown preset")
        << QStringList { "--preset", "sine" } << 2 << ""
        << "fourier-synthesis: unknown preset 'sine'; use reset, square, saw, halfsine, triangle\n";
    QTest::newRow("preset without its name") << QStringList { "--preset" } << 2 << ""
                                             << "Missing value after '--preset'.";
    QTest::newRow("preset twice") << QStringList { "--preset", "saw", "--preset", "square" } << 2
                                  << ""
                                  << "--preset given more than once";
    QTest::newRow("terms with an export")
        << QStringList { "--preset", "square", "--terms", "3", "--export", "%1/a.csv" } << 0 << ""
        << "";
    // The terms run from x0 to x7, so 8 is the first number too large.
    QTest::newRow("terms above 7")
        << QStringList { "--terms", "8" } << 2 << ""
        << "fourier-synthesis: --terms: '8' is no whole number from 0 to 7 (7: every term)\n";
    QTest::newRow("terms not a number") << QStringList { "--terms", "x3" } << 2 << ""
                                        << "--terms: 'x3' is no whole number from 0 to 7";
    // The -1 has to be taken as the value of --terms and not as an option of its own, or the
    // message would be about an unknown option.
    QTest::newRow("terms below 0") << QStringList { "--terms", "-1" } << 2 << ""
                                   << "--terms: '-1' is no whole number";
    QTest::newRow("unknown export type")
        << QStringList { "--export", "%1/chart.gif" } << 2 << ""
        << "--export: unknown type of file '%1/chart.gif'; use .png, .svg, .pdf, .csv, .wav, .txt, .tex or .mml";
    QTest::newRow("export without a suffix") << QStringList { "--export", "%1/chart" } << 2 << ""
                                             << "unknown type of file '%1/chart'";
    // Neither file is created by the test. The status is 2 and not 1, so the count of files is
    // checked before any of them is read.
    QTest::newRow("two setup files") << QStringList { "a.fsetup", "b.fsetup" } << 2 << ""
                                     << "unexpected argument 'b.fsetup': one setup file at most";
    QTest::newRow("preset and setup") << QStringList { "--preset", "saw", "a.fsetup" } << 2 << ""
                                      << "--preset and a setup file exclude each other";
    QTest::newRow("a wrong option with no display is still a usage error")
        << QStringList { "--colour" } << 2 << ""
        << "Unknown option 'colour'.";

    // From here on the arguments are well formed and the work itself fails, so the status is 1 and
    // no usage text is expected.
    QTest::newRow("unreadable setup")
        << QStringList { "%1/missing.fsetup", "--export", "%1/a.png" } << 1 << ""
        << "fourier-synthesis: %1/missing.fsetup: cannot be read (No such file or directory)\n";
    QTest::newRow("bad setup")
        << QStringList { "%1/bad.fsetup", "--export", "%1/a.png" } << 1 << ""
        << "fourier-synthesis: %1/bad.fsetup: \"real\" x0 is 101, outside -100..100\n";
    QTest::newRow("unwritable output")
        << QStringList { "--preset", "saw", "--export", "%1/no-such-folder/a.svg" } << 1 << ""
        << "fourier-synthesis: %1/no-such-folder/a.svg: cannot be written (No such file or "
           "directory); a file already there is left as it was\n";
    QTest::newRow("no display, no arguments") << QStringList {} << 1 << "" << Display;
    QTest::newRow("no display, a setup to show")
        << QStringList { "%1/good.fsetup" } << 1 << "" << Display;
    // The double dash ends the options, so "--export" becomes the name of a setup. Getting as far
    // as the missing display proves it was not read as an option without its value.
    QTest::newRow("after --, a file named --export is a setup to show")
        << QStringList { "--", "--export" } << 1 << "" << Display;
}

void TstCommandLine::exitStatus()
{
    QFETCH(QStringList, Arguments);
    QFETCH(int, Status);
    QFETCH(QString, Out);
    QFETCH(QString, Err);
    // Both files are written for each row, though few rows use them; the bad one has 101 as the
    // first real value, just above the limit of 100.
    WriteFile(QStringLiteral("bad.fsetup"),
        QByteArray(SawSetup).replace("\"real\": [0,", "\"real\": [101,"));
    WriteFile(QStringLiteral("good.fsetup"), SawSetup);
    // The folder's name is known only at run time, so the placeholder is filled in here for the
    // arguments and below for the expected message.
    for (QString &Argument : Arguments)
        Argument.replace(QLatin1String("%1"), FDir->path());
    const TRun Run = RunProgram(Arguments);
    QVERIFY2(Run.Status == Status, Run.Err.constData());
    if (Out.isEmpty())
        QCOMPARE(Run.Out, QByteArray());
    else
        QVERIFY2(Run.Out.contains(Out.toUtf8()), Run.Out.constData());
    QVERIFY2(Run.Err.contains(Err.replace(QLatin1String("%1"), FDir->path()).toUtf8()),
        Run.Err.constData());
    // Lines from libraries may appear on stderr even in a good run, so the check is for the
    // program's own prefix and not for an empty stream.
    if (Status == 0)
        QVERIFY2(!Run.Err.contains("fourier-synthesis"), Run.Err.constData());
}

// Restricting the sum must change the curve but not the positions written into the file's heading.
void TstCommandLine::exportSumsOnlyTheTermsAsked()
{
    const QString Path = PathOf(QStringLiteral("a.csv"));
    const TRun Run = RunProgram({ "--preset", "square", "--terms", "1", "--export", Path });
    QVERIFY2(Run.Status == 0, Run.Err.constData());
    QFile File(Path);
    QVERIFY(File.open(QIODevice::ReadOnly));
    const QList<QByteArray> Lines = File.readAll().split('\n');
    // The sliders keep the square wave's positions; the curve is x1 alone, cos t.
    QVERIFY(Lines.contains("# real: 0 100 0 -33 0 20 0 -16"));
    // Counts the samples found, so that a file with no readable line cannot pass by skipping the
    // whole loop.
    int Values = 0;
    for (const QByteArray &Line : Lines) {
        const QList<QByteArray> Fields = Line.split(',');
        bool Number = false;
        // Heading lines have no whole number in their first field, or not exactly two fields, and
        // are passed over.
        const int X = Fields.value(0).toInt(&Number);
        if (!Number || Fields.size() != 2)
            continue;
        // X counts from 1 and a period has 256 points: X = 1 gives 0 and X = 129 gives pi, where
        // the cosine is -1.
        const double T = 2.0 * M_PI * (X - 1) / 256.0;
        QVERIFY2(std::abs(Fields[1].toDouble() - std::cos(T)) < 1e-9, Line.constData());
        ++Values;
    }
    // Two periods of 256 samples each.
    QCOMPARE(Values, 512);
}

// Positions are hundredths: Square's 100, -33, 20 and -16 become 1.00, -0.33, 0.20 and -0.16, and
// terms at zero are left out.
void TstCommandLine::exportWritesTheFormula_data()
{
    QTest::addColumn<QStringList>("Arguments");
    QTest::addColumn<QString>("File");
    QTest::addColumn<QByteArray>("Expected");
    QTest::newRow("text") << QStringList { "--preset", "square" } << "f.txt"
                          << QByteArray("f(t) = 1.00 cos t - 0.33 cos 3t + 0.20 cos 5t - 0.16 cos 7t\n");
    QTest::newRow("latex") << QStringList { "--preset", "square" } << "f.tex"
                           << QByteArray("$f(t) = 1.00\\cos t - 0.33\\cos 3t + 0.20\\cos 5t - 0.16\\cos 7t$\n");
    QTest::newRow("mathml, suffix in capitals") << QStringList { "--preset", "square" } << "f.MML"
                                                << QByteArray("<math xmlns=\"http://www.w3.org/1998/Math/MathML\">");
    // With --terms 3 the sum ends at x3, so the formula loses the parts for 5t and 7t although
    // their sliders are not zero.
    QTest::newRow("only the terms in the sum") << QStringList { "--preset", "square", "--terms", "3" }
                                               << "f.txt" << QByteArray("f(t) = 1.00 cos t - 0.33 cos 3t\n");
    // With neither preset nor setup all positions are 0, and the formula must still be a complete
    // statement.
    QTest::newRow("nothing") << QStringList {} << "f.txt" << QByteArray("f(t) = 0\n");
}

void TstCommandLine::exportWritesTheFormula()
{
    QFETCH(QStringList, Arguments);
    QFETCH(QString, File);
    QFETCH(QByteArray, Expected);
    const QString Path = PathOf(File);
    // The file's name alone selects the kind of formula; no argument names it.
    const TRun Run = RunProgram(Arguments + QStringList { "--export", Path });
    QVERIFY2(Run.Status == 0, Run.Err.constData());
    QFile Written(Path);
    QVERIFY(Written.open(QIODevice::ReadOnly));
    const QByteArray Bytes = Written.readAll();
    // MathML: its start and a closed element; the whole string is the formula test's.
    if (File.endsWith(QLatin1String(".MML")))
        QVERIFY2(Bytes.startsWith(Expected) && Bytes.endsWith("</math>\n"), Bytes.constData());
    else
        QCOMPARE(Bytes, Expected);
}

void TstCommandLine::exportWritesTheSpectrum()
{
    // Without a display, beside a chart export, of the terms in the sum only.
    const QString Csv = PathOf(QStringLiteral("spectrum.csv"));
    const QString Png = PathOf(QStringLiteral("spectrum.png"));
    const QString Chart = PathOf(QStringLiteral("chart.csv"));
    // Both exports are asked for in one run, so neither may end the program before the other is
    // written.
    TRun Run = RunProgram(
        { "--preset", "square", "--terms", "3", "--export-spectrum", Csv, "--export", Chart });
    QVERIFY2(Run.Status == 0, Run.Err.constData());
    QVERIFY(QFileInfo::exists(Chart));
    QFile File(Csv);
    QVERIFY(File.open(QIODevice::ReadOnly));
    const QList<QByteArray> Lines = File.readAll().split('\n');
    QVERIFY(Lines.contains("k,real,imaginary,amplitude,phase"));
    QVERIFY2(Lines.contains("1,1,0,1,0"), Lines.join('|').constData());
    // -33 / 100 is written with 17 significant digits, enough to read the same double back. A
    // negative real part has a positive amplitude and phase 180.
    QVERIFY2(Lines.contains("3,-0.33000000000000002,0,0.33000000000000002,180"),
        Lines.join('|').constData());
    // x5 and x7 are out of the sum.
    QVERIFY2(Lines.contains("5,0,0,0,"), Lines.join('|').constData());

    Run = RunProgram({ "--preset", "saw", "--export-spectrum", Png });
    QVERIFY2(Run.Status == 0, Run.Err.constData());
    const QImage Image(Png);
    // Only that a picture of reasonable size can be decoded; the exact size is left open.
    QVERIFY(!Image.isNull() && Image.width() > 100 && Image.height() > 100);

    // The stems as vectors, through the export module, the terms out of the sum marked.
    const QString Svg = PathOf(QStringLiteral("spectrum.svg"));
    // Saw's x3 is not zero, but --terms 2 leaves it out of the sum. Its stem is still expected in
    // the picture, with a remark.
    Run = RunProgram({ "--preset", "saw", "--terms", "2", "--export-spectrum", Svg });
    QVERIFY2(Run.Status == 0, Run.Err.constData());
    QFile SvgFile(Svg);
    QVERIFY(SvgFile.open(QIODevice::ReadOnly));
    const QByteArray Vectors = SvgFile.readAll();
    QVERIFY2(Vectors.contains("<svg") && Vectors.contains("x2 amplitude 0.50, phase 90 degrees;")
            && Vectors.contains("x3 amplitude 0.33, phase 90 degrees, not in the sum"),
        Vectors.left(1500).constData());

    // A type the spectrum cannot be written as is a usage error like that of --export, and the
    // message names the option it belongs to.
    Run = RunProgram({ "--export-spectrum", PathOf(QStringLiteral("spectrum.gif")) });
    QCOMPARE(Run.Status, 2);
    QVERIFY2(Run.Err.contains("--export-spectrum: unknown type of file"), Run.Err.constData());
}

// The environment has had its display variables removed, so naming a platform here is enough to
// ask for one that cannot start.
void TstCommandLine::platformWithoutItsDisplay_data()
{
    QTest::addColumn<QStringList>("Arguments");
    QTest::addColumn<QString>("Environment");
    QTest::addColumn<int>("Status");
    QTest::addColumn<QString>("Err");
    // Used by two rows: the message has to be the same whether the platform comes from the
    // environment or from the command line.
    const QString Xcb = "the platform \"xcb\" needs a graphical display, and DISPLAY is not set";
    QTest::newRow("QT_QPA_PLATFORM=xcb, a wrong option")
        << QStringList { "--colour" } << "QT_QPA_PLATFORM=xcb" << 2 << "Unknown option 'colour'.";
    QTest::newRow("QT_QPA_PLATFORM=xcb, the window")
        << QStringList {} << "QT_QPA_PLATFORM=xcb" << 1 << Xcb;
    QTest::newRow("QT_QPA_PLATFORM=wayland, the window")
        << QStringList {} << "QT_QPA_PLATFORM=wayland" << 1
        << "the platform \"wayland\" needs a graphical display, and WAYLAND_DISPLAY is not set";
    QTest::newRow("-platform xcb, the window")
        << QStringList { "-platform", "xcb" } << "" << 1 << Xcb;
    // A platform that needs a display is named, yet the export must not depend on it.
    QTest::newRow("QT_QPA_PLATFORM=xcb, an export")
        << QStringList { "--preset", "triangle", "--export", "%1/chart.csv" }
        << "QT_QPA_PLATFORM=xcb" << 0 << "";
}

void TstCommandLine::platformWithoutItsDisplay()
{
    QFETCH(QStringList, Arguments);
    QFETCH(QString, Environment);
    QFETCH(int, Status);
    QFETCH(QString, Err);
    for (QString &Argument : Arguments)
        Argument.replace(QLatin1String("%1"), FDir->path());
    // An empty string must not be passed on as an entry, since it would be taken for a variable
    // with no name.
    const TRun Run = RunProgram(
        Arguments, Environment.isEmpty() ? QStringList {} : QStringList { Environment });
    QVERIFY2(Run.Status == Status, Run.Err.constData());
    QVERIFY2(Run.Err.contains(Err.toUtf8()), Run.Err.constData());
    // One line end in all, so the platform plugin's own complaints must not reach stderr next to
    // the program's message.
    if (Status == 1)
        QCOMPARE(Run.Err.count('\n'), 1);
}

// Start holds the first bytes by which the type of the content can be told, so a file with the
// right suffix and other contents fails.
void TstCommandLine::exportWritesTheTypeItsSuffixNames_data()
{
    QTest::addColumn<QString>("Name");
    QTest::addColumn<QString>("ScaleFactor");
    QTest::addColumn<QByteArray>("Start");
    QTest::newRow("png") << "chart.png"
                         << "1" << QByteArray("\x89PNG\r\n");
    // At scale 2 the picture is 882 x 842 pixels instead of 441 x 421.
    QTest::newRow("png at twice the pixels") << "chart.png"
                                             << "2" << QByteArray("\x89PNG\r\n");
    QTest::newRow("svg") << "chart.svg"
                         << "1" << QByteArray("<?xml");
    QTest::newRow("pdf") << "chart.pdf"
                         << "1" << QByteArray("%PDF-");
    QTest::newRow("csv") << "chart.csv"
                         << "1" << QByteArray("# Fourier Synthesis by Inverse FFT");
    QTest::newRow("wav") << "tone.wav"
                         << "1" << QByteArray("RIFF");
    QTest::newRow("suffix in capitals") << "CHART.PNG"
                                        << "1" << QByteArray("\x89PNG\r\n");
}

void TstCommandLine::exportWritesTheTypeItsSuffixNames()
{
    QFETCH(QString, Name);
    QFETCH(QString, ScaleFactor);
    QFETCH(QByteArray, Start);
    const QString Path = PathOf(Name);
    const TRun Run = RunProgram(
        { QStringLiteral("--preset"), QStringLiteral("square"), QStringLiteral("--export"), Path },
        { QStringLiteral("QT_SCALE_FACTOR=") + ScaleFactor });
    QVERIFY2(Run.Status == 0, Run.Err.constData());
    QFile File(Path);
    QVERIFY(File.open(QIODevice::ReadOnly));
    QCOMPARE(File.read(Start.size()), Start);
    // The size in pixels is the fixed chart size times the scale factor. The sound's size is
    // checked likewise: 44 + 2 x 48000 samples x 2 bytes = 192044.
    if (Name.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        QCOMPARE(QImage(Path).size(), QSize(441, 421) * ScaleFactor.toInt());
    // Two seconds of 48 kHz 16-bit mono after the 44-byte header.
    if (Name.endsWith(QLatin1String(".wav")))
        QCOMPARE(File.size(), 44 + 2 * 48000 * 2);
}

void TstCommandLine::exportAppliesTheSetupOrPreset()
{
    const QString Setup = WriteFile(QStringLiteral("saw.fsetup"), SawSetup);
    const QString Csv = PathOf(QStringLiteral("saw.csv"));
    TRun Run = RunProgram({ Setup, QStringLiteral("--export"), Csv });
    QVERIFY2(Run.Status == 0, Run.Err.constData());
    QFile File(Csv);
    QVERIFY(File.open(QIODevice::ReadOnly));
    const QList<QByteArray> Lines = File.readAll().split('\n');
    QCOMPARE(Lines.at(1), QByteArray("# real: 0 0 0 0 0 0 0 0"));
    QCOMPARE(Lines.at(2), QByteArray("# imaginary: 0 100 50 33 25 20 16 14"));
    // The saw tooth starts at 0 and rises.
    QCOMPARE(Lines.at(4), QByteArray("1,0"));
    // The second sample lies 2 pi / 256 = 0.0245 further on. Close to 0 the sum rises by about
    // 6.93 per unit, which makes 0.17, so the line starts with 2,0.1.
    QVERIFY(Lines.at(5).startsWith("2,0.1"));

    // The setup's zoom is in the picture: x runs from 0 to 256, so 200 is the last label.
    const QString Svg = PathOf(QStringLiteral("saw.svg"));
    Run = RunProgram({ Setup, QStringLiteral("--export"), Svg });
    QVERIFY2(Run.Status == 0, Run.Err.constData());
    QFile SvgFile(Svg);
    QVERIFY(SvgFile.open(QIODevice::ReadOnly));
    const QByteArray Text = SvgFile.readAll();
    // The SVG keeps its labels as text, so the zoom can be checked by searching for them; 500 lies
    // outside the zoomed range.
    QVERIFY(Text.contains(">200</text>"));
    QVERIFY(!Text.contains(">500</text>"));
}

void TstCommandLine::emptyCommandLineDoesNothing()
{
    // The sink records the plot calls, so drawing that would leave no trace in the positions is
    // noticed as well.
    TRecordingPlotSink Sink;
    TForm1 Form(nullptr, &Sink);
    QCOMPARE(RunWindowCommandLine(Form, TCommandLine {}), std::optional<int>());
    QVERIFY(Sink.Calls.empty());
    QCOMPARE(Form.Positions(), TSliderPositions {});
    QVERIFY(!Form.PlotChart1->IsZoomed());
}

void TstCommandLine::setupOrPresetWithoutExportShowsTheWindowWithIt()
{
    TForm1 Form;
    TCommandLine CommandLine;
    CommandLine.SetupPath = WriteFile(QStringLiteral("saw.fsetup"), SawSetup);
    QCOMPARE(RunWindowCommandLine(Form, CommandLine), std::optional<int>());
    // The eight real positions come first, then the eight imaginary ones, in the order of the
    // setup's two lists.
    QCOMPARE(Form.Positions(),
        (TSliderPositions { 0, 0, 0, 0, 0, 0, 0, 0, 0, 100, 50, 33, 25, 20, 16, 14 }));
    QVERIFY(Form.PlotChart1->IsZoomed());
    QCOMPARE(Form.PlotChart1->Ranges().HiX, 256.0);

    // A second form, so that the positions and zoom of the setup cannot pass for a result of the
    // preset.
    TForm1 Other;
    // Assigning a new object clears SetupPath, since a setup and a preset exclude each other.
    CommandLine = TCommandLine {};
    CommandLine.Preset = QStringLiteral("halfsine");
    QCOMPARE(RunWindowCommandLine(Other, CommandLine), std::optional<int>());
    QCOMPARE(Other.Positions()[0], std::int16_t(63));
    QCOMPARE(Other.PlotChart1->ItemCount(), 513);
}

// Both the short name and the button's caption are accepted, in either case, but not arbitrary
// parts or spellings of the caption.
void TstCommandLine::presetByNameOrCaption_data()
{
    QTest::addColumn<QString>("Given");
    QTest::addColumn<QString>("Preset"); // the name it stands for; empty: a usage error
    QTest::newRow("name") << "saw"
                          << "saw";
    QTest::newRow("name in capitals") << "SQUARE"
                                      << "square";
    QTest::newRow("caption") << "Saw Tooth"
                             << "saw";
    QTest::newRow("caption in another case") << "half sine"
                                             << "halfsine";
    QTest::newRow("caption with spaces around") << " Triangle "
                                                << "triangle";
    // Accepted because it equals the name saw when case is ignored, not because it begins a
    // caption.
    QTest::newRow("part of a caption") << "Saw"
                                       << "saw";
    QTest::newRow("not a preset") << "Sine"
                                  << "";
    // Without its space this is neither the name nor the caption, so it is refused.
    QTest::newRow("caption run together wrongly") << "SawTooth"
                                                  << "";
}

void TstCommandLine::presetByNameOrCaption()
{
    QFETCH(QString, Given);
    QFETCH(QString, Preset);
    TCommandLine Out;
    // The first entry stands for the program's own name, as in argv. Out is filled only for the
    // caller to run; parsing itself starts nothing.
    const std::optional<int> Status = ParseCommandLine(
        { QStringLiteral("fourier-synthesis"), QStringLiteral("--preset"), Given }, QByteArray(),
        Out);
    if (Preset.isEmpty()) {
        // An accepted preset would leave Status empty and give -1 here, which differs from the
        // expected 2.
        QCOMPARE(Status.value_or(-1), 2);
        return;
    }
    QVERIFY(!Status.has_value());
    // The parser stores the short name, so later code has one spelling to look up whatever the
    // user typed.
    QCOMPARE(Out.Preset, Preset);
    TForm1 Form;
    QCOMPARE(RunWindowCommandLine(Form, Out), std::optional<int>());
    // FindPreset's result is used without a check, which holds because only rows with a known name
    // get this far.
    QCOMPARE(Form.Positions(), Presets[FindPreset(Preset)->Id]);
}

void TstCommandLine::badSetupForTheWindowOpensItPlainWithAMessage_data()
{
    // Empty bytes serve as the mark for a missing file, so an existing empty file is not among
    // these cases.
    QTest::addColumn<QByteArray>("Bytes"); // empty: no file at all
    QTest::addColumn<QString>("Reason");
    QTest::newRow("missing") << QByteArray() << "cannot be read (No such file or directory)";
    QTest::newRow("value out of range") << QByteArray(SawSetup).replace("\"real\": [0,",
        "\"real\": [101,") << "\"real\" x0 is 101, outside -100..100";
    QTest::newRow("not JSON") << QByteArray("{\"format\": ") << "line 1";
}

void TstCommandLine::badSetupForTheWindowOpensItPlainWithAMessage()
{
    QFETCH(QByteArray, Bytes);
    QFETCH(QString, Reason);
    TCommandLine CommandLine;
    // For the missing file only the path is formed; in the other rows the file is written first.
    CommandLine.SetupPath
        = Bytes.isEmpty() ? PathOf(QStringLiteral("bad.fsetup")) : WriteFile("bad.fsetup", Bytes);
    TRecordingPlotSink Sink;
    TForm1 Form(nullptr, &Sink);
    // Even with a bad setup no exit status comes back: the error is kept for the window, and the
    // program goes on.
    QCOMPARE(RunWindowCommandLine(Form, CommandLine), std::optional<int>());
    // As at a plain start: nothing drawn, nothing set, no zoom.
    QVERIFY(Sink.Calls.empty());
    QCOMPARE(Form.Positions(), TSliderPositions {});
    QVERIFY(!Form.PlotChart1->IsZoomed());
    // The message belongs to the visible window, so the box is looked for only after the form is
    // shown.
    Form.show();
    QMessageBox *Box = nullptr;
    // The assignment is part of the polled condition, so each attempt searches again until the box
    // exists and is visible.
    QTRY_VERIFY(
        (Box = Form.findChild<QMessageBox *>(QStringLiteral("SetupErrorBox"))) && Box->isVisible());
    QVERIFY2(Box->text().contains(CommandLine.SetupPath), qPrintable(Box->text()));
    QVERIFY2(Box->text().contains(Reason), qPrintable(Box->text()));
    QCOMPARE(Box->windowTitle(), QStringLiteral("Fourier Synthesis by Inverse FFT"));
    QVERIFY(Form.isVisible());
    // Closes the box before the form is destroyed at the end of the test.
    Box->accept();
}

void TstCommandLine::exportOntoSpecialTargets_data()
{
    QTest::addColumn<QString>("Script"); // $1: the temporary folder
    QTest::addColumn<int>("Status");
    QTest::addColumn<QString>("Err"); // a part of stderr; %1: the temporary folder
    QTest::addColumn<QString>("Received"); // where the CSV must arrive: "stdout" or a file
    // The directory carries a valid suffix, so the refusal comes from the target and not from an
    // unknown type.
    QTest::newRow("a directory")
        << "mkdir \"$1/d.csv\" && exec \"$0\" --preset square --export \"$1/d.csv\"" << 1
        << "fourier-synthesis: %1/d.csv: cannot be written (it is a directory); a file already "
           "there is left as it was\n"
        << "";
    // The link gives standard output a name ending in .csv, from which the program can tell the
    // type to write. The exec lets the program's status be the script's.
    QTest::newRow("standard output, through a link")
        << "ln -s /dev/stdout \"$1/out.csv\" && exec \"$0\" --preset square --export \"$1/out.csv\""
        << 0 << ""
        << "stdout";
    // Opening a FIFO waits for the other end, so the reader is started in the background first.
    // Status 9 means the FIFO could not be made, and 8 that it was no longer a FIFO after the
    // export, as it would be if a regular file had replaced it.
    QTest::newRow("a FIFO with a reader")
        << "mkfifo \"$1/f.csv\" || exit 9; cat \"$1/f.csv\" > \"$1/read.csv\" & "
           "\"$0\" --preset square --export \"$1/f.csv\"; s=$?; "
           // A run that never opened the FIFO must not leave the reader waiting for good.
           "[ $s = 0 ] || : > \"$1/f.csv\"; wait; test -p \"$1/f.csv\" || exit 8; exit $s"
        << 0 << ""
        << "read.csv";
}

void TstCommandLine::exportOntoSpecialTargets()
{
    QFETCH(QString, Script);
    QFETCH(int, Status);
    QFETCH(QString, Err);
    QFETCH(QString, Received);
    const TRun Run = RunFromShell(QStringLiteral("/bin/sh"), Script, { FDir->path() });
    QVERIFY2(Run.Status == Status, Run.Err.constData());
    if (!Err.isEmpty())
        QVERIFY2(Run.Err.contains(Err.arg(FDir->path()).toUtf8()), Run.Err.constData());
    // Rows that expect a refusal have no CSV to look at.
    if (Received.isEmpty())
        return;
    // Standard output is the default; only a row that names a file reads it from the folder
    // instead.
    QByteArray Csv = Run.Out;
    if (Received != QLatin1String("stdout")) {
        QFile File(PathOf(Received));
        QVERIFY(File.open(QIODevice::ReadOnly));
        Csv = File.readAll();
    }
    QVERIFY2(Csv.startsWith("# Fourier Synthesis by Inverse FFT"), Csv.left(80).constData());
    // Four heading lines and 512 samples. A count this exact also notices data cut off on its way
    // through the pipe.
    QCOMPARE(Csv.count('\n'), 4 + 512);
}

void TstCommandLine::setupFromAPipeOrFifo_data()
{
    QTest::addColumn<QString>("Script"); // $1: the setup, $2: the CSV to write, $3: the folder
    QTest::addColumn<int>("Status");
    QTest::addColumn<QString>("Err"); // %1: the temporary folder
    // Bash passes the program a path to a pipe here, which can be read once and has no size known
    // in advance.
    QTest::newRow("process substitution, <(cat file)")
        << "exec \"$0\" <(cat \"$1\") --export \"$2\"" << 0 << "";
    QTest::newRow("standard input, a pipe")
        << "cat \"$1\" | \"$0\" /dev/stdin --export \"$2\"" << 0 << "";
    // Nothing ever opens the other end, so only the program's own time limit can end the run, well
    // within the minute Finish allows.
    QTest::newRow("a FIFO nobody writes to")
        << "mkfifo \"$3/silent.fsetup\" && exec \"$0\" \"$3/silent.fsetup\" --export \"$2\"" << 1
        << "fourier-synthesis: %1/silent.fsetup: cannot be read (no data arrived within 5 "
           "seconds)\n";
}

void TstCommandLine::setupFromAPipeOrFifo()
{
    QFETCH(QString, Script);
    QFETCH(int, Status);
    QFETCH(QString, Err);
    const QString Setup = WriteFile(QStringLiteral("saw.fsetup"), SawSetup);
    const QString Csv = PathOf(QStringLiteral("saw.csv"));
    // Process substitution is not part of plain sh, so this test asks for bash while the other
    // scripts run with /bin/sh.
    const TRun Run
        = RunFromShell(QStringLiteral("/bin/bash"), Script, { Setup, Csv, FDir->path() });
    QVERIFY2(Run.Status == Status, Run.Err.constData());
    if (Status != 0) {
        // Compared in full, not searched for a part: the one message must be all there is on
        // stderr.
        QCOMPARE(QString::fromUtf8(Run.Err), Err.arg(FDir->path()));
        // The setup is read before the export begins, so a failed read must not leave a file
        // behind.
        QVERIFY(!QFile::exists(Csv));
        return;
    }
    QFile File(Csv);
    QVERIFY(File.open(QIODevice::ReadOnly));
    // The imaginary parts are the ones that are not zero, so this line shows that the setup's
    // contents arrived.
    QCOMPARE(File.readAll().split('\n').at(2), QByteArray("# imaginary: 0 100 50 33 25 20 16 14"));
}

void TstCommandLine::namesThatAreNotUtf8AreRefused_data()
{
    QTest::addColumn<QString>("Script"); // $1: the temporary folder, $2: a valid setup's text
    QTest::addColumn<QString>("Err");
    // The shell's printf writes octal 351 as the single byte E9, which is not valid UTF-8 before a
    // full stop. Going through a QString would encode the letter as two valid bytes instead.
    QTest::newRow("--export caf\\xe9.csv")
        << "exec \"$0\" --preset square --export \"$(printf '%s/caf\\351.csv' \"$1\")\""
        << "cannot be written (its name is not valid UTF-8, and the file would get another name)";
    // The setup is created with that name, so the refusal cannot be mistaken for a missing file.
    // The script keeps the program's status in s and then removes the file, which lets the test
    // expect an empty folder.
    QTest::newRow("setup caf\\xe9.fsetup, which is there")
        << "f=\"$(printf '%s/caf\\351.fsetup' \"$1\")\"; printf '%s' \"$2\" > \"$f\"; "
           "\"$0\" \"$f\" --export \"$1/out.csv\"; s=$?; rm -f \"$f\"; exit $s"
        << "cannot be read (its name is not valid UTF-8, so another file would be read)";
}

void TstCommandLine::namesThatAreNotUtf8AreRefused()
{
    QFETCH(QString, Script);
    QFETCH(QString, Err);
    // The setup's text is passed as $2 and used by the second script only.
    const TRun Run = RunFromShell(
        QStringLiteral("/bin/sh"), Script, { FDir->path(), QString::fromUtf8(SawSetup) });
    QCOMPARE(Run.Status, 1);
    QVERIFY2(Run.Err.contains(Err.toUtf8()), Run.Err.constData());
    // Nothing written, under either name (the setup is gone with the script).
    const QStringList Left = QDir(FDir->path()).entryList(QDir::Files);
    QVERIFY2(Left.isEmpty(), qPrintable(Left.join(' ')));
}

void TstCommandLine::fileSizeLimitIsReportedAsAWriteError()
{
    // A file already stands at the target, so the test can also tell whether a failed write
    // damages it.
    const QString Pdf = WriteFile(QStringLiteral("old.pdf"), "the old file\n");
    // ulimit -f counts blocks of 512 bytes: the PDF is larger.
    const TRun Run = RunFromShell(QStringLiteral("/bin/sh"),
        QStringLiteral("ulimit -f 1 && exec \"$0\" --preset square --export \"$1\""), { Pdf });
    // A run ended by the signal would reach the shell as a status above 128, so 1 shows that the
    // program itself dealt with the limit.
    QVERIFY2(Run.Status == 1,
        qPrintable(
            QStringLiteral("status %1: %2").arg(Run.Status).arg(QString::fromUtf8(Run.Err))));
    QCOMPARE(QString::fromUtf8(Run.Err),
        QStringLiteral("fourier-synthesis: %1: cannot be written (File too large); a file already "
                       "there is left as it was\n")
            .arg(Pdf));
    QFile File(Pdf);
    QVERIFY(File.open(QIODevice::ReadOnly));
    // The old contents must be there byte for byte, not emptied or partly overwritten by the
    // failed export.
    QCOMPARE(File.readAll(), QByteArray("the old file\n"));
}

// The picture would be 441 x 100 = 44100 by 421 x 100 = 42100 pixels, beyond both limits in the
// message. The size has to be checked before the image is allocated, and no file may be left at
// the target.
void TstCommandLine::hugeScaleFactorPngIsRefused()
{
    const QString Png = PathOf(QStringLiteral("huge.png"));
    const TRun Run = RunProgram(
        { QStringLiteral("--preset"), QStringLiteral("square"), QStringLiteral("--export"), Png },
        { QStringLiteral("QT_SCALE_FACTOR=100") });
    QCOMPARE(Run.Status, 1);
    QVERIFY2(Run.Err.contains("cannot be written (the image would be 44100 x 42100 pixels, more "
                              "than 16384 a side or 100 megapixels"),
        Run.Err.constData());
    QVERIFY(!QFile::exists(Png));
}

// The macro supplies main and an application object for the tests that build a TForm1 here. The
// removal of the display variables applies only to the child processes.
QTEST_MAIN(TstCommandLine)
#include "tst_commandline.moc"
