// The real program in a real X server with a window manager, driven only from outside: pointer
// and keys through the X server, the window manager's close request, and what the screen shows.

#include "ProgramLayout.h"
#include "ProgramSession.h"

#include <QDir>
#include <QGuiApplication>
#include <QTest>

#include <cmath>

using namespace ProgramLayout;

namespace {

// Upper bound for the waits here that name a deadline themselves. A wait ends as soon as its
// condition holds, so the full length is spent only when something goes wrong.
constexpr int DrawTimeoutMs = TProgramSession::DrawTimeoutMs;
// A curve's extreme row may sit one pixel off the exact mapping, plus half the 1-pixel line.
constexpr double RowTolerance = 1.5;

// The row or column near Expected along which at least 90 % of the pixels between From and To are
// black, preferring the nearest; -1 when there is none within 3 pixels.
int FindBlackLine(const QImage &Image, bool Vertical, int Expected, int From, int To)
{
    // Nearest offsets come first, and of two equally near lines the one with the smaller
    // coordinate wins: with Expected = 100 and black lines at 99 and 101, the result is 99.
    for (int Offset : { 0, -1, 1, -2, 2, -3, 3 }) {
        const int At = Expected + Offset;
        // From and To are both inclusive, hence the + 1 in the length of the one-pixel-thick
        // strip.
        const QRect Line
            = Vertical ? QRect(At, From, 1, To - From + 1) : QRect(From, At, To - From + 1, 1);
        // The 10 % allowance keeps a line recognisable when something else is painted across a few
        // of its pixels.
        if (TXSession::Share(Image, Line, Black) >= 0.9)
            return At;
    }
    return -1;
}

// The plot area's black outline, found in a grab of the client area.
struct TOutline
{
    // Client-image coordinates of the four edges, with -1 for an edge that was not found. The
    // order matters, because FindOutline fills them by position.
    int Left, Right, Top, Bottom;

    // Checks the edges one by one, so a plot of the right size that is shifted as a whole by more
    // than Tolerance still fails.
    bool Near(int Tolerance) const
    {
        return std::abs(Left - PlotLeft) <= Tolerance && std::abs(Right - PlotRight) <= Tolerance
            && std::abs(Top - PlotTop) <= Tolerance && std::abs(Bottom - PlotBottom) <= Tolerance;
    }
    // Looser than Near(1), since FindBlackLine accepts an edge up to three pixels off. That makes
    // it fit for waiting until the chart is painted, leaving the exact position to the layout
    // test.
    bool Found() const { return Left >= 0 && Right >= 0 && Top >= 0 && Bottom >= 0; }
    QString Text() const
    {
        return QStringLiteral("x %1..%2, y %3..%4").arg(Left).arg(Right).arg(Top).arg(Bottom);
    }
};

TOutline FindOutline(const QImage &Client)
{
    // Each scan stays 4 pixels clear of the corners. Edges may be found up to 3 pixels away from
    // the layout, and a scan running to the nominal corner could then leave the line and lose part
    // of its black share.
    return { FindBlackLine(Client, true, PlotLeft, PlotTop + 4, PlotBottom - 4),
        FindBlackLine(Client, true, PlotRight, PlotTop + 4, PlotBottom - 4),
        FindBlackLine(Client, false, PlotTop, PlotLeft + 4, PlotRight - 4),
        FindBlackLine(Client, false, PlotBottom, PlotLeft + 4, PlotRight - 4) };
}

// Searches the whole chart rather than just the plot area, so navy painted outside the plot widens
// the box and makes SpansValues fail. The box is in client coordinates, directly comparable with
// PixelRow and PixelColumn.
TColorExtent FindCurve(const QImage &Client)
{
    return TXSession::FindColor(Client, Chart, Navy);
}

QString ExtentText(const TColorExtent &Extent)
{
    // With a count of 0 the box is meaningless, so its numbers must not reach a failure message.
    if (Extent.Count == 0)
        return QStringLiteral("no navy pixels");
    const QRect &B = Extent.Box;
    return QStringLiteral("navy in rows %1..%2, columns %3..%4 (%5 pixels)")
        .arg(B.top())
        .arg(B.bottom())
        .arg(B.left())
        .arg(B.right())
        .arg(Extent.Count);
}

// Whether the navy curve reaches exactly from the row of Max to the row of Min, unzoomed.
bool SpansValues(const TColorExtent &Extent, double Max, double Min)
{
    // Rows grow downwards, so Max belongs to the top of the box and Min to the bottom. When Max
    // equals Min, both edges must lie within 1.5 rows of the same row, which is how a flat line is
    // checked. The count goes first because an empty result has no usable box.
    return Extent.Count > 0 && std::abs(Extent.Box.top() - PixelRow(Max)) <= RowTolerance
        && std::abs(Extent.Box.bottom() - PixelRow(Min)) <= RowTolerance;
}

// Whether the navy curve passes within the row tolerance of (X, Y), unzoomed.
bool PassesThrough(const QImage &Client, double X, double Y)
{
    // The search area is three columns wide, and rounding inwards keeps its rows within the
    // tolerance: if PixelRow(Y) is 100.3, the limits 98.8 and 101.8 become rows 99 to 101.
    const int Column = int(std::lround(PixelColumn(X)));
    const int Top = int(std::ceil(PixelRow(Y) - RowTolerance));
    const int Bottom = int(std::floor(PixelRow(Y) + RowTolerance));
    const QRect Around(QPoint(Column - 1, Top), QPoint(Column + 1, Bottom));
    return TXSession::FindColor(Client, Around, Navy).Count > 0;
}

} // namespace

