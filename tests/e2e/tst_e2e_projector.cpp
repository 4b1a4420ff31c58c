// The window in front of a class: a 1920x1080 screen of its own (an Xvfb this test starts),
// openbox, the real program maximised with Grow with Window on and off, in full screen, at hand
// scales and in the presentation style, measured from screenshots.
//
// With FS_PROJECTOR_SHOTS set to a folder, the maximised window before and after Grow with
// Window is saved there as projector-before.png and projector-after.png (scripts/screenshot).

#include "ProgramLayout.h"
#include "ProgramSession.h"

#include <QDir>
#include <QGuiApplication>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int TimeoutMs = TProgramSession::StartTimeoutMs;
constexpr QSize ScreenSize(1920, 1080);
const QString Program = TProgramSession::ProgramUnderTest(QStringLiteral(FS_PROGRAM));

// The chart as the screen shows it, from its shadow: the grey band along its right edge and
// the one along its bottom, the only grey runs longer than a control. The band starts the
// shadow's width below the chart's top; that width is the rim's at the scale.
QRect ChartOnScreen(const QImage &Screen, const QRect &Area)
{
    const QRect Inside = Area & Screen.rect();
    constexpr int ShortestBand = 300; // design pixels: the shadow's 411, a slider's 121
    int Right = -1;
    int BandTop = -1;
    int BandBottom = -1;
    for (int X = Inside.left(); X <= Inside.right(); ++X) {
        int Count = 0;
        int Top = -1;
        int Bottom = -1;
        for (int Y = Inside.top(); Y <= Inside.bottom(); ++Y)
            if ((Screen.pixel(X, Y) & 0xffffff) == (ProgramLayout::Gray & 0xffffff)) {
                ++Count;
                Top = Top < 0 ? Y : Top;
                Bottom = Y;
            }
        if (Count >= ShortestBand) {
            Right = X;
            BandTop = Top;
            BandBottom = Bottom;
        }
    }
    if (Right < 0)
        return {};
    const double Scale = double(BandBottom - BandTop + 1)
        / (ProgramLayout::Chart.height() - ProgramLayout::ShadowWidth);
    const int Width = qRound(ProgramLayout::Chart.width() * Scale);
    const int Height = qRound(ProgramLayout::Chart.height() * Scale);
    return QRect(Right - Width + 1, BandBottom - Height + 1, Width, Height);
}

bool IsNavyInk(QRgb Pixel)
{
    // The curve's navy and its anti-aliased edge, which blends towards the white plot.
    return qBlue(Pixel) > 0x60 && qRed(Pixel) < 0xa0 && qBlue(Pixel) - qRed(Pixel) > 0x40
        && qGreen(Pixel) < 0xa0;
}

// The curve's width: over the columns of the plot's middle half, the median of the longest run
// of the curve's ink in each column that crosses a flat part (a run shorter than a quarter of
// the height).
int CurveWidth(const QImage &Screen, const QRect &Chart)
{
    std::vector<int> Runs;
    const int Left = Chart.left() + Chart.width() / 4;
    const int Right = Chart.left() + Chart.width() * 3 / 4;
    for (int X = Left; X < Right; ++X) {
        int Longest = 0;
        int Run = 0;
        for (int Y = Chart.top(); Y <= Chart.bottom(); ++Y) {
            Run = IsNavyInk(Screen.pixel(X, Y)) ? Run + 1 : 0;
            Longest = std::max(Longest, Run);
        }
        if (Longest > 0 && Longest < Chart.height() / 4)
            Runs.push_back(Longest);
    }
    if (Runs.empty())
        return 0;
    std::nth_element(Runs.begin(), Runs.begin() + long(Runs.size() / 2), Runs.end());
    return Runs[Runs.size() / 2];
}

