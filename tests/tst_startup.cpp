// The real program started as a user would start it, with no display or on an explicit
// platform, and with scale factors Qt cannot use. It must either run or end with one clear line.

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Long enough for the first paint, where a bad scale factor crashed.
constexpr int RunningMs = 1500;
// Limits the wait for the launch and, after a kill, for the exit. It gives a program no extra time
// to end by itself: a row that expects an exit must see it within RunningMs.
constexpr int ExitMs = 10000;

using TVariables = QList<QPair<QString, QString>>;

// What one launch left behind. The defaults stand when the program could not be started, and they
// match no row: a row that runs needs StillRunning, and one that ends needs a status of 0 or more.
struct TRun
{
    bool StillRunning = false;
    int ExitCode = -1;
    // Stays NormalExit for a program the test killed, because the real status is read only when it
    // ended by itself.
    QProcess::ExitStatus ExitStatus = QProcess::NormalExit;
    QString Stdout;
    QStringList StderrLines;
};

} // namespace

class TstStartup : public QObject
{
    Q_OBJECT

private slots:
    void startsOrExplains_data();
    void startsOrExplains();

private:
    TRun Start(const TVariables &Variables, const QStringList &Arguments);

    QTemporaryDir FRuntimeDir; // keeps Qt quiet about a missing XDG_RUNTIME_DIR
};

TRun TstStartup::Start(const TVariables &Variables, const QStringList &Arguments)
{
    QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
    // The session running the tests may have these set, and they would decide the platform or the
    // scale in place of the row.
    for (const char *Name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR" })
        Environment.remove(QLatin1String(Name));
    // Qt warns about a runtime directory open to others, and a warning would be one more line on
    // stderr where the rows allow one or none.
    QFile::setPermissions(
        FRuntimeDir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    Environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), FRuntimeDir.path());
    // Inserted last, so a row can set again what was removed above. An empty value stays a set but
    // empty variable, which the empty DISPLAY row relies on.
    for (const auto &[Name, Value] : Variables)
        Environment.insert(Name, Value);

    QProcess Program;
    Program.setProcessEnvironment(Environment);
    Program.start(QStringLiteral(FS_PROGRAM), Arguments);
    TRun Run;
    if (!Program.waitForStarted(ExitMs))
        return Run;
    // Running out of time is the good outcome for a program that should stay up, so each such row
    // takes the full 1.5 s, while the others go on as soon as the program ends.
    Run.StillRunning = !Program.waitForFinished(RunningMs);
    if (Run.StillRunning) {
        Program.kill();
        Program.waitForFinished(ExitMs);
    } else {
        // Not read after a kill, which would show as a crash and fail the check of ExitStatus in
        // rows that run and print a line.
        Run.ExitCode = Program.exitCode();
        Run.ExitStatus = Program.exitStatus();
    }
    Run.Stdout = QString::fromLocal8Bit(Program.readAllStandardOutput());
    // Skipping empty parts keeps the final newline from counting as a line: "a\n" gives one entry,
    // not two.
    Run.StderrLines = QString::fromLocal8Bit(Program.readAllStandardError())
                          .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return Run;
}

