/*
 * Carries one program under test from launch to exit on an X display, with FSession holding its
 * processes and TXSession's static calls handling windows, pointer and pixels. Start comes first,
 * then Launch, which finds the window id, then Settle, which measures where that window lies. Drag
 * and the client-area grabs translate through the place that Settle stored, so they mean nothing
 * before it. Steps that can fail hand back an empty string on success and the reason otherwise.
 */
#include "ProgramSession.h"

#include "ProgramLayout.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cstdio>

QString TProgramSession::ProgramUnderTest(const QString &Built)
{
    return qEnvironmentVariable("FS_E2E_PROGRAM", Built);
}

QString TProgramSession::Start(const QStringList &ExtraTools)
{
    // Collects the names first, so that one message lists every tool to install.
    QStringList Missing;
    for (const QString &Tool :
        QStringList { QStringLiteral("openbox"), QStringLiteral("wmctrl"),
            QStringLiteral("xdotool"), QStringLiteral("xwininfo"), QStringLiteral("xprop") }
            + ExtraTools)
        if (QStandardPaths::findExecutable(Tool).isEmpty())
            Missing << Tool;
    if (!Missing.isEmpty())
        return QStringLiteral("missing tools: %1 (scripts/stages.sh installs them)")
            .arg(Missing.join(QLatin1String(", ")));
    return FSession.StartWindowManager(StartTimeoutMs);
}

QString TProgramSession::Launch(
    const QString &Program, const QStringList &Arguments, const QString &Title)
{
    // Forgotten before the launch, so that a failed one leaves no id or place of the earlier
    // window for Close or Drag to act on.
    FWindow = 0;
    FPlace = {};
    const QString Error = FSession.LaunchProgram(Program, StartTimeoutMs, Arguments);
    if (!Error.isEmpty())
        return Error;
    const QString Expected = Title.isEmpty() ? ProgramLayout::Title : Title;
    FWindow = FSession.WaitForWindow(Expected, StartTimeoutMs);
    if (FWindow != 0)
        return {};
    // The list lets a reader tell a changed title from a window that was not mapped.
    const auto Windows = TXSession::Run(QStringLiteral("wmctrl"), { QStringLiteral("-lp") });
    return QStringLiteral("no window titled \"%1\" from pid %2 (%3) within %4 ms; "
                          "windows (id, desktop, pid, host, title): %5; program output: %6")
        .arg(Expected)
        .arg(FSession.ProgramPid())
        .arg(FSession.ProgramRunning() ? QStringLiteral("running") : QStringLiteral("ended"))
        .arg(StartTimeoutMs)
        .arg(Windows.Output.trimmed(), FSession.ProgramOutput().trimmed());
}

QString TProgramSession::Settle(const std::function<bool(const QImage &)> &Painted)
{
    bool Met = false;
    for (int Attempt = 0; Attempt < 3; ++Attempt) {
        TWindowPlace Place;
        TXSession::WaitUntil(
            [&] {
                // Two polls in a row must agree on client area and frame; the first has nothing
                // valid to agree with.
                const TWindowPlace Now = TXSession::Place(FWindow);
                const bool Settled = Now.Client.isValid() && Now.Client == Place.Client
                    && Now.Frame == Place.Frame;
                Place = Now;
                return Settled;
            },
            StartTimeoutMs);
        // A window that kept moving until the timeout passes with its last place; a missing client
        // area is what fails.
        if (!Place.Client.isValid())
            return QStringLiteral("the window manager gives no geometry for the window");
        FPlace = Place;
        if (!Painted)
            return {};
        GrabClientWhen(Painted, &Met, StartTimeoutMs);
        // If the window moved during the grab, the pictures came from its old place, so it is
        // measured again, in at most three rounds.
        if (TXSession::Place(FWindow).Client == Place.Client)
            break;
    }
    if (!Met)
        qWarning("the chart did not appear within %d ms", StartTimeoutMs);
    return {};
}

QString TProgramSession::LaunchAndSettle(
    const QString &Program, const std::function<bool(const QImage &)> &Painted)
{
    const QString Error = Launch(Program);
    return Error.isEmpty() ? Settle(Painted) : Error;
}

TToolResult TProgramSession::Close() const
{
    return TXSession::CloseByWindowManager(FWindow);
}

QString TProgramSession::WaitForNormalExit(int TimeoutMs)
{
    if (!FSession.WaitForExit(TimeoutMs))
        return QStringLiteral("the program still runs %1 ms after the close request")
            .arg(TimeoutMs);
    // Checked before the exit code, which has no meaning after a crash.
    if (FSession.ExitStatus() != QProcess::NormalExit)
        return QStringLiteral("the program crashed; output: %1").arg(FSession.ProgramOutput());
    if (FSession.ExitCode() != 0)
        return QStringLiteral("the program ended with status %1, expected 0; output: %2")
            .arg(FSession.ExitCode())
            .arg(FSession.ProgramOutput());
    return {};
}

void TProgramSession::Kill()
{
    FSession.KillProgram();
    FWindow = 0;
}

void TProgramSession::Drag(QPoint From, QPoint To) const
{
    TXSession::PointerTo(OnScreen(From));
    TXSession::ButtonDown();
    // Multiplying before dividing makes step 8 land exactly on To. A drag of 20 pixels passes 3,
    // 5, 8, 10, 13, 15, 18 and 20.
    for (int Step = 1; Step <= 8; ++Step)
        TXSession::PointerTo(OnScreen(From + (To - From) * Step / 8));
    TXSession::ButtonUp();
}

QString TProgramSession::ShotsDir()
{
    return QStringLiteral(FS_SHOTS_DIR);
}

QString TProgramSession::Shot(const QImage &Image)
{
    QString Name = QCoreApplication::applicationName() + QLatin1Char('_')
        + QString::fromLatin1(QTest::currentTestFunction());
    if (const char *Tag = QTest::currentDataTag())
        Name += QLatin1Char('_') + QString::fromLatin1(Tag);
    // Data tags may hold spaces or slashes; a run of such characters becomes one dash, so "Saw
    // Tooth" gives "Saw-Tooth".
    Name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]+")), QStringLiteral("-"));
    return TXSession::SaveShot(Image, ShotsDir(), Name);
}

int TProgramSession::WithoutDisplay()
{
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        return 0;
    std::fprintf(stderr, "no X display: run under xvfb-run (scripts/test does)\n");
    return qEnvironmentVariableIsSet("FS_E2E_REQUIRED") ? 1 : 77;
}