// Qt Test calls initTestCase once, and init and cleanup around every test function and every data
// row. The tests therefore share the session in FProgram, but each one gets a newly launched
// program and can't depend on what an earlier one clicked or dragged.
class TstEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowOpensTitledAtItsPlace();
    void chartAndControlsWhereTheLayoutPutsThem();
    void startsWithGridAndNoCurve();
    // Qt Test pairs a test with its data function through the _data suffix, so the two have to be
    // renamed together.
    void presetDrawsItsCurve_data();
    void presetDrawsItsCurve();
    void sliderDragRedrawsWhileHeld();
    void tabMovesFocusAndArrowsMoveSlider();
    void dragZoomsAndDoubleClickRestores();
    void closingEndsWithStatusZero_data();
    void closingEndsWithStatusZero();

private:
    QPoint OnScreen(QPoint Client) const { return FProgram.OnScreen(Client); }
    QPoint OnScreen(const QRect &Client) const { return FProgram.OnScreen(Client); }
    QImage GrabClientWhen(const std::function<bool(const QImage &)> &Condition, bool *Met) const
    {
        return FProgram.GrabClientWhen(Condition, Met);
    }

    // Lives as long as the test object, so what initTestCase started serves all tests while the
    // program itself is relaunched for each.
    TProgramSession FProgram;
    // The launched program's main window, valid from init to cleanup and 0 outside that span.
    quint64 FWindow = 0;
};

void TstEndToEnd::initTestCase()
{
    // Only the last run's failures leave pictures behind.
    QDir(TProgramSession::ShotsDir()).removeRecursively();
    // A failure here makes Qt Test skip the test functions, so they can rely on a started session.
    const QString Error = FProgram.Start();
    QVERIFY2(Error.isEmpty(), qPrintable(Error));
}

void TstEndToEnd::init()
{
    // The launch counts as settled once all four outline edges are visible, so a test begins with
    // a painted chart and not with a bare window.
    const QString Error
        = FProgram.LaunchAndSettle(TProgramSession::ProgramUnderTest(QStringLiteral(FS_PROGRAM)),
            [](const QImage &Image) { return FindOutline(Image).Found(); });
    QVERIFY2(Error.isEmpty(), qPrintable(Error));
    FWindow = FProgram.Window();
    // Keys go to the focused window and not to the one under the pointer, so the window is
    // activated before any test types. The keyboard test confirms the result itself.
    TXSession::Activate(FWindow, DrawTimeoutMs);
}

// Qt Test runs this after a failed test as well, so a program that a test left open doesn't cover
// or take input from the next one.
void TstEndToEnd::cleanup()
{
    FProgram.Kill();
    FWindow = 0;
}