// The tallest line of the y axis's labels, in rows: the black ink left of the plot's outline,
// split into lines at rows without any.
int AxisLabelHeight(const QImage &Screen, const QRect &Chart)
{
    const double Scale = double(Chart.height()) / ProgramLayout::Chart.height();
    const int PlotLeft
        = Chart.left() + qRound((ProgramLayout::PlotLeft - ProgramLayout::Chart.left()) * Scale);
    const QRect Labels(Chart.left() + 2, Chart.top(), PlotLeft - Chart.left() - 4, Chart.height());
    int Tallest = 0;
    int Run = 0;
    for (int Y = Labels.top(); Y <= Labels.bottom(); ++Y) {
        bool Ink = false;
        for (int X = Labels.left(); X <= Labels.right() && !Ink; ++X)
            Ink = qGray(Screen.pixel(X, Y)) < 0x60;
        Run = Ink ? Run + 1 : 0;
        Tallest = std::max(Tallest, Run);
    }
    return Tallest;
}

QString Id(quint64 Window)
{
    return QStringLiteral("0x%1").arg(Window, 0, 16);
}

} // namespace

class TstEndToEndProjector : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void growOffKeepsTheDesignedWindow();
    void growOnFillsTheScreen();
    void toolWindowsLeaveTheChartUncovered_data();
    void toolWindowsLeaveTheChartUncovered();
    void fullScreenFillsTheScreen();
    void handScaleResizesTheWindow_data();
    void handScaleResizesTheWindow();
    void presentationStyleShowsStrongThumbs();

private:
    // Launches the program with Arguments (the square wave), and waits until the curve shows.
    void LaunchSquare(const QStringList &Arguments = {});
    void Maximise();
    // A screenshot of the whole screen once Condition holds on it.
    QImage ScreenWhen(const std::function<bool(const QImage &)> &Condition, bool *Met);
    void SaveForDocs(const QImage &Image, const QString &Name);

    TProgramSession FProgram;
};

void TstEndToEndProjector::initTestCase()
{
    const QString Error = FProgram.Start();
    QVERIFY2(Error.isEmpty(), qPrintable(Error));
    const QImage Screen = TXSession::Grab();
    QCOMPARE(Screen.size(), ScreenSize);
}

void TstEndToEndProjector::cleanup()
{
    FProgram.Kill();
}

void TstEndToEndProjector::LaunchSquare(const QStringList &Arguments)
{
    QString Error = FProgram.Launch(
        Program, QStringList { QStringLiteral("--preset"), QStringLiteral("square") } + Arguments);
    if (Error.isEmpty())
        Error = FProgram.Settle([](const QImage &Client) {
            return TXSession::FindColor(Client, Client.rect(), ProgramLayout::Navy).Count > 0;
        });
    QVERIFY2(Error.isEmpty(), qPrintable(Error));
    QVERIFY(TXSession::Activate(FProgram.Window(), TimeoutMs));
}

void TstEndToEndProjector::Maximise()
{
    const TToolResult Result = TXSession::Run(QStringLiteral("wmctrl"),
        { QStringLiteral("-i"), QStringLiteral("-r"), Id(FProgram.Window()), QStringLiteral("-b"),
            QStringLiteral("add,maximized_vert,maximized_horz") });
    QVERIFY2(Result.Ok, qPrintable(Result.Output));
    QVERIFY(TXSession::WaitUntil(
        [&] { return TXSession::Place(FProgram.Window()).Frame.width() >= ScreenSize.width() - 4; },
        TimeoutMs));
    const QString Error = FProgram.Settle();
    QVERIFY2(Error.isEmpty(), qPrintable(Error));
}

QImage TstEndToEndProjector::ScreenWhen(
    const std::function<bool(const QImage &)> &Condition, bool *Met)
{
    return TXSession::GrabWhen(QRect(QPoint(), ScreenSize), Condition, TimeoutMs, Met);
}

void TstEndToEndProjector::SaveForDocs(const QImage &Image, const QString &Name)
{
    const QString Dir = qEnvironmentVariable("FS_PROJECTOR_SHOTS");
    if (!Dir.isEmpty())
        TXSession::SaveShot(Image, Dir, Name);
}

