/*
 * Works an X display from outside the program under test: processes through QProcess, windows and
 * pointer through wmctrl, xwininfo, xprop and xdotool, pixels through Qt's screen grab. The object
 * keeps the processes it started, the program's pid and its settings folder; the window, input and
 * image calls are static and keep no state. LaunchProgram records the pid by which WaitForWindow
 * picks out the window id, and Place, Activate and CloseByWindowManager take that id. Waits for a
 * condition go through WaitUntil, and grabbing needs a QGuiApplication in this process.
 */
#include "XSession.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>
#include <QThread>

#include <algorithm>
#include <climits>

namespace {

constexpr int PollIntervalMs = 40;

// Reads "Name: value" lines as xwininfo prints them.
int XwininfoField(const QString &Text, const QString &Name)
{
    // Anchored to the start of a line, so a name that merely ends a longer one does not match. A
    // field that is absent gives 0, which as a width or height makes the client area invalid.
    const QRegularExpression Line(
        QStringLiteral("^\\s*%1:\\s*(-?\\d+)").arg(QRegularExpression::escape(Name)),
        QRegularExpression::MultilineOption);
    const auto Match = Line.match(Text);
    return Match.hasMatch() ? Match.captured(1).toInt() : 0;
}

bool SameColor(QRgb A, QRgb B)
{
    // The top byte is alpha and is left out, so 0xFF000080 and 0x00000080 count as the same
    // colour.
    return (A & 0xFFFFFF) == (B & 0xFFFFFF);
}

// Counts the matching pixels and keeps the smallest box around them, in image coordinates with
// both edges inclusive. Lines are read as QRgb, so Image must have 32-bit pixels, as Grab delivers
// them.
template <typename TMatch>
TColorExtent FindPixels(const QImage &Image, const QRect &Area, TMatch Matches)
{
    TColorExtent Extent;
    // Clipping keeps the raw line access below inside the image, even for an Area that reaches
    // past it.
    const QRect Inside = Area.intersected(Image.rect());
    int Left = INT_MAX, Top = INT_MAX, Right = INT_MIN, Bottom = INT_MIN;
    for (int Y = Inside.top(); Y <= Inside.bottom(); ++Y) {
        const auto *Line = reinterpret_cast<const QRgb *>(Image.constScanLine(Y));
        for (int X = Inside.left(); X <= Inside.right(); ++X) {
            if (!Matches(Line[X]))
                continue;
            ++Extent.Count;
            Left = std::min(Left, X);
            Right = std::max(Right, X);
            Top = std::min(Top, Y);
            Bottom = std::max(Bottom, Y);
        }
    }
    // Without a match the limits still hold their INT_MAX and INT_MIN start values, which must not
    // become a box.
    if (Extent.Count > 0)
        Extent.Box = QRect(QPoint(Left, Top), QPoint(Right, Bottom));
    return Extent;
}

QString Hex(quint64 Window)
{
    return QStringLiteral("0x%1").arg(Window, 0, 16);
}

} // namespace

TXSession::TXSession() = default;

TXSession::~TXSession()
{
    KillProgram();
    // Set only if StartWindowManager had to start openbox; a window manager that was already there
    // keeps running.
    if (FWindowManager) {
        FWindowManager->terminate();
        if (!FWindowManager->waitForFinished(3000)) {
            FWindowManager->kill();
            FWindowManager->waitForFinished(3000);
        }
    }
}

// Output holds what the tool printed, stdout and stderr together, or why it did not run to its
// end. TimeoutMs bounds the start and the run separately, so a call can last about twice as long.
TToolResult TXSession::Run(const QString &Program, const QStringList &Args, int TimeoutMs)
{
    TToolResult Result;
    QProcess Tool;
    Tool.setProcessChannelMode(QProcess::MergedChannels);
    Tool.start(Program, Args);
    if (!Tool.waitForStarted(TimeoutMs)) {
        Result.Output = QStringLiteral("%1 did not start: %2").arg(Program, Tool.errorString());
        return Result;
    }
    if (!Tool.waitForFinished(TimeoutMs)) {
        Tool.kill();
        Tool.waitForFinished(1000);
        Result.Output
            = QStringLiteral("%1 did not finish within %2 ms").arg(Program).arg(TimeoutMs);
        return Result;
    }
    Result.ExitCode = Tool.exitCode();
    Result.Output = QString::fromLocal8Bit(Tool.readAll());
    Result.Ok = Tool.exitStatus() == QProcess::NormalExit && Result.ExitCode == 0;
    return Result;
}