void TstEndToEnd::windowOpensTitledAtItsPlace()
{
    QCOMPARE(TXSession::Title(FWindow), Title);
    TWindowPlace Place;
    // The position is polled because the window manager may still be moving the window. Place is
    // captured by reference, so after a timeout the message reports the last position read.
    const bool AtPlace = TXSession::WaitUntil(
        [&] {
            Place = TXSession::Place(FWindow);
            return Place.Frame == Frame;
        },
        DrawTimeoutMs);
    const QRect &F = Place.Frame;
    const QRect &C = Place.Client;
    // The picture is of the whole screen, because a window in the wrong place may not show in a
    // grab of the expected area. The expected numbers are written out in the text and must be kept
    // in step with Frame.
    E2E_VERIFY(AtPlace, TXSession::Grab(),
        QStringLiteral("frame at %1,%2 with outer size %3 x %4 (client %5,%6 %7 x %8), "
                       "expected 278,181 663 x 476")
            .arg(F.x())
            .arg(F.y())
            .arg(F.width())
            .arg(F.height())
            .arg(C.x())
            .arg(C.y())
            .arg(C.width())
            .arg(C.height()));
}

void TstEndToEnd::chartAndControlsWhereTheLayoutPutsThem()
{
    bool Met = false;
    const QImage Client
        = GrabClientWhen([](const QImage &Image) { return FindOutline(Image).Near(1); }, &Met);
    E2E_VERIFY(Met, Client,
        QStringLiteral("plot-area outline found at %1, expected x %2..%3, y %4..%5 (+-1)")
            .arg(FindOutline(Client).Text())
            .arg(PlotLeft)
            .arg(PlotRight)
            .arg(PlotTop)
            .arg(PlotBottom));

    // The flying shadow: ShadowWidth pixels along the right and bottom edges, offset by its own
    // width, so the top-right and bottom-left corners stay free.
    const int W = ShadowWidth;
    // QRect's right() and bottom() are inclusive, hence the + 1. With W = 4 and a chart whose last
    // column is 99, the right shadow covers columns 96 to 99 and InsideRight is column 95.
    const QRect RightShadow(Chart.right() - W + 1, Chart.top() + W, W, Chart.height() - W);
    const QRect BottomShadow(Chart.left() + W, Chart.bottom() - W + 1, Chart.width() - W, W);
    // Shortened by W at both ends, so that this column stops just above the bottom shadow and
    // doesn't pick up its grey.
    const QRect InsideRight(Chart.right() - W, Chart.top() + W, 1, Chart.height() - 2 * W);
    const QRect AboveBottom(Chart.left() + W, Chart.bottom() - W, Chart.width() - 2 * W, 1);
    const QRect TopRightCorner(Chart.right() - W + 1, Chart.top(), W, W);
    const QRect BottomLeftCorner(Chart.left(), Chart.bottom() - W + 1, W, W);
    // The flag selects the expectation: a shadow strip has to be nearly all grey, the other strips
    // nearly free of it. Testing both sides of the border pins down the shadow's width as well as
    // its presence.
    const struct
    {
        const char *Where;
        QRect Area;
        bool Shadow;
    } Strips[] = {
        { "right shadow", RightShadow, true },
        { "bottom shadow", BottomShadow, true },
        { "column left of the shadow", InsideRight, false },
        { "row above the shadow", AboveBottom, false },
        { "top-right corner", TopRightCorner, false },
        { "bottom-left corner", BottomLeftCorner, false },
    };
    for (const auto &Strip : Strips) {
        const double Share = TXSession::Share(Client, Strip.Area, Gray);
        // The 2 % margin forgives stray pixels: of 1000 pixels, a shadow needs at least 980 grey
        // ones and a free strip may hold 20.
        E2E_VERIFY(Strip.Shadow ? Share >= 0.98 : Share <= 0.02, Client,
            QStringLiteral("%1 (client %2,%3 %4 x %5) is %6 % shadow grey")
                .arg(QLatin1String(Strip.Where))
                .arg(Strip.Area.x())
                .arg(Strip.Area.y())
                .arg(Strip.Area.width())
                .arg(Strip.Area.height())
                .arg(100.0 * Share, 0, 'f', 1));
    }

    // Each button and slider: whatever the style draws stays inside the control's rectangle and
    // reaches its edges, on the window's plain background.
    const QRgb Background = Client.pixel(200, 300) & 0xFFFFFF; // between the controls and the chart
    struct TControl
    {
        QString Name;
        QRect Area;
    };
    QVector<TControl> Controls;
    for (const TButton &Button : ProgramLayout::Buttons)
        Controls.push_back({ QString::fromLatin1(Button.Caption), Button.Area });
    // Sliders are numbered from 1, matching the ScrollBar names used in the messages.
    for (int Number = 1; Number <= 16; ++Number)
        Controls.push_back({ QStringLiteral("ScrollBar%1").arg(Number), Slider(Number) });
    for (const auto &Control : Controls) {
        // The search reaches 2 pixels beyond the control so that drawing outside it can be
        // noticed. For a left edge at 10 the search starts at 8, and a pixel found there is 2 off
        // and fails the 1-pixel tolerance.
        const QRect Around = Control.Area.adjusted(-2, -2, 2, 2);
        const QRect Seen = TXSession::FindOtherThan(Client, Around, Background).Box;
        const QRect &A = Control.Area;
        const bool Fits = std::abs(Seen.left() - A.left()) <= 1
            && std::abs(Seen.right() - A.right()) <= 1 && std::abs(Seen.top() - A.top()) <= 1
            && std::abs(Seen.bottom() - A.bottom()) <= 1;
        E2E_VERIFY(Fits, Client,
            QStringLiteral("%1 drawn at client %2,%3 %4 x %5, expected %6,%7 %8 x %9 (+-1)")
                .arg(Control.Name)
                .arg(Seen.x())
                .arg(Seen.y())
                .arg(Seen.width())
                .arg(Seen.height())
                .arg(A.x())
                .arg(A.y())
                .arg(A.width())
                .arg(A.height()));
    }
}