// Maximised with Grow with Window off, the designed window must stay as it is in the top-left
// corner: the chart at 441x421 where the layout puts it.
void TstEndToEndProjector::growOffKeepsTheDesignedWindow()
{
    LaunchSquare();
    Maximise();
    const QRect Client = FProgram.ClientOnScreen();
    bool Met = false;
    const QImage Screen = ScreenWhen(
        [&](const QImage &Image) {
            return ChartOnScreen(Image, Client).size() == ProgramLayout::Chart.size();
        },
        &Met);
    SaveForDocs(Screen, QStringLiteral("projector-before"));
    QVERIFY2(Met, qPrintable(TProgramSession::Shot(Screen)));
    QCOMPARE(ChartOnScreen(Screen, Client), ProgramLayout::Chart.translated(Client.topLeft()));
}

// Maximised with Grow with Window on, the chart must cover at least 45 % of the screen, its
// labels be at least 20 pixels tall and the curve at least 2 pixels wide, to be read from the
// back of a room.
void TstEndToEndProjector::growOnFillsTheScreen()
{
    LaunchSquare();
    TXSession::Keys(QStringLiteral("ctrl+shift+g"));
    Maximise();
    const QRect Client = FProgram.ClientOnScreen();
    const double ScreenArea = double(ScreenSize.width()) * ScreenSize.height();
    const auto Share = [&](const QImage &Image) {
        const QRect Chart = ChartOnScreen(Image, Client);
        return Chart.width() * double(Chart.height()) / ScreenArea;
    };
    bool Met = false;
    const QImage Screen = ScreenWhen(
        [&](const QImage &Image) {
            return Share(Image) >= 0.45 && CurveWidth(Image, ChartOnScreen(Image, Client)) > 0;
        },
        &Met);
    SaveForDocs(Screen, QStringLiteral("projector-after"));
    const QRect Chart = ChartOnScreen(Screen, Client);
    const int Label = AxisLabelHeight(Screen, Chart);
    const int Curve = CurveWidth(Screen, Chart);
    std::printf("grown, maximised: chart %dx%d, %.1f %% of the screen, labels %d px tall, curve "
                "%d px wide\n",
        Chart.width(), Chart.height(), 100.0 * Share(Screen), Label, Curve);
    QVERIFY2(Met, qPrintable(TProgramSession::Shot(Screen)));
    QVERIFY2(Label >= 20, qPrintable(QString::number(Label)));
    QVERIFY2(Curve >= 2, qPrintable(QString::number(Curve)));
    // Centred across: the margins left and right of the chart's row differ by little.
    QVERIFY2(Chart.right() > Client.left() + Client.width() * 3 / 4,
        qPrintable(QString::number(Chart.right())));
}

void TstEndToEndProjector::toolWindowsLeaveTheChartUncovered_data()
{
    QTest::addColumn<QString>("Key");
    QTest::addColumn<QString>("Title");
    QTest::newRow("coefficients") << QStringLiteral("ctrl+k") << QStringLiteral("Coefficients");
    QTest::newRow("spectrum") << QStringLiteral("ctrl+m") << QStringLiteral("Spectrum");
    QTest::newRow("help") << QStringLiteral("F1") << QStringLiteral("Keyboard and Mouse");
}

// With the window maximised and grown there is no room beside it: a tool window must open at
// the screen's edge, off the chart, rather than over it.
void TstEndToEndProjector::toolWindowsLeaveTheChartUncovered()
{
    QFETCH(QString, Key);
    QFETCH(QString, Title);
    LaunchSquare();
    TXSession::Keys(QStringLiteral("ctrl+shift+g"));
    Maximise();
    const QRect Client = FProgram.ClientOnScreen();
    bool Met = false;
    const QImage Screen = ScreenWhen(
        [&](const QImage &Image) {
            return ChartOnScreen(Image, Client).width() > 2 * ProgramLayout::Chart.width();
        },
        &Met);
    QVERIFY2(Met, qPrintable(TProgramSession::Shot(Screen)));
    const QRect Chart = ChartOnScreen(Screen, Client);
    TXSession::Keys(Key);
    const quint64 Tool = FProgram.Session().WaitForWindow(Title, TimeoutMs);
    QVERIFY2(Tool != 0, qPrintable(Title));
    TWindowPlace Place;
    QVERIFY(TXSession::WaitUntil(
        [&] {
            const TWindowPlace Now = TXSession::Place(Tool);
            const bool Still = Now.Frame.isValid() && Now.Frame == Place.Frame;
            Place = Now;
            return Still;
        },
        TimeoutMs));
    std::printf("%s at %d,%d %dx%d beside the chart at %d,%d %dx%d\n", qPrintable(Title),
        Place.Frame.x(), Place.Frame.y(), Place.Frame.width(), Place.Frame.height(), Chart.x(),
        Chart.y(), Chart.width(), Chart.height());
    QVERIFY2(!Place.Frame.intersects(Chart), qPrintable(TProgramSession::Shot(TXSession::Grab())));
}

