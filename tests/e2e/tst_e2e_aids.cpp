// The teaching aids in the real program under a real X server, driven only from outside: keys
// and pointer through the X server, and what the screen shows.

#include "HarmonicPalette.h"
#include "ProgramLayout.h"
#include "ProgramSession.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>
#include <QRandomGenerator>
#include <QTest>

#include <array>
#include <cmath>

using namespace ProgramLayout;

namespace {

// Runs the program afresh for each test, feeds it key presses, clicks and pointer moves through
// the X server, and judges the result from the colours and positions of pixels in grabbed
// pictures. Most checks follow one path: send input, call GrabClientWhen with a condition on the
// picture, then pass its Met flag and the picture to E2E_VERIFY with a message of what was seen.
// The helpers below turn a picture into something comparable: the extent of the navy curve, or how
// closely a rendered text matches. The tests share the running program, its window id and a count
// of which slider has the focus, so Launch must run before any input is sent.
constexpr int DrawTimeoutMs = TProgramSession::DrawTimeoutMs;
// In pixel rows: how far the curve's drawn edge may lie from the fractional row that PixelRow
// computes.
constexpr double RowTolerance = 1.5;
constexpr double SquarePeak = 0.933569; // the "Square" curve's maximum
constexpr QRgb IdealGrey = qRgb(0x40, 0x40, 0x40);
// The palette's x1..x7, opaque.
constexpr std::array<QRgb, 7> HarmonicRgb = [] {
    std::array<QRgb, 7> Rgb {};
    // Entry k holds harmonic k + 1, so HarmonicRgb[0] is x1; the palette's entry 0 is skipped.
    // Setting the alpha byte makes the values equal to what qRgb() yields for the same colour.
    for (std::size_t k = 0; k < Rgb.size(); ++k)
        Rgb[k] = 0xFF000000u | HarmonicPalette::Colors[k + 1];
    return Rgb;
}();

TColorExtent FindCurve(const QImage &Client)
{
    // The search area is one pixel smaller on each side, which keeps the border line of the plot
    // area out of the curve's extent.
    return TXSession::FindColor(Client, PlotArea.adjusted(1, 1, -1, -1), Navy);
}

QString ExtentText(const TColorExtent &Extent)
{
    if (Extent.Count == 0)
        return QStringLiteral("no navy pixels");
    return QStringLiteral("navy in rows %1..%2, columns %3..%4")
        .arg(Extent.Box.top())
        .arg(Extent.Box.bottom())
        .arg(Extent.Box.left())
        .arg(Extent.Box.right());
}

// Black-on-white text as the program's window font draws it, as a mask of dark pixels.
QImage TextMask(const QString &Text)
{
    // The static local runs the lambda on the first call alone, so the font file is registered
    // once however many masks are built.
    static const bool Registered = [] {
        QFontDatabase::addApplicationFont(
            QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf"));
        return true;
    }();
    Q_UNUSED(Registered);
    QFont Font(QStringLiteral("MS Sans Serif"));
    // If the family can't be found, the hint steers Qt to some other sans serif font; the mask
    // then has other glyph shapes and the mismatch counts rise.
    Font.setStyleHint(QFont::SansSerif);
    // A size in pixels doesn't depend on the screen's DPI, as one in points would.
    Font.setPixelSize(13);
    const QFontMetrics Metrics(Font);
    // The two extra pixels leave a white margin of one pixel around the text. The margin is
    // compared too, so dark pixels touching the text in the picture count as differences.
    QImage Image(Metrics.horizontalAdvance(Text) + 2, Metrics.height() + 2, QImage::Format_RGB32);
    Image.fill(Qt::white);
    QPainter Painter(&Image);
    Painter.setFont(Font);
    Painter.setPen(Qt::black);
    // drawText takes the baseline, not the top, so adding the ascent puts the top of the font's
    // line in row 1.
    Painter.drawText(1, 1 + Metrics.ascent(), Text);
    return Image;
}

bool Dark(QRgb Rgb)
{
    // Cutting at mid grey reduces smoothed glyph edges to dark or light, so slight differences in
    // shade don't count.
    return qGray(Rgb) < 128;
}

// The fewest pixels in which Text's mask differs from Image anywhere in Area (dark or not).
int BestMismatch(const QImage &Image, const QRect &Area, const QString &Text)
{
    const QImage Mask = TextMask(Text);
    // The full pixel count is the largest mismatch there can be. It is also what comes back when
    // the mask doesn't fit into Area and neither loop body runs.
    int Best = Mask.width() * Mask.height();
    // QRect::bottom() is the last row inside, hence the + 1: a mask exactly as high as Area is
    // still tried once.
    for (int Top = Area.top(); Top + Mask.height() <= Area.bottom() + 1; ++Top)
        for (int Left = Area.left(); Left + Mask.width() <= Area.right() + 1; ++Left) {
            int Mismatch = 0;
            // Mismatch can only grow, so a placement is dropped after the row in which it reaches
            // the best count so far; the minimum stays exact.
            for (int y = 0; y < Mask.height() && Mismatch < Best; ++y)
                for (int x = 0; x < Mask.width(); ++x)
                    Mismatch += Dark(Mask.pixel(x, y)) != Dark(Image.pixel(Left + x, Top + y));
            Best = std::min(Best, Mismatch);
        }
    return Best;
}

} // namespace

// Qt Test calls initTestCase once, then init and cleanup around each test slot. The session
// therefore lasts for the whole run, while the program and its sliders, zoom and aids start anew
// for each test.
class TstEndToEndAids : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // Turning every aid on and off again leaves no pixel changed.
    void noAidLooksLikeThePlainProgram();
    void harmonicsInSevenColours();
    void idealSquareDashedAtQuarterPi();
    void readoutShowsValueUnderPointer();
    void fitSpansPlotHeightAndResetRestores();
    void helpWindowOpensAndEscapeCloses();
    void rightClickOpensTheMenu();

private:
    void Launch(const QString &Program);
    QPoint OnScreen(QPoint Client) const { return FProgram.OnScreen(Client); }
    QPoint OnScreen(const QRect &Client) const { return FProgram.OnScreen(Client); }
    QImage GrabClientWhen(const std::function<bool(const QImage &)> &Condition, bool *Met) const
    {
        return FProgram.GrabClientWhen(Condition, Met);
    }
    QImage GrabSquare(bool *Met) const;
    // Moves slider Number (1..16; focus starts at ScrollBar1) to Position by keys.
    void SetSliderByKeys(int Number, int Position);
    void PointerAway() const
    {
        // A point 61 pixels right of and below the client area's corner, so that nothing which
        // depends on the pointer is drawn in the plot. Both runs of the plain comparison need the
        // same pointer position.
        TXSession::PointerTo(FProgram.ClientOnScreen().bottomRight() + QPoint(61, 61));
    }