void TstEndToEnd::startsWithGridAndNoCurve()
{
    bool Met = false;
    const QImage Client
        = GrabClientWhen([](const QImage &Image) { return FindOutline(Image).Found(); }, &Met);
    E2E_VERIFY(Met, Client, QStringLiteral("the chart's plot area never appeared"));
    E2E_VERIFY(FindCurve(Client).Count == 0, Client,
        QStringLiteral("a curve before any input: %1").arg(ExtentText(FindCurve(Client))));

    // Dotted silver lines at every 100 in x and every 1 in y, and none halfway between.
    QStringList Missing, Extra;
    // Looks one pixel to either side of the rounded position and leaves out the plot's black
    // outline. A dotted line colours just part of its length, so a 30 % silver share is enough.
    const auto HasLine = [&](bool Vertical, double Expected) {
        const int Nearest = int(std::lround(Expected));
        for (int At = Nearest - 1; At <= Nearest + 1; ++At) {
            const QRect Line = Vertical ? QRect(At, PlotTop + 1, 1, PlotBottom - PlotTop - 1)
                                        : QRect(PlotLeft + 1, At, PlotRight - PlotLeft - 1, 1);
            if (TXSession::Share(Client, Line, Silver) >= 0.3)
                return true;
        }
        return false;
    };
    // Steps of 50 alternate between places with and without a line: none at 50, one at 100, none
    // at 150. Unwanted lines are thus caught as well as absent ones.
    for (int X = 50; X <= 500; X += 50) {
        const bool Expected = X % 100 == 0;
        if (HasLine(true, PixelColumn(X)) != Expected)
            (Expected ? Missing : Extra)
                << QStringLiteral("x = %1 (column %2)").arg(X).arg(PixelColumn(X), 0, 'f', 1);
    }
    for (double Y = -4.5; Y <= 4.5; Y += 0.5) {
        // Multiples of 0.5 are exact in binary, so comparing with floor is reliable: -4.5 has the
        // floor -5 and expects no line, while -4 equals its own floor and expects one.
        const bool Expected = Y == std::floor(Y);
        if (HasLine(false, PixelRow(Y)) != Expected)
            (Expected ? Missing : Extra)
                << QStringLiteral("y = %1 (row %2)").arg(Y).arg(PixelRow(Y), 0, 'f', 1);
    }
    // Checked after both loops, so that one failure lists all the wrong lines at once.
    E2E_VERIFY(Missing.isEmpty() && Extra.isEmpty(), Client,
        QStringLiteral("no dotted grid line at [%1], one where none belongs at [%2]")
            .arg(Missing.join(QLatin1String(", ")), Extra.join(QLatin1String(", "))));
}