// Condition is tried at least once, even with a timeout of 0. The clock is read between tries, so
// a slow Condition can overrun TimeoutMs.
bool TXSession::WaitUntil(const std::function<bool()> &Condition, int TimeoutMs)
{
    QElapsedTimer Clock;
    Clock.start();
    for (;;) {
        if (Condition())
            return true;
        if (Clock.elapsed() > TimeoutMs)
            return false;
        // Lets this process handle its own events, which a plain sleep would hold up.
        QCoreApplication::processEvents();
        QThread::msleep(PollIntervalMs);
    }
}

QString TXSession::StartWindowManager(int TimeoutMs)
{
    const auto Answers = [] {
        const auto Result = Run(QStringLiteral("wmctrl"), { QStringLiteral("-m") }, 2000);
        return Result.Ok && Result.Output.contains(QLatin1String("Name:"));
    };
    // A window manager that already answers is used as it is, since a display takes just one.
    if (Answers())
        return {};
    FWindowManager = std::make_unique<QProcess>();
    FWindowManager->setStandardOutputFile(QProcess::nullDevice());
    FWindowManager->setStandardErrorFile(QProcess::nullDevice());
    FWindowManager->start(QStringLiteral("openbox"), {});
    if (!FWindowManager->waitForStarted(TimeoutMs))
        return QStringLiteral("openbox did not start: %1").arg(FWindowManager->errorString());
    // A started process does not manage windows yet, so the wait goes on until wmctrl can name it.
    if (!WaitUntil(Answers, TimeoutMs))
        return QStringLiteral("openbox runs but wmctrl -m got no answer within %1 ms")
            .arg(TimeoutMs);
    return {};
}

QString TXSession::LaunchProgram(
    const QString &Program, int TimeoutMs, const QStringList &Arguments)
{
    // The earlier program has to end first: its settings folder is deleted when FFreshConfig is
    // replaced below.
    KillProgram();
    FProgram = std::make_unique<QProcess>();
    auto Environment = QProcessEnvironment::systemEnvironment();
    // Forces an X window even in a Wayland session, where the X tools could not find the program's
    // window.
    Environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QString Config = FConfigHome;
    if (Config.isEmpty()) {
        // Without a given FConfigHome, each launch gets an empty folder, so settings saved by one
        // run do not change the next.
        FFreshConfig = std::make_unique<QTemporaryDir>();
        Config = FFreshConfig->path();
    }
    Environment.insert(QStringLiteral("XDG_CONFIG_HOME"), Config);
    FProgram->setProcessEnvironment(Environment);
    FProgram->setProcessChannelMode(QProcess::MergedChannels);
    FProgram->start(Program, Arguments);
    if (!FProgram->waitForStarted(TimeoutMs))
        return QStringLiteral("%1 did not start: %2").arg(Program, FProgram->errorString());
    // Kept apart from the process object, whose processId turns 0 once the program ends, so that
    // messages can still name the pid.
    FPid = FProgram->processId();
    return {};
}

quint64 TXSession::WaitForWindow(const QString &Title, int TimeoutMs)
{
    if (!FProgram)
        return 0;
    const qint64 Pid = FPid;
    // wmctrl -lp: id, desktop, pid, host, title
    static const QRegularExpression Line(
        QStringLiteral("^(0x[0-9a-fA-F]+)\\s+(-?\\d+)\\s+(\\d+)\\s+(\\S+)\\s(.*)$"),
        QRegularExpression::MultilineOption);
    quint64 Found = 0;
    WaitUntil(
        [&] {
            // A program that has ended will map no window; stopping here returns 0 without waiting
            // out the timeout.
            if (!ProgramRunning())
                return true;
            const auto List = Run(QStringLiteral("wmctrl"), { QStringLiteral("-lp") }, 3000);
            auto Matches = Line.globalMatch(List.Output);
            while (Matches.hasNext()) {
                const auto Match = Matches.next();
                // The pid rules out a window of the same title from another program, and the title
                // rules out other windows of this one.
                if (Match.captured(3).toLongLong() == Pid && Match.captured(5) == Title) {
                    Found = Match.captured(1).toULongLong(nullptr, 16);
                    return true;
                }
            }
            return false;
        },
        TimeoutMs);
    return Found;
}

bool TXSession::WaitForExit(int TimeoutMs)
{
    // With no program launched there is nothing to wait for, which counts as ended.
    return !FProgram || FProgram->waitForFinished(TimeoutMs);
}