    TProgramSession FProgram;
    quint64 FWindow = 0;
    // The test's own record of the focus, not read from the program. Only Launch and
    // SetSliderByKeys update it; clicks and Tab keys sent elsewhere do not.
    int FFocusedSlider = 1;
};

void TstEndToEndAids::initTestCase()
{
    const QString Error = FProgram.Start();
    QVERIFY2(Error.isEmpty(), qPrintable(Error));
}

void TstEndToEndAids::Launch(const QString &Program)
{
    // The plot area's white interior shows the chart has painted.
    const QString Error = FProgram.LaunchAndSettle(Program, [](const QImage &Image) {
        // Half is enough: axes and curve may cover part of the area, and the five pixels cut off
        // each side keep the border out.
        return TXSession::Share(Image, PlotArea.adjusted(5, 5, -5, -5), qRgb(255, 255, 255)) > 0.5;
    });
    QVERIFY2(Error.isEmpty(), qPrintable(Error));
    FWindow = FProgram.Window();
    TXSession::Activate(FWindow, DrawTimeoutMs);
    FFocusedSlider = 1;
}

void TstEndToEndAids::init()
{
    Launch(TProgramSession::ProgramUnderTest(QStringLiteral(FS_PROGRAM)));
}

void TstEndToEndAids::cleanup()
{
    FProgram.Kill();
    FWindow = 0;
}