void TstEndToEnd::presetDrawsItsCurve_data()
{
    // The names and types given here have to match the QFETCH lines in presetDrawsItsCurve, which
    // look the values up by name.
    QTest::addColumn<QStringList>("Buttons");
    QTest::addColumn<double>("Max");
    QTest::addColumn<double>("Min");
    QTest::addColumn<QPointF>("OnCurve"); // a point the curve passes, in data coordinates

    QTest::newRow("Square") << QStringList { "Square" } << 0.93 << -0.93 << QPointF(1, 0.71);
    QTest::newRow("Saw Tooth") << QStringList { "Saw Tooth" } << 1.64 << -1.64 << QPointF(1, 0.0);
    // A period is 256 wide and starts at x = 1, so x = 257 is the start of the second period. The
    // point checks the curve's phase, which the extremes alone would not reveal.
    QTest::newRow("Half Sine") << QStringList { "Half Sine" } << 2.01 << -0.03
                               << QPointF(257, 2.01);
    QTest::newRow("Triangle") << QStringList { "Triangle" } << 1.17 << -1.17 << QPointF(65, 1.17);
    // Max equal to Min asks for a flat navy line at zero. That differs from the state after
    // launch, where no curve is drawn at all.
    QTest::newRow("Reset after Square")
        << QStringList { "Square", "Reset" } << 0.0 << 0.0 << QPointF(1, 0.0);
}

void TstEndToEnd::presetDrawsItsCurve()
{
    QFETCH(QStringList, Buttons);
    QFETCH(double, Max);
    QFETCH(double, Min);
    QFETCH(QPointF, OnCurve);

    // The chart before any click, which is the reference for noticing the first button's effect.
    QImage Client = FProgram.GrabClient();
    for (int I = 0; I < Buttons.size(); ++I) {
        const QRect Button = ButtonNamed(Buttons[I]);
        QVERIFY2(Button.isValid(), qPrintable(QStringLiteral("no button \"%1\"").arg(Buttons[I])));
        // Must be taken before the click, or the new curve could already be in the reference and
        // no change would be seen.
        const auto Before = TXSession::ColumnProfile(Client, PlotArea, Navy);
        TXSession::Click(OnScreen(Button));
        // The last button's effect is judged below against the exact extremes. Earlier ones just
        // have to change the picture: in the "Reset after Square" row the square must appear
        // before Reset is clicked, otherwise Reset would have nothing to clear.
        if (I + 1 == Buttons.size())
            break;
        bool Changed = false;
        Client = GrabClientWhen(
            [&](const QImage &Image) {
                return TXSession::ColumnProfile(Image, PlotArea, Navy) != Before;
            },
            &Changed);
        E2E_VERIFY(Changed, Client,
            QStringLiteral("clicking \"%1\" changed nothing on the chart").arg(Buttons[I]));
    }

    bool Met = false;
    Client = GrabClientWhen(
        [&](const QImage &Image) { return SpansValues(FindCurve(Image), Max, Min); }, &Met);
    const TColorExtent Curve = FindCurve(Client);
    E2E_VERIFY(Met, Client,
        QStringLiteral("%1; expected rows %2 (y = %3) .. %4 (y = %5), +-%6")
            .arg(ExtentText(Curve))
            .arg(PixelRow(Max), 0, 'f', 2)
            .arg(Max)
            .arg(PixelRow(Min), 0, 'f', 2)
            .arg(Min)
            .arg(RowTolerance));
    // Two periods over x = 1..512: the curve spans the plot area's width.
    E2E_VERIFY(std::abs(Curve.Box.left() - PixelColumn(1)) <= 2
            && std::abs(Curve.Box.right() - PixelColumn(512)) <= 2,
        Client,
        QStringLiteral("%1; expected columns %2 (x = 1) .. %3 (x = 512), +-2")
            .arg(ExtentText(Curve))
            .arg(PixelColumn(1), 0, 'f', 1)
            .arg(PixelColumn(512), 0, 'f', 1));
    // Extremes and width don't fix the shape between them, so one known point is checked too.
    E2E_VERIFY(PassesThrough(Client, OnCurve.x(), OnCurve.y()), Client,
        QStringLiteral("the curve misses x = %1, y = %2 (column %3, row %4): %5")
            .arg(OnCurve.x())
            .arg(OnCurve.y())
            .arg(PixelColumn(OnCurve.x()), 0, 'f', 1)
            .arg(PixelRow(OnCurve.y()), 0, 'f', 1)
            .arg(ExtentText(Curve)));
}