// F11 must fill the screen with the grown content whatever Grow with Window says, and Escape
// must give the designed window back.
void TstEndToEndProjector::fullScreenFillsTheScreen()
{
    LaunchSquare();
    const TWindowPlace Before = FProgram.Place();
    TXSession::Keys(QStringLiteral("F11"));
    QVERIFY(TXSession::WaitUntil(
        [&] { return TXSession::Place(FProgram.Window()).Client.size() == ScreenSize; },
        TimeoutMs));
    bool Met = false;
    const QRect Whole(QPoint(), ScreenSize);
    const QImage Screen = ScreenWhen(
        [&](const QImage &Image) {
            const QRect Chart = ChartOnScreen(Image, Whole);
            return Chart.width() * double(Chart.height()) >= 0.45 * Whole.width() * Whole.height();
        },
        &Met);
    const QRect Chart = ChartOnScreen(Screen, Whole);
    std::printf("full screen: chart %dx%d, %.1f %% of the screen, labels %d px, curve %d px\n",
        Chart.width(), Chart.height(),
        100.0 * Chart.width() * Chart.height() / (Whole.width() * double(Whole.height())),
        AxisLabelHeight(Screen, Chart), CurveWidth(Screen, Chart));
    QVERIFY2(Met, qPrintable(TProgramSession::Shot(Screen)));
    TXSession::Keys(QStringLiteral("Escape"));
    QVERIFY2(
        TXSession::WaitUntil(
            [&] { return TXSession::Place(FProgram.Window()).Client == Before.Client; }, TimeoutMs),
        qPrintable(QStringLiteral("client %1x%2")
                       .arg(TXSession::Place(FProgram.Window()).Client.width())
                       .arg(TXSession::Place(FProgram.Window()).Client.height())));
    const QImage Back = TXSession::GrabWhen(
        Before.Client,
        [&](const QImage &Image) {
            return ChartOnScreen(Image, Image.rect()) == ProgramLayout::Chart;
        },
        TimeoutMs, &Met);
    QVERIFY2(Met, qPrintable(TProgramSession::Shot(Back)));
}

void TstEndToEndProjector::handScaleResizesTheWindow_data()
{
    QTest::addColumn<QStringList>("Keys");
    QTest::addColumn<double>("Scale");
    QTest::newRow("larger") << QStringList { QStringLiteral("ctrl+plus") } << 1.25;
    QTest::newRow("larger twice") << QStringList { QStringLiteral("ctrl+plus"),
        QStringLiteral("ctrl+plus") }
                                  << 1.5;
    QTest::newRow("smaller") << QStringList { QStringLiteral("ctrl+minus") } << 0.75;
    QTest::newRow("larger, then actual size")
        << QStringList { QStringLiteral("ctrl+plus"), QStringLiteral("ctrl+0") } << 1.0;
}