QImage TstEndToEndAids::GrabSquare(bool *Met) const
{
    TXSession::Click(OnScreen(Square));
    return GrabClientWhen(
        [](const QImage &Image) {
            const TColorExtent Curve = FindCurve(Image);
            // The count is tested first because the box means nothing without navy pixels. Callers
            // must check Met, as a picture is returned in either case.
            return Curve.Count > 0
                && std::abs(Curve.Box.top() - PixelRow(SquarePeak)) <= RowTolerance;
        },
        Met);
}

void TstEndToEndAids::SetSliderByKeys(int Number, int Position)
{
    // Tab is sent forwards only, so within one launch the sliders must be set in ascending order.
    // From slider 5 to slider 8 it takes three Tabs.
    if (Number > FFocusedSlider)
        TXSession::Keys(QStringLiteral("Tab"), Number - FFocusedSlider);
    FFocusedSlider = Number;
    // Down moves towards +100; End and Home jump to the ends.
    if (Position >= 50) {
        // End and Home give a known starting point and keep the count at 50 keys or fewer: 70 is
        // End and 30 times Up, -70 is Home and 30 times Down. The two branches for smaller values
        // count from the current position and so need a slider that still stands at 0.
        TXSession::Keys(QStringLiteral("End"));
        TXSession::Keys(QStringLiteral("Up"), 100 - Position);
    } else if (Position <= -50) {
        TXSession::Keys(QStringLiteral("Home"));
        TXSession::Keys(QStringLiteral("Down"), 100 + Position);
    } else if (Position > 0) {
        TXSession::Keys(QStringLiteral("Down"), Position);
    } else if (Position < 0) {
        TXSession::Keys(QStringLiteral("Up"), -Position);
    }
}

void TstEndToEndAids::noAidLooksLikeThePlainProgram()
{
    // The same actions, once plain and once with every aid on and off again in between.
    // FS_E2E_PLAIN_PROGRAM names another build (one without the aids) for the plain run.
    QImage Shots[2];
    for (int Run = 0; Run < 2; ++Run) {
        const QString Program = TProgramSession::ProgramUnderTest(QStringLiteral(FS_PROGRAM));
        // Without the environment variable both runs use the same build, and the test then shows
        // that switching the aids on and off leaves no trace.
        Launch(Run == 0 ? qEnvironmentVariable("FS_E2E_PLAIN_PROGRAM", Program) : Program);
        bool Met = false;
        QImage Client = GrabSquare(&Met);
        E2E_VERIFY(
            Met, Client, QStringLiteral("\"Square\" drew %1").arg(ExtentText(FindCurve(Client))));
        // The click on "Square" moved the focus to that button, five stops past the last slider.
        TXSession::Keys(QStringLiteral("shift+Tab"), 5); // back to ScrollBar16
        if (Run == 1) {
            for (const char *Key : { "h", "i", "r", "f" })
                TXSession::Keys(QString::fromLatin1(Key));
            // With the pointer over the plot the readout has a value to show, so its removal is
            // tested as well.
            TXSession::PointerTo(OnScreen(PlotArea));
            TXSession::Keys(QStringLiteral("z"));
            // These three keys are toggles, so a second press switches each aid off; the fit from
            // "f" was already undone by "z".
            for (const char *Key : { "h", "i", "r" })
                TXSession::Keys(QString::fromLatin1(Key));
        }
        // Both runs end with the same visible change, which forces a redraw after the aids are
        // gone and gives the grab something to wait for.
        TXSession::Keys(QStringLiteral("Up"), 30);
        PointerAway();
        const auto Settled = [&](const QImage &Image) {
            // x7 imaginary at -30 lifts the curve's start: wait for the last key's drawing.
            return std::abs(FindCurve(Image).Box.top() - PixelRow(SquarePeak)) > RowTolerance;
        };
        // This grab serves as a wait. Settled can hold before the thirtieth key is drawn, so its
        // picture is replaced by the one taken after the pause.
        Shots[Run] = GrabClientWhen(Settled, &Met);
        // Two grabs in a row that agree, a moment later: every key has been drawn.
        QTest::qWait(300);
        Shots[Run] = GrabClientWhen(Settled, &Met);
        E2E_VERIFY(Met, Shots[Run], QStringLiteral("the slider keys changed nothing"));
    }
    // Equal pixels become black and differing ones white, so one search for anything but black
    // yields both the number of differences and the rectangle around them for the message.
    const TColorExtent Differ = TXSession::FindOtherThan(
        [&] {
            QImage Difference(Shots[0].size(), QImage::Format_RGB32);
            for (int y = 0; y < Difference.height(); ++y)
                for (int x = 0; x < Difference.width(); ++x)
                    Difference.setPixel(x, y,
                        Shots[0].pixel(x, y) == Shots[1].pixel(x, y) ? qRgb(0, 0, 0)
                                                                     : qRgb(255, 255, 255));
            return Difference;
        }(),
        Shots[0].rect(), qRgb(0, 0, 0));
    E2E_VERIFY(Shots[0].size() == Shots[1].size() && Differ.Count == 0, Shots[1],
        QStringLiteral("%1 pixels differ from the plain run, within %2,%3 %4 x %5")
            .arg(Differ.Count)
            .arg(Differ.Box.x())
            .arg(Differ.Box.y())
            .arg(Differ.Box.width())
            .arg(Differ.Box.height()));
}