void TstStartup::startsOrExplains_data()
{
    QTest::addColumn<TVariables>("Variables");
    QTest::addColumn<QStringList>("Arguments");
    QTest::addColumn<bool>("Runs"); // else it ends by itself with ExitCode
    // Compared only when Runs is false; the 0 in rows that keep running is a filler.
    QTest::addColumn<int>("ExitCode");
    QTest::addColumn<QString>("Line"); // the one line on stderr holds this; empty: no line

    const QStringList Offscreen = { QStringLiteral("-platform"), QStringLiteral("offscreen") };
    const QString NoDisplay = QStringLiteral("needs a graphical display");

    QTest::newRow("no display: one line, status 1")
        << TVariables {} << QStringList {} << false << 1 << NoDisplay;
    QTest::newRow("empty DISPLAY counts as none")
        << TVariables { { "DISPLAY", "" } } << QStringList {} << false << 1 << NoDisplay;
    QTest::newRow("no display, --version still answers")
        << TVariables {} << QStringList { "--version" } << false << 0 << QString();
    QTest::newRow("QT_QPA_PLATFORM=xcb without DISPLAY: one line, status 1")
        << TVariables { { "QT_QPA_PLATFORM", "xcb" } } << QStringList {} << false << 1
        << QStringLiteral("platform \"xcb\" needs a graphical display, and DISPLAY");
    // DISPLAY is set here to show that it does not satisfy wayland: the line must name
    // WAYLAND_DISPLAY.
    QTest::newRow("-platform wayland without WAYLAND_DISPLAY: one line, status 1")
        << TVariables { { "DISPLAY", ":12345" } } << QStringList { "-platform", "wayland" } << false
        << 1
        << QStringLiteral("platform \"wayland\" needs a graphical display, and WAYLAND_DISPLAY");
    // Each of these made Qt abort with status 134 and a core dump.
    QTest::newRow("DISPLAY that does not answer: one line, status 1")
        << TVariables { { "DISPLAY", ":999" } } << QStringList {} << false << 1
        << QStringLiteral("the X display \":999\" does not answer");
    // The text goes on with "and the X display" where the row without DISPLAY has "and DISPLAY",
    // so an unanswered display is told from an unset one.
    QTest::newRow("-platform xcb, DISPLAY that does not answer: one line, status 1")
        << TVariables { { "DISPLAY", ":999" } } << QStringList { "-platform", "xcb" } << false << 1
        << QStringLiteral("platform \"xcb\" needs a graphical display, and the X display");
    QTest::newRow("WAYLAND_DISPLAY=bogus without DISPLAY: one line, status 1")
        << TVariables { { "WAYLAND_DISPLAY", "bogus" } } << QStringList {} << false << 1
        << QStringLiteral("needs a graphical display: DISPLAY is not set, and the Wayland display");
    QTest::newRow("-platform bogus: one line, status 2")
        << TVariables {} << QStringList { "-platform", "bogus" } << false << 2
        << QStringLiteral("no Qt platform plugin \"bogus\" here; the platforms are: ");
    // An unknown platform on the command line beats --version, while the same name in
    // QT_QPA_PLATFORM, two rows down, leaves --version answering with status 0.
    QTest::newRow("-platform bogus with --version: one line, status 2")
        << TVariables {} << QStringList { "-platform", "bogus", "--version" } << false << 2
        << QStringLiteral("no Qt platform plugin \"bogus\"");
    QTest::newRow("QT_QPA_PLATFORM=bogus: one line, status 2")
        << TVariables { { "QT_QPA_PLATFORM", "bogus" } } << QStringList {} << false << 2
        << QStringLiteral("no Qt platform plugin \"bogus\"");
    QTest::newRow("QT_QPA_PLATFORM=bogus, --version still answers")
        << TVariables { { "QT_QPA_PLATFORM", "bogus" } } << QStringList { "--version" } << false
        << 0 << QString();
    QTest::newRow("DISPLAY that does not answer, --version still answers")
        << TVariables { { "DISPLAY", ":999" } } << QStringList { "--version" } << false << 0
        << QString();
    // If the variable won, the program would end with status 1, as in the xcb row without DISPLAY.
    QTest::newRow("-platform offscreen wins over QT_QPA_PLATFORM=xcb")
        << TVariables { { "QT_QPA_PLATFORM", "xcb" } } << Offscreen << true << 0 << QString();
    QTest::newRow("-platform offscreen runs")
        << TVariables {} << Offscreen << true << 0 << QString();
    QTest::newRow("QT_QPA_PLATFORM=offscreen runs")
        << TVariables { { "QT_QPA_PLATFORM", "offscreen" } } << QStringList {} << true << 0
        << QString();
    // Besides the values that are no number at all, these cover zero, negatives, infinities and a
    // number with a trailing letter. The program must stay up and print only the line that quotes
    // the value.
    for (const char *Factor : { "-1", "0", "nan", "inf", "-inf", "garbage", "2x" })
        QTest::newRow(qPrintable(QStringLiteral("QT_SCALE_FACTOR=%1 ignored").arg(Factor)))
            << TVariables { { "QT_SCALE_FACTOR", Factor } } << Offscreen << true << 0
            << QStringLiteral("ignoring QT_SCALE_FACTOR=%1").arg(Factor);
    // Usable factors on both sides of 1 must be taken silently, so the expected line is empty.
    for (const char *Factor : { "0.5", "3" })
        QTest::newRow(qPrintable(QStringLiteral("QT_SCALE_FACTOR=%1 used").arg(Factor)))
            << TVariables { { "QT_SCALE_FACTOR", Factor } } << Offscreen << true << 0 << QString();
}

// Checks the outcome first, with stderr in the message, because a wrong outcome makes the later
// comparisons meaningless.
void TstStartup::startsOrExplains()
{
    QFETCH(TVariables, Variables);
    QFETCH(QStringList, Arguments);
    QFETCH(bool, Runs);
    QFETCH(int, ExitCode);
    QFETCH(QString, Line);

    const TRun Run = Start(Variables, Arguments);
    const QString Stderr = Run.StderrLines.join(QLatin1Char('\n'));
    QVERIFY2(Run.StillRunning == Runs,
        qPrintable(QStringLiteral("%1, status %2%3, stderr: %4")
                       .arg(Run.StillRunning ? "still running" : "ended")
                       .arg(Run.ExitCode)
                       .arg(Run.ExitStatus == QProcess::CrashExit ? " (crashed)" : "")
                       .arg(Stderr)));
    if (!Runs) {
        // Comes before the exit code, which means nothing after a crash.
        QCOMPARE(Run.ExitStatus, QProcess::NormalExit);
        QCOMPARE(Run.ExitCode, ExitCode);
    }
    if (Line.isEmpty()) {
        QVERIFY2(Run.StderrLines.isEmpty(), qPrintable(Stderr));
        return;
    }
    // Must precede the access to the first entry, which does not exist when stderr was silent.
    QCOMPARE(Run.StderrLines.size(), 1);
    QVERIFY2(Run.StderrLines[0].contains(Line), qPrintable(Run.StderrLines[0]));
    QVERIFY2(Run.ExitStatus == QProcess::NormalExit, qPrintable(Stderr));
    // Rows whose expected text mentions a graphical display also need the hint at xvfb-run in that
    // same line; the bare "does not answer" row is not held to it.
    if (Line.contains(QLatin1String("graphical display")))
        QVERIFY2(Run.StderrLines[0].contains(QLatin1String("xvfb-run")), qPrintable(Stderr));
}

// The test itself needs no display or platform plugin; only the program it launches does.
QTEST_GUILESS_MAIN(TstStartup)

#include "tst_startup.moc"