// Ctrl+Plus, Ctrl+Minus and Ctrl+0 must resize the window, frame included, to the stored
// window size times the scale, and grow the chart with it.
void TstEndToEndProjector::handScaleResizesTheWindow()
{
    QFETCH(QStringList, Keys);
    QFETCH(double, Scale);
    LaunchSquare();
    for (const QString &Key : Keys) {
        const QSize Was = TXSession::Place(FProgram.Window()).Frame.size();
        TXSession::Keys(Key);
        if (Key != Keys.constLast())
            TXSession::WaitUntil(
                [&] { return TXSession::Place(FProgram.Window()).Frame.size() != Was; }, TimeoutMs);
    }
    const QSize Expected = ProgramLayout::Frame.size() * Scale;
    QVERIFY2(TXSession::WaitUntil(
                 [&] { return TXSession::Place(FProgram.Window()).Frame.size() == Expected; },
                 TimeoutMs),
        qPrintable(QStringLiteral("frame %1x%2, expected %3x%4")
                       .arg(TXSession::Place(FProgram.Window()).Frame.width())
                       .arg(TXSession::Place(FProgram.Window()).Frame.height())
                       .arg(Expected.width())
                       .arg(Expected.height())));
    const QString Error = FProgram.Settle();
    QVERIFY2(Error.isEmpty(), qPrintable(Error));
    bool Met = false;
    const QSize Chart = ProgramLayout::Chart.size() * Scale;
    const QImage Client = FProgram.GrabClientWhen(
        [&](const QImage &Image) {
            const QSize Seen = ChartOnScreen(Image, Image.rect()).size();
            return qAbs(Seen.width() - Chart.width()) <= 2
                && qAbs(Seen.height() - Chart.height()) <= 2;
        },
        &Met);
    QVERIFY2(Met, qPrintable(TProgramSession::Shot(Client)));
}

// --presentation must show the sliders' thumbs in the strong colour; a plain start none.
void TstEndToEndProjector::presentationStyleShowsStrongThumbs()
{
    constexpr QRgb Strong = qRgb(0x00, 0x50, 0xd0);
    const QRect Sliders(QPoint(ProgramLayout::Slider(1).topLeft()),
        QPoint(ProgramLayout::Slider(16).bottomRight()));
    LaunchSquare();
    QCOMPARE(TXSession::FindColor(FProgram.GrabClient(), Sliders, Strong).Count, 0);
    LaunchSquare({ QStringLiteral("--presentation") });
    bool Met = false;
    const QImage Client = FProgram.GrabClientWhen(
        [&](const QImage &Image) {
            // A thumb in each of the sixteen: many strong pixels.
            return TXSession::FindColor(Image, Sliders, Strong).Count > 16 * 20;
        },
        &Met);
    QVERIFY2(Met, qPrintable(TProgramSession::Shot(Client)));
    // The curve is drawn wider in the presentation style.
    const QRect Chart = ChartOnScreen(Client, Client.rect());
    const int Curve = CurveWidth(Client, Chart);
    QVERIFY2(Curve >= 3, qPrintable(QString::number(Curve)));
}

namespace {

// An Xvfb of the projector's size for this test alone; its display goes into DISPLAY.
class TOwnXServer
{
public:
    bool Start()
    {
        int Pipe[2];
        if (pipe(Pipe) != 0)
            return false;
        FPid = fork();
        if (FPid < 0)
            return false;
        if (FPid == 0) {
            close(Pipe[0]);
            const std::string Fd = std::to_string(Pipe[1]);
            const std::string Screen = std::to_string(ScreenSize.width()) + "x"
                + std::to_string(ScreenSize.height()) + "x24";
            execlp("Xvfb", "Xvfb", "-displayfd", Fd.c_str(), "-screen", "0", Screen.c_str(),
                "-nolisten", "tcp", "-noreset", static_cast<char *>(nullptr));
            _exit(127);
        }
        close(Pipe[1]);
        std::string Display;
        char Char = 0;
        while (read(Pipe[0], &Char, 1) == 1 && Char != '\n')
            Display += Char;
        close(Pipe[0]);
        if (Display.empty())
            return false;
        qputenv("DISPLAY", QByteArray(":") + QByteArray::fromStdString(Display));
        return true;
    }
    ~TOwnXServer()
    {
        if (FPid > 0) {
            kill(FPid, SIGTERM);
            waitpid(FPid, nullptr, 0);
        }
    }

private:
    pid_t FPid = -1;
};

} // namespace

int main(int argc, char *argv[])
{
    TOwnXServer Server;
    if (!Server.Start()) {
        std::fprintf(stderr, "could not start Xvfb at 1920x1080\n");
        return qEnvironmentVariableIsSet("FS_E2E_REQUIRED") ? 1 : 77;
    }
    qunsetenv("QT_SCALE_FACTOR");
    QGuiApplication Application(argc, argv);
    TstEndToEndProjector Test;
    return QTest::qExec(&Test, argc, argv);
}

#include "tst_e2e_projector.moc"