void TstEndToEndAids::harmonicsInSevenColours()
{
    // x0 stays 0; x1..x7 get random parts large enough to stand apart from the zero line.
    QRandomGenerator Random(QRandomGenerator::global()->generate());
    // The generator is seeded again with its own first number, because that single value can be
    // printed on failure and used to restart the sequence.
    const quint32 Seed = Random.generate();
    Random.seed(Seed);
    QStringList Set;
    // Sliders 1 and 9 are the two parts of x0 and are left out; 2..8 are the real and 10..16 the
    // imaginary parts of x1..x7. The ascending order is what SetSliderByKeys needs.
    for (int Number : { 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16 }) {
        // Every real part set, a third of the imaginary parts left at 0.
        int Position = int(Random.bounded(50, 101)) * (Random.bounded(2) ? 1 : -1);
        if (Number > 8 && Random.bounded(3) == 0)
            Position = 0;
        // A slider left at 0 is not visited. The recorded focus stays behind, and the next call
        // sends the extra Tab: from 10 to 12 it is two.
        if (Position != 0)
            SetSliderByKeys(Number, Position);
        Set << QStringLiteral("%1:%2").arg(Number).arg(Position);
    }
    // Focus on the Reset button and the pointer off the window: all harmonics drawn alike.
    TXSession::Keys(QStringLiteral("Tab"), 17 - FFocusedSlider);
    PointerAway();
    TXSession::Keys(QStringLiteral("h"));
    bool Met = false;
    const QImage Client = GrabClientWhen(
        [](const QImage &Image) {
            // Each of the seven colours must be present in the same picture, together with the
            // navy sum curve tested after the loop.
            for (QRgb Rgb : HarmonicRgb)
                if (TXSession::FindColor(Image, PlotArea, Rgb).Count < 30)
                    return false;
            return FindCurve(Image).Count > 0;
        },
        &Met);
    QStringList Counts;
    for (std::size_t k = 0; k < HarmonicRgb.size(); ++k)
        Counts << QStringLiteral("x%1: %2").arg(k + 1).arg(
            TXSession::FindColor(Client, PlotArea, HarmonicRgb[k]).Count);
    E2E_VERIFY(Met, Client,
        QStringLiteral("sliders %1 (seed %2); pixels per colour %3, expected 30 or more each")
            .arg(Set.join(QLatin1Char(' ')))
            .arg(Seed)
            .arg(Counts.join(QLatin1String(", "))));
}

