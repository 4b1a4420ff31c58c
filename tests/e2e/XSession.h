#pragma once

#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

// What a command-line tool left behind.
struct TToolResult
{
    bool Ok = false; // started, finished in time, exit code 0
    int ExitCode = -1;
    QString Output; // stdout and stderr, merged
};

// Where the window manager put a top-level window, in root-window pixels.
struct TWindowPlace
{
    QRect Frame; // outer rectangle: title bar and borders included
    QRect Client; // the program's own area inside the frame
};

// The bounding box of the pixels of one colour inside an area.
struct TColorExtent
{
    int Count = 0; // 0: none found, the rectangle is meaningless
    QRect Box; // in the coordinates of the image searched
};

// One X display as a user sees it: a window manager, one program under test, the pointer and
// keyboard (through the X server, as real input), and screenshots of the root window. Every wait
// polls a condition up to a deadline, so a slow machine only makes the run longer.
//
// Needs an X display in DISPLAY and the tools openbox, wmctrl, xdotool, xwininfo and xprop.
class TXSession
{
public:
    TXSession();
    ~TXSession();
    TXSession(const TXSession &) = delete;
    TXSession &operator=(const TXSession &) = delete;

    // Runs a tool to completion. A tool that does not finish in time is killed and fails.
    static TToolResult Run(const QString &Program, const QStringList &Args, int TimeoutMs = 10000);

    // Polls Condition every few milliseconds until it holds or TimeoutMs has passed.
    static bool WaitUntil(const std::function<bool()> &Condition, int TimeoutMs);

    // Starts openbox unless a window manager already answers, and waits until one does.
    // Returns an empty string, or why it failed.
    QString StartWindowManager(int TimeoutMs);

    // Where launched programs keep their settings (XDG_CONFIG_HOME): Folder, or, while it is
    // empty (at start), a fresh folder for every launch, so that no run sees what an earlier
    // one kept.
    void SetConfigHome(const QString &Folder) { FConfigHome = Folder; }
    // Starts Program with QT_QPA_PLATFORM=xcb; ends an earlier one first (KillProgram).
    QString LaunchProgram(const QString &Program, int TimeoutMs, const QStringList &Arguments = {});
    // The top-level window of the launched program titled exactly Title, once the window manager
    // manages it; 0 when none appeared in time.
    quint64 WaitForWindow(const QString &Title, int TimeoutMs);
    // Waits for the program to end by itself. False when it still runs after TimeoutMs.
    bool WaitForExit(int TimeoutMs);
    bool ProgramRunning() const;
    qint64 ProgramPid() const;
    QProcess::ExitStatus ExitStatus() const;
    int ExitCode() const;
    QString ProgramOutput() const; // what the program wrote to stdout and stderr so far
    // Ends the program by its process id, if it still runs.
    void KillProgram();

    // Frame and client rectangle of Window; empty rectangles when the tools fail.
    static TWindowPlace Place(quint64 Window);
    // Title as the window manager lists it.
    static QString Title(quint64 Window);
    static quint64 ActiveWindow();
    // Makes Window the active one and waits until the window manager reports it so.
    static bool Activate(quint64 Window, int TimeoutMs);
    // Asks the window manager to close Window, as the close box does.
    static TToolResult CloseByWindowManager(quint64 Window);

    // Input through the X server (XTEST), to whichever window is under the pointer or focused.
    static void PointerTo(QPoint Screen);
    static void ButtonDown();
    static void ButtonUp();
    static void Click(QPoint Screen);
    static void DoubleClick(QPoint Screen);
    // Keys in xdotool's names ("Tab", "shift+Tab", "Down"), each pressed Count times.
    static void Keys(const QString &Key, int Count = 1);

    // A screenshot of Area of the root window (the whole screen by default).
    static QImage Grab(const QRect &Area = QRect());
    // Grabs Area until two grabs in a row are equal and Condition holds on them, so a half
    // painted window never counts. Returns the last grab; Met tells whether the condition held.
    static QImage GrabWhen(const QRect &Area, const std::function<bool(const QImage &)> &Condition,
        int TimeoutMs, bool *Met);

    // Bounding box of the pixels of exactly Rgb (alpha ignored) in Area of Image.
    static TColorExtent FindColor(const QImage &Image, const QRect &Area, QRgb Rgb);
    // Bounding box of the pixels of any other colour than Rgb.
    static TColorExtent FindOtherThan(const QImage &Image, const QRect &Area, QRgb Rgb);
    // For every column of Area, the topmost row holding Rgb, or -1; compares two curves.
    static QVector<int> ColumnProfile(const QImage &Image, const QRect &Area, QRgb Rgb);
    // Share (0..1) of the pixels of Area that are exactly Rgb.
    static double Share(const QImage &Image, const QRect &Area, QRgb Rgb);

    // Saves Image as Dir/Name.png and returns the file's path (or why it could not).
    static QString SaveShot(const QImage &Image, const QString &Dir, const QString &Name);

private:
    std::unique_ptr<QProcess> FWindowManager;
    std::unique_ptr<QProcess> FProgram;
    qint64 FPid = 0;
    QString FConfigHome;
    std::unique_ptr<QTemporaryDir> FFreshConfig;
};
