#pragma once

#include "XSession.h"

#include <QGuiApplication>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTest>

#include <functional>

// The program under test as every end-to-end check meets it: the window manager started once,
// the program launched and its main window found, where the window's client area lies on the
// screen, and the program's end. Each step returns an empty string or why it failed, so a
// test says QVERIFY2(Error.isEmpty(), qPrintable(Error)) and a tool reports the reason.
class TProgramSession
{
public:
    static constexpr int StartTimeoutMs = 30000;
    static constexpr int DrawTimeoutMs = 10000;

    // FS_E2E_PROGRAM, which runs the checks against another build (the installed package), or
    // else Built.
    static QString ProgramUnderTest(const QString &Built);

    // Checks that openbox, wmctrl, xdotool, xwininfo, xprop and ExtraTools are installed, then
    // starts the window manager.
    QString Start(const QStringList &ExtraTools = {});

    // Launches Program with Arguments (ending an earlier one) and waits for its main window.
    // Title: the window's title when the arguments change it (empty: the program's own).
    QString Launch(const QString &Program, const QStringList &Arguments = {},
        const QString &Title = QString());
    // Waits until the window's frame and client area hold still and takes that place. The program
    // may still move or resize its window after mapping it, even after the first paint: given
    // Painted, it also waits for Painted to hold on the client area and takes the place again
    // if the window moved meanwhile. Painted not holding only warns: the checks that need the
    // chart say what they saw.
    QString Settle(const std::function<bool(const QImage &)> &Painted = {});
    // Launch and Settle.
    QString LaunchAndSettle(
        const QString &Program, const std::function<bool(const QImage &)> &Painted = {});

    // Asks the window manager to close the window, as the close box does.
    TToolResult Close() const;
    // Waits for the program to end by itself with status 0.
    QString WaitForNormalExit(int TimeoutMs);
    // Ends the program by force, if it still runs.
    void Kill();

    TXSession &Session() { return FSession; }
    quint64 Window() const { return FWindow; }
    // In root-window pixels, as of the last Settle.
    const TWindowPlace &Place() const { return FPlace; }

    // Client-area pixels (ProgramLayout's) on the screen.
    QPoint OnScreen(QPoint Client) const { return FPlace.Client.topLeft() + Client; }
    QPoint OnScreen(const QRect &Client) const { return OnScreen(Client.center()); }
    QRect ClientOnScreen() const { return FPlace.Client; }
    // A drag with the left button from From to To (client pixels), moving in eight steps.
    void Drag(QPoint From, QPoint To) const;
    QImage GrabClient() const { return TXSession::Grab(ClientOnScreen()); }
    QImage GrabClientWhen(const std::function<bool(const QImage &)> &Condition, bool *Met,
        int TimeoutMs = DrawTimeoutMs) const
    {
        return TXSession::GrabWhen(ClientOnScreen(), Condition, TimeoutMs, Met);
    }

    // Where the failure pictures go; the last run of tst_e2e clears it.
    static QString ShotsDir();
    // Saves Image as the picture of the current test function and data row, named after the
    // executable as well, and returns its path (or why it could not).
    static QString Shot(const QImage &Image);

    // For main(): 0 with an X display in DISPLAY; without one, says so and returns the exit
    // status: 77 (skipped) or, where FS_E2E_REQUIRED is set (scripts/test), 1.
    static int WithoutDisplay();

private:
    TXSession FSession;
    quint64 FWindow = 0;
    TWindowPlace FPlace;
};

// Like QVERIFY2, but keeps the image the check looked at and names its file in the message.
#define E2E_VERIFY(Condition, Image, Message)                                                      \
    do {                                                                                           \
        if (!(Condition)) {                                                                        \
            const QString ShotPath = TProgramSession::Shot(Image);                                 \
            QFAIL(qPrintable(QStringLiteral("%1 [screen: %2]").arg(Message, ShotPath)));           \
        }                                                                                          \
    } while (false)

// main() of an end-to-end test: skipped (or failed) without a display, else an X client of the
// display that the window manager and the program share.
#define E2E_MAIN(TestClass)                                                                        \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        if (const int Status = TProgramSession::WithoutDisplay())                                  \
            return Status;                                                                         \
        QGuiApplication Application(argc, argv);                                                   \
        TestClass Test;                                                                            \
        return QTest::qExec(&Test, argc, argv);                                                    \
    }