void TstEndToEndAids::idealSquareDashedAtQuarterPi()
{
    bool Met = false;
    QImage Client = GrabSquare(&Met);
    E2E_VERIFY(
        Met, Client, QStringLiteral("\"Square\" drew %1").arg(ExtentText(FindCurve(Client))));
    TXSession::Keys(QStringLiteral("i"));
    // Where the square wave is high, x = 8..56, on the row of pi/4 (one row either side).
    const int Row = int(std::lround(PixelRow(M_PI / 4)));
    // QRect takes both corners as inside, so the band is three rows high and absorbs the rounding
    // of the row.
    const QRect High(QPoint(int(PixelColumn(8)), Row - 1), QPoint(int(PixelColumn(56)), Row + 1));
    Client = GrabClientWhen(
        [&](const QImage &Image) { return TXSession::FindColor(Image, High, IdealGrey).Count > 0; },
        &Met);
    const TColorExtent Ideal = TXSession::FindColor(Client, High, IdealGrey);
    // Shifted by four rows, the three-row bands above and below don't overlap the middle one. Grey
    // found there would mean a filled area or a steep line instead of a level one.
    const TColorExtent Above = TXSession::FindColor(Client, High.translated(0, -4), IdealGrey);
    const TColorExtent Below = TXSession::FindColor(Client, High.translated(0, 4), IdealGrey);
    // Dashed: dark grey in some of the columns, gaps between.
    E2E_VERIFY(Met && Ideal.Count > High.width() / 4 && Ideal.Count < High.width() * 9 / 10
            && Above.Count == 0 && Below.Count == 0,
        Client,
        QStringLiteral("%1 dark grey pixels in rows %2..%3 over %4 columns (%5 above, %6 below); "
                       "expected a dashed line at y = pi/4")
            .arg(Ideal.Count)
            .arg(High.top())
            .arg(High.bottom())
            .arg(High.width())
            .arg(Above.Count)
            .arg(Below.Count));
    // And at -pi/4 where it is low.
    const int LowRow = int(std::lround(PixelRow(-M_PI / 4)));
    // Columns 72..184 stay clear of the wave's jumps near x = 65 and x = 193. The picture already
    // grabbed is used again, since it shows the ideal curve.
    const QRect Low(
        QPoint(int(PixelColumn(72)), LowRow - 1), QPoint(int(PixelColumn(184)), LowRow + 1));
    E2E_VERIFY(TXSession::FindColor(Client, Low, IdealGrey).Count > Low.width() / 4, Client,
        QStringLiteral("no dashed line at y = -pi/4"));
}