bool TXSession::ProgramRunning() const
{
    // The state changes only when QProcess gets to look at its child. The wait of 0 ms makes it
    // look now, without an event loop.
    return FProgram && FProgram->state() != QProcess::NotRunning && !FProgram->waitForFinished(0);
}

qint64 TXSession::ProgramPid() const
{
    return FPid;
}

QProcess::ExitStatus TXSession::ExitStatus() const
{
    return FProgram ? FProgram->exitStatus() : QProcess::NormalExit;
}

int TXSession::ExitCode() const
{
    return FProgram ? FProgram->exitCode() : 0;
}

QString TXSession::ProgramOutput() const
{
    // Reading empties the buffer, so a second call returns just what was printed since the first.
    return FProgram ? QString::fromLocal8Bit(FProgram->readAll()) : QString();
}

// The process object stays after the kill, so its exit status and remaining output can still be
// read. It is replaced at the next launch.
void TXSession::KillProgram()
{
    if (!FProgram)
        return;
    if (FProgram->state() != QProcess::NotRunning) {
        FProgram->kill();
        FProgram->waitForFinished(5000);
    }
}

TWindowPlace TXSession::Place(quint64 Window)
{
    TWindowPlace Place;
    const auto Info = Run(QStringLiteral("xwininfo"), { QStringLiteral("-id"), Hex(Window) });
    const auto Extents = Run(QStringLiteral("xprop"),
        { QStringLiteral("-id"), Hex(Window), QStringLiteral("_NET_FRAME_EXTENTS") });
    // Both answers are needed; otherwise the place goes back without a client area, which callers
    // test with isValid.
    if (!Info.Ok || !Extents.Ok)
        return Place;
    Place.Client = QRect(XwininfoField(Info.Output, QStringLiteral("Absolute upper-left X")),
        XwininfoField(Info.Output, QStringLiteral("Absolute upper-left Y")),
        XwininfoField(Info.Output, QStringLiteral("Width")),
        XwininfoField(Info.Output, QStringLiteral("Height")));
    // "_NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom"; absent: no frame
    static const QRegularExpression Numbers(
        QStringLiteral("=\\s*(\\d+),\\s*(\\d+),\\s*(\\d+),\\s*(\\d+)"));
    const auto Match = Numbers.match(Extents.Output);
    Place.Frame = Place.Client;
    // The property lists left, right, top, bottom, while adjust takes left, top, right, bottom,
    // hence captures 1, 3, 2, 4. Extents 1, 1, 20, 5 around a 400 by 300 client area at (100, 120)
    // give a 402 by 325 frame at (99, 100).
    if (Match.hasMatch())
        Place.Frame.adjust(-Match.captured(1).toInt(), -Match.captured(3).toInt(),
            Match.captured(2).toInt(), Match.captured(4).toInt());
    return Place;
}

QString TXSession::Title(quint64 Window)
{
    const auto Result = Run(
        QStringLiteral("xdotool"), { QStringLiteral("getwindowname"), QString::number(Window) });
    // Takes off the one newline xdotool adds; trimming would also lose spaces that belong to the
    // title.
    QString Name = Result.Output;
    if (Name.endsWith(QLatin1Char('\n')))
        Name.chop(1);
    return Name;
}

quint64 TXSession::ActiveWindow()
{
    const auto Result = Run(QStringLiteral("xdotool"), { QStringLiteral("getactivewindow") });
    return Result.Ok ? Result.Output.trimmed().toULongLong() : 0;
}

bool TXSession::Activate(quint64 Window, int TimeoutMs)
{
    // The request is not trusted to have worked: the next poll asks which window is active, and
    // the request is repeated until it is this one.
    return WaitUntil(
        [&] {
            if (ActiveWindow() == Window)
                return true;
            Run(QStringLiteral("xdotool"),
                { QStringLiteral("windowactivate"), QString::number(Window) });
            return false;
        },
        TimeoutMs);
}

TToolResult TXSession::CloseByWindowManager(quint64 Window)
{
    return Run(
        QStringLiteral("wmctrl"), { QStringLiteral("-i"), QStringLiteral("-c"), Hex(Window) });
}

void TXSession::PointerTo(QPoint Screen)
{
    // With --sync xdotool returns after the pointer has moved, so a press that follows lands at
    // the new position.
    Run(QStringLiteral("xdotool"),
        { QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(Screen.x()),
            QString::number(Screen.y()) });
}

void TXSession::ButtonDown()
{
    Run(QStringLiteral("xdotool"), { QStringLiteral("mousedown"), QStringLiteral("1") });
}