void TstEndToEnd::sliderDragRedrawsWhileHeld()
{
    // ScrollBar2 carries the real part of x1: a cosine whose amplitude follows the thumb.
    const QRect Thumb = Slider(2);
    // The press lands in the middle of the slider's rectangle, so the drag depends on the thumb
    // resting there after launch.
    const QPoint Start = Thumb.center();
    TXSession::PointerTo(OnScreen(Start));
    TXSession::ButtonDown();
    // Small steps imitate a hand moving the thumb and give the program a series of motion events
    // instead of one jump.
    for (int Dy = 2; Dy <= 16; Dy += 2)
        TXSession::PointerTo(OnScreen(Start + QPoint(0, Dy)));

    bool Drawn = false;
    QImage Client
        = GrabClientWhen([](const QImage &Image) { return FindCurve(Image).Count > 0; }, &Drawn);
    const TColorExtent First = FindCurve(Client);
    // Kept for two uses: the curve's row at x = 1 now, and the comparison after the second half of
    // the drag.
    const auto FirstProfile = TXSession::ColumnProfile(Client, PlotArea, Navy);
    // The pressed button is state of the X server and would outlast the program. It has to be
    // released before a failing check ends the test, or later tests would start with it held down.
    if (!Drawn)
        TXSession::ButtonUp();
    E2E_VERIFY(Drawn, Client,
        QStringLiteral("no curve while the thumb of ScrollBar2 is dragged down 16 px"));
    // Down is positive: the cosine starts above the zero line.
    const int StartRow = FirstProfile.value(int(std::lround(PixelColumn(1))) - PlotLeft, -1);
    // A row of -1 means that the column holds no navy or lies outside the profile. Smaller rows
    // are higher on the screen, and the - 1 demands a clear distance from the zero line.
    if (!(StartRow >= 0 && StartRow < PixelRow(0) - 1))
        TXSession::ButtonUp();
    E2E_VERIFY(StartRow >= 0 && StartRow < PixelRow(0) - 1, Client,
        QStringLiteral("after dragging ScrollBar2 down the curve starts at row %1, "
                       "expected above the zero line (row %2)")
            .arg(StartRow)
            .arg(PixelRow(0), 0, 'f', 1));

    // Continues from 16 to 32 pixels without a release, doubling the travel of the thumb.
    for (int Dy = 18; Dy <= 32; Dy += 2)
        TXSession::PointerTo(OnScreen(Start + QPoint(0, Dy)));
    bool Changed = false;
    Client = GrabClientWhen(
        [&](const QImage &Image) {
            return TXSession::ColumnProfile(Image, PlotArea, Navy) != FirstProfile;
        },
        &Changed);
    // Comes after the grab, so Client shows the chart with the button still held, and before the
    // check, so a failure leaves nothing pressed.
    TXSession::ButtonUp();
    const TColorExtent Second = FindCurve(Client);
    // A changed profile alone could also mean a shrinking curve, so the height is compared as
    // well.
    E2E_VERIFY(Changed && Second.Box.height() > First.Box.height(), Client,
        QStringLiteral("dragging on with the button held: %1, before: %2; expected a "
                       "taller curve before the button is released")
            .arg(ExtentText(Second), ExtentText(First)));
}

void TstEndToEnd::tabMovesFocusAndArrowsMoveSlider()
{
    // Key presses would go to another window if this one lacked the focus, and the later failures
    // would then point at the sliders.
    QVERIFY2(TXSession::ActiveWindow() == FWindow, "the program's window never became active");
    // The steps build on each other and can't be reordered. One key press changes a value by 0.01:
    // 20 presses give a level of 0.20, and 30 on the next slider add a cosine of 0.30, so the
    // range is 0.20 + 0.30 = 0.50 down to 0.20 - 0.30 = -0.10. Taking the level back to 0 leaves
    // 0.30 to -0.30.
    const struct
    {
        const char *Step;
        const char *Move; // empty: stay on the focused slider
        const char *Key;
        int Count;
        double Max, Min;
        double At129; // x = 129: a cosine of x1 is at its lowest there, one of x2 at its highest
    } Steps[] = {
        // ScrollBar1 (x0 real) has the focus: a flat line at +0.20
        { "Down x20 on the first focused slider", "", "Down", 20, 0.20, 0.20, 0.20 },
        // ScrollBar2 (x1 real) adds a cosine of 0.30
        { "Tab, then Down x30", "Tab", "Down", 30, 0.50, -0.10, -0.10 },
        // back on ScrollBar1, up to 0: the cosine alone
        { "Shift+Tab, then Up x20", "shift+Tab", "Up", 20, 0.30, -0.30, -0.30 },
    };
    for (const auto &Step : Steps) {
        // Tests the first character, so an empty string sends no focus key. The first step thereby
        // also checks which slider has the focus after launch.
        if (*Step.Move)
            TXSession::Keys(QString::fromLatin1(Step.Move));
        TXSession::Keys(QString::fromLatin1(Step.Key), Step.Count);
        bool Met = false;
        const QImage Client = GrabClientWhen(
            [&](const QImage &Image) {
                return SpansValues(FindCurve(Image), Step.Max, Step.Min)
                    && PassesThrough(Image, 129, Step.At129);
            },
            &Met);
        E2E_VERIFY(Met, Client,
            QStringLiteral("%1: %2; expected rows %3 (y = %4) .. %5 (y = %6), passing "
                           "row %7 (y = %8) at x = 129")
                .arg(QLatin1String(Step.Step), ExtentText(FindCurve(Client)))
                .arg(PixelRow(Step.Max), 0, 'f', 2)
                .arg(Step.Max)
                .arg(PixelRow(Step.Min), 0, 'f', 2)
                .arg(Step.Min)
                .arg(PixelRow(Step.At129), 0, 'f', 2)
                .arg(Step.At129));
    }
}