void TstEndToEndAids::readoutShowsValueUnderPointer()
{
    SetSliderByKeys(2, 100); // x1 real: a cosine, -1 at x = 129
    bool Met = false;
    QImage Client = GrabClientWhen(
        [](const QImage &Image) {
            // Rows grow downwards, so the bottom of the box is the curve's lowest value, here -1.
            return std::abs(FindCurve(Image).Box.bottom() - PixelRow(-1.0)) <= RowTolerance;
        },
        &Met);
    E2E_VERIFY(
        Met, Client, QStringLiteral("x1 real at +100 drew %1").arg(ExtentText(FindCurve(Client))));
    TXSession::Keys(QStringLiteral("r"));
    // The pointer stands at height 2.5, far from the curve, so a readout of the pointer's own
    // height would not match the expected -1.000.
    TXSession::PointerTo(OnScreen(QPoint(int(std::lround(PixelColumn(129))), int(PixelRow(2.5)))));
    // The box sits in the plot area's upper right corner.
    const QRect Box(QPoint(PlotRight - 200, PlotTop + 1), QPoint(PlotRight - 1, PlotTop + 80));
    QStringList Right, Wrong;
    // The x in the text may be off by two either way, as it comes from a whole pixel column. Right
    // and wrong texts use the same x values, so the y part decides between them.
    for (int X = 127; X <= 131; ++X) {
        Right << QStringLiteral("x = %1   y = -1.000").arg(X);
        for (const char *Y : { "1.000", "-0.999", "0.000", "-0.998" })
            Wrong << QStringLiteral("x = %1   y = %2").arg(X).arg(QLatin1String(Y));
    }
    const auto Best = [&](const QImage &Image, const QStringList &Texts) {
        // Larger than any pixel count BestMismatch can return here, so the first text replaces it.
        int Min = 1 << 30;
        for (const QString &Text : Texts)
            Min = std::min(Min, BestMismatch(Image, Box, Text));
        return Min;
    };
    // More than 50 black pixels show that text has been painted in the box; before that, matching
    // would compare an empty corner.
    Client = GrabClientWhen(
        [&](const QImage &Image) { return TXSession::FindColor(Image, Box, Black).Count > 50; },
        &Met);
    const int RightScore = Best(Client, Right);
    const int WrongScore = Best(Client, Wrong);
    // Beating the wrong values is not enough, since one text can lie nearer than another even in
    // an unrelated drawing. The limit of 10 pixels demands a real match.
    E2E_VERIFY(Met && RightScore < WrongScore && RightScore <= 10, Client,
        QStringLiteral("\"y = -1.000\" differs in %1 pixels at best, the nearest wrong value in "
                       "%2")
            .arg(RightScore)
            .arg(WrongScore));
    // The readout leaves the zoom alone: a drag still zooms.
    const QPoint From(300, int(PixelRow(1.5))), To(560, int(PixelRow(-1.5)));
    FProgram.Drag(From, To);
    Client = GrabClientWhen(
        [](const QImage &Image) {
            // Unzoomed, the cosine from -1 to 1 covers about PixelRow(-1) - PixelRow(1) rows, so a
            // curve more than twice as high must have been zoomed.
            return FindCurve(Image).Box.height() > 2 * (PixelRow(-1) - PixelRow(1));
        },
        &Met);
    E2E_VERIFY(Met, Client,
        QStringLiteral("no zoom with the readout on: %1").arg(ExtentText(FindCurve(Client))));
}

void TstEndToEndAids::fitSpansPlotHeightAndResetRestores()
{
    bool Met = false;
    QImage Client = GrabSquare(&Met);
    const TColorExtent Unzoomed = FindCurve(Client);
    E2E_VERIFY(Met, Client, QStringLiteral("\"Square\" drew %1").arg(ExtentText(Unzoomed)));
    TXSession::Keys(QStringLiteral("f"));
    // 5 % margin on either side of the span: the curve keeps 1/22 of the height free at each end.
    const double Margin = (PlotBottom - PlotTop) / 22.0;
    const auto Fitted = [&](const QImage &Image) {
        const TColorExtent Curve = FindCurve(Image);
        return Curve.Count > 0 && std::abs(Curve.Box.top() - (PlotTop + Margin)) <= 2
            && std::abs(Curve.Box.bottom() - (PlotBottom - Margin)) <= 2;
    };
    Client = GrabClientWhen(Fitted, &Met);
    E2E_VERIFY(Met, Client,
        QStringLiteral("after F: %1; expected rows %2..%3")
            .arg(ExtentText(FindCurve(Client)))
            .arg(PlotTop + Margin, 0, 'f', 1)
            .arg(PlotBottom - Margin, 0, 'f', 1));
    TXSession::Keys(QStringLiteral("z"));
    Client = GrabClientWhen(
        [&](const QImage &Image) { return FindCurve(Image).Box == Unzoomed.Box; }, &Met);
    E2E_VERIFY(Met, Client,
        QStringLiteral("after Z: %1; expected as before: %2")
            .arg(ExtentText(FindCurve(Client)), ExtentText(Unzoomed)));
    // Fit again, then a double-click restores as well.
    TXSession::Keys(QStringLiteral("f"));
    Client = GrabClientWhen(Fitted, &Met);
    E2E_VERIFY(Met, Client, QStringLiteral("second F: %1").arg(ExtentText(FindCurve(Client))));
    TXSession::DoubleClick(OnScreen(PlotArea));
    Client = GrabClientWhen(
        [&](const QImage &Image) { return FindCurve(Image).Box == Unzoomed.Box; }, &Met);
    E2E_VERIFY(
        Met, Client, QStringLiteral("after a double-click: %1").arg(ExtentText(FindCurve(Client))));
}