void TXSession::ButtonUp()
{
    Run(QStringLiteral("xdotool"), { QStringLiteral("mouseup"), QStringLiteral("1") });
}

void TXSession::Click(QPoint Screen)
{
    PointerTo(Screen);
    Run(QStringLiteral("xdotool"), { QStringLiteral("click"), QStringLiteral("1") });
}

void TXSession::DoubleClick(QPoint Screen)
{
    PointerTo(Screen);
    // Both clicks come from one call, 80 ms apart, because two separate tool starts could exceed
    // the double-click interval.
    Run(QStringLiteral("xdotool"),
        { QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
            QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1") });
}

void TXSession::Keys(const QString &Key, int Count)
{
    // All presses go into one xdotool call, 20 ms apart, which keeps them in order and spares a
    // process for each.
    QStringList Args { QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("20") };
    for (int I = 0; I < Count; ++I)
        Args << Key;
    Run(QStringLiteral("xdotool"), Args);
}

QImage TXSession::Grab(const QRect &Area)
{
    QScreen *Screen = QGuiApplication::primaryScreen();
    if (!Screen)
        return {};
    // An invalid Area means the whole screen, not an empty picture.
    const QPixmap Shot = Area.isValid()
        ? Screen->grabWindow(0, Area.x(), Area.y(), Area.width(), Area.height())
        : Screen->grabWindow(0);
    // One fixed 32-bit format, so that FindPixels can read the lines directly and GrabWhen can
    // compare two grabs.
    return Shot.toImage().convertToFormat(QImage::Format_RGB32);
}

QImage TXSession::GrabWhen(const QRect &Area, const std::function<bool(const QImage &)> &Condition,
    int TimeoutMs, bool *Met)
{
    QImage Previous;
    QImage Last;
    const bool Held = WaitUntil(
        [&] {
            // Condition is asked only about a picture equal to the one before it, so a
            // half-painted window is not judged. If the picture keeps changing, the wait times
            // out, and the last grab is returned with Met false.
            Previous = Last;
            Last = Grab(Area);
            return !Last.isNull() && Last == Previous && Condition(Last);
        },
        TimeoutMs);
    if (Met)
        *Met = Held;
    return Last;
}

TColorExtent TXSession::FindColor(const QImage &Image, const QRect &Area, QRgb Rgb)
{
    return FindPixels(Image, Area, [Rgb](QRgb Pixel) { return SameColor(Pixel, Rgb); });
}

TColorExtent TXSession::FindOtherThan(const QImage &Image, const QRect &Area, QRgb Rgb)
{
    return FindPixels(Image, Area, [Rgb](QRgb Pixel) { return !SameColor(Pixel, Rgb); });
}

QVector<int> TXSession::ColumnProfile(const QImage &Image, const QRect &Area, QRgb Rgb)
{
    const QRect Inside = Area.intersected(Image.rect());
    // One entry per column of the clipped area, counted from its left edge: the topmost matching
    // row in image coordinates, or -1 for none. With the area starting at x 258, a first match at
    // (260, 40) sets entry 2 to 40.
    QVector<int> Profile(Inside.width(), -1);
    for (int X = Inside.left(); X <= Inside.right(); ++X)
        for (int Y = Inside.top(); Y <= Inside.bottom(); ++Y)
            if (SameColor(Image.pixel(X, Y), Rgb)) {
                Profile[X - Inside.left()] = Y;
                break;
            }
    return Profile;
}

double TXSession::Share(const QImage &Image, const QRect &Area, QRgb Rgb)
{
    // The share is taken of the part inside the image: 30 matches in a visible 10 by 10 area give
    // 0.3, however far Area reaches outside.
    const QRect Inside = Area.intersected(Image.rect());
    if (Inside.isEmpty())
        return 0.0;
    const auto Extent = FindColor(Image, Inside, Rgb);
    return double(Extent.Count) / (double(Inside.width()) * Inside.height());
}

// Returns the path, or the reason in parentheses, so a caller can put the result into its message
// either way.
QString TXSession::SaveShot(const QImage &Image, const QString &Dir, const QString &Name)
{
    if (!QDir().mkpath(Dir))
        return QStringLiteral("(could not create %1)").arg(Dir);
    const QString Path = QDir(Dir).filePath(Name + QStringLiteral(".png"));
    if (Image.isNull() || !Image.save(Path))
        return QStringLiteral("(could not save %1)").arg(Path);
    return Path;
}