void TstEndToEnd::dragZoomsAndDoubleClickRestores()
{
    TXSession::Click(OnScreen(Square));
    bool Met = false;
    QImage Client = GrabClientWhen(
        [](const QImage &Image) { return SpansValues(FindCurve(Image), 0.93, -0.93); }, &Met);
    // Reference for both halves of the test: the zoom must at least double its height, and the
    // double-click must bring back exactly this box.
    const TColorExtent Unzoomed = FindCurve(Client);
    E2E_VERIFY(Met, Client, QStringLiteral("\"Square\" drew %1").arg(ExtentText(Unzoomed)));

    // A box from about y = +1.5 to -1.5 around the curve: the curve grows about three times.
    const QPoint From(300, int(PixelRow(1.5))), To(560, int(PixelRow(-1.5)));
    FProgram.Drag(From, To);
    Client = GrabClientWhen(
        [&](const QImage &Image) {
            // SpansValues can't be used here, because PixelRow describes the unzoomed axes. Asking
            // for twice the height instead of the estimated three times leaves room for the axis
            // limits the program picks.
            return FindCurve(Image).Box.height() >= 2 * Unzoomed.Box.height();
        },
        &Met);
    E2E_VERIFY(Met, Client,
        QStringLiteral("after dragging from client %1,%2 to %3,%4: %5; before: %6; expected "
                       "the curve at least twice as tall")
            .arg(From.x())
            .arg(From.y())
            .arg(To.x())
            .arg(To.y())
            .arg(ExtentText(FindCurve(Client)), ExtentText(Unzoomed)));

    TXSession::DoubleClick(OnScreen(PlotArea));
    // No tolerance is needed, since the same curve on the same axes should cover the same pixels.
    Client = GrabClientWhen(
        [&](const QImage &Image) { return FindCurve(Image).Box == Unzoomed.Box; }, &Met);
    E2E_VERIFY(Met, Client,
        QStringLiteral("after a double-click: %1; expected as before the zoom: %2")
            .arg(ExtentText(FindCurve(Client)), ExtentText(Unzoomed)));
}

void TstEndToEnd::closingEndsWithStatusZero_data()
{
    QTest::addColumn<bool>("ByExitButton");
    QTest::newRow("close box") << false;
    QTest::newRow("Exit button") << true;
}

void TstEndToEnd::closingEndsWithStatusZero()
{
    QFETCH(bool, ByExitButton);

    if (ByExitButton) {
        TXSession::Click(OnScreen(Exit));
    } else {
        // Ok just says that the request was delivered. Whether the program acted on it is seen in
        // the wait for its exit below.
        const auto Result = FProgram.Close();
        QVERIFY2(Result.Ok, qPrintable(Result.Output));
    }
    // An empty string means that the program ended normally within the deadline. Both rows share
    // this check, so the close box and the Exit button are held to the same result.
    const QString Error = FProgram.WaitForNormalExit(DrawTimeoutMs);
    // Grabs the whole screen, because the program's window may already be gone at this point.
    E2E_VERIFY(Error.isEmpty(), TXSession::Grab(), Error);
}

// An X client of the display the window manager and the program share.
E2E_MAIN(TstEndToEnd)

#include "tst_e2e.moc"