void TstEndToEndAids::helpWindowOpensAndEscapeCloses()
{
    TXSession::Keys(QStringLiteral("F1"));
    const quint64 Help
        = FProgram.Session().WaitForWindow(QStringLiteral("Keyboard and Mouse"), DrawTimeoutMs);
    QVERIFY2(Help != 0, "no window titled \"Keyboard and Mouse\" after F1");
    // Non-modal: the main window still takes keys once active again.
    QVERIFY(TXSession::Activate(Help, DrawTimeoutMs));
    TXSession::Keys(QStringLiteral("Escape"));
    const bool Closed = TXSession::WaitUntil(
        [&] {
            const auto Listed = TXSession::Run(QStringLiteral("wmctrl"), { QStringLiteral("-l") });
            // Listed.Ok is required because a failed wmctrl call also has no title in its output
            // and would pass for a closed window.
            return Listed.Ok && !Listed.Output.contains(QLatin1String("Keyboard and Mouse"));
        },
        DrawTimeoutMs);
    QVERIFY2(Closed, "the help window stays open after Escape");
    QVERIFY(TXSession::Activate(FWindow, DrawTimeoutMs));
    bool Met = false;
    const QImage Client = GrabSquare(&Met);
    E2E_VERIFY(Met, Client, QStringLiteral("the window takes no click after the help closed"));
}

void TstEndToEndAids::rightClickOpensTheMenu()
{
    bool Met = false;
    // "Square" gives the plot a known curve, so there is a harmonic to show later, and the picture
    // serves as the baseline for the menu's dark pixels.
    QImage Client = GrabSquare(&Met);
    E2E_VERIFY(
        Met, Client, QStringLiteral("\"Square\" drew %1").arg(ExtentText(FindCurve(Client))));
    const QPoint At = PlotArea.center() + QPoint(-120, -150);
    TXSession::PointerTo(OnScreen(At));
    // Button 3 is the right button in X.
    TXSession::Run(QStringLiteral("xdotool"), { QStringLiteral("click"), QStringLiteral("3") });
    // The menu's item texts appear right below the pointer, where the plot area had no text.
    const QRect Below(At + QPoint(4, 4), QSize(120, 60));
    const auto DarkPixels = [&](const QImage &Image) {
        int N = 0;
        for (int y = Below.top(); y <= Below.bottom(); ++y)
            for (int x = Below.left(); x <= Below.right(); ++x)
                N += qGray(Image.pixel(x, y)) < 100;
        return N;
    };
    const int Before = DarkPixels(Client);
    // Whatever was dark there already is in Before, so the 100 further pixels must come from
    // something drawn after the click.
    Client = GrabClientWhen(
        [&](const QImage &Image) { return DarkPixels(Image) > Before + 100; }, &Met);
    E2E_VERIFY(Met, Client, QStringLiteral("no menu below the pointer after a right-click"));
    // Its first item is "Show Harmonics".
    TXSession::Keys(QStringLiteral("Down"));
    TXSession::Keys(QStringLiteral("Return"));
    Client = GrabClientWhen(
        [](const QImage &Image) {
            // The colour of x1 stands for all harmonics here; the test of the seven colours checks
            // the others.
            return TXSession::FindColor(Image, PlotArea, HarmonicRgb[0]).Count > 30;
        },
        &Met);
    E2E_VERIFY(Met, Client, QStringLiteral("the menu's first item did not show the harmonics"));
}

E2E_MAIN(TstEndToEndAids)

#include "tst_e2e_aids.moc"
