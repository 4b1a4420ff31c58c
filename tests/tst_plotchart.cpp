#include "PlotChart.h"
#include "PlotLayer.h"

#include <QAccessible>
#include <QPaintEngine>
#include <QRubberBand>
#include <QtTest>

#include <cfloat>
#include <cmath>
#include <limits>

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Pixels of the window's chart: plot area x 50..421, y 16..379 for x 0..512, y -5..5.
int PixelX(double X)
{
    return int(std::lround(50 + X * 371.0 / 512.0));
}
int PixelY(double Y)
{
    return int(std::lround(16 + (5.0 - Y) * 363.0 / 10.0));
}
double DataX(int Px)
{
    return (Px - 50) * 512.0 / 371.0;
}
double DataY(int Py)
{
    return 5.0 - (Py - 16) * 10.0 / 363.0;
}

bool Near(double A, double B, double Tolerance = 1e-9)
{
    return std::abs(A - B) <= Tolerance;
}

QRgb Rgb(TColor Color)
{
    return ColorToQColor(Color).rgb();
}

const QRgb Navy = qRgb(0, 0, 128);

int CountInRect(const QImage &Image, const QRect &Rect, QRgb Color)
{
    int Count = 0;
    const QRect Clipped = Rect & Image.rect();
    for (int Y = Clipped.top(); Y <= Clipped.bottom(); ++Y)
        for (int X = Clipped.left(); X <= Clipped.right(); ++X)
            Count += Image.pixel(X, Y) == Color ? 1 : 0;
    return Count;
}

int CountOutside(const QImage &Image, const QRect &Area, QRgb Color)
{
    return CountInRect(Image, Image.rect(), Color) - CountInRect(Image, Area, Color);
}

// A layer that fills a band of data coordinates in one colour, live or in the cached background.
class TBandLayer : public TPlotLayer
{
public:
    TBandLayer(QRgb Color, double Lo, double Hi, bool Cached = false)
        : FColor(Color)
        , FLo(Lo)
        , FHi(Hi)
        , FCached(Cached)
    { }
    void PaintLayer(QPainter &Painter, const TScaleMap &X, const TScaleMap &Y,
        const QRect &) override
    {
        ++Paints;
        if (!FCached)
            Fill(Painter, X, Y);
    }
    bool CachesPart() const override { return FCached; }
    void PaintCached(QPainter &Painter, const TScaleMap &X, const TScaleMap &Y,
        const QRect &) override
    {
        Fill(Painter, X, Y);
    }
    bool ExtentY(double &Min, double &Max) const override
    {
        Min = FLo;
        Max = FHi;
        return true;
    }
    bool ReportsChanges() const override { return true; }

    QRgb FColor;
    int Paints = 0;

private:
    void Fill(QPainter &Painter, const TScaleMap &X, const TScaleMap &Y) const
    {
        Painter.fillRect(QRectF(QPointF(X.Transform(100), Y.Transform(FHi)),
                             QPointF(X.Transform(300), Y.Transform(FLo))),
            QColor(FColor));
    }

    double FLo;
    double FHi;
    bool FCached;
};

// A vector device that keeps count of what it is asked to draw.
class TRecordingEngine : public QPaintEngine
{
public:
    TRecordingEngine()
        : QPaintEngine(QPaintEngine::AllFeatures)
    { }
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override { }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { }
    void drawPath(const QPainterPath &) override { }
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override { }
    void drawRects(const QRectF *, int) override { }
    void drawTextItem(const QPointF &, const QTextItem &) override { }
    void drawPoints(const QPointF *, int Count) override { Points += Count; }
    void drawLines(const QLineF *Lines, int Count) override
    {
        for (int I = 0; I < Count; ++I)
            if (painter()->pen().style() == Qt::CustomDashLine)
                DashedLines << Lines[I];
    }
    Type type() const override { return QPaintEngine::User; }

    int Points = 0;
    QList<QLineF> DashedLines;
};

class TRecordingDevice : public QPaintDevice
{
public:
    QPaintEngine *paintEngine() const override { return &Engine; }
    mutable TRecordingEngine Engine;

protected:
    int metric(PaintDeviceMetric Metric) const override
    {
        switch (Metric) {
        case PdmWidth:
            return 441;
        case PdmHeight:
            return 421;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        default:
            return QPaintDevice::metric(Metric);
        }
    }
};

// Counts the paint events a widget receives and the rectangle of the last one.
class TPaintCounter : public QObject
{
public:
    int Count = 0;
    QRect LastRect;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        if (Event->type() == QEvent::Paint) {
            ++Count;
            LastRect = static_cast<QPaintEvent *>(Event)->rect();
        }
        return QObject::eventFilter(Watched, Event);
    }
};

} // namespace

class TstPlotChart : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    // pure helpers
    void gridPositions_data();
    void gridPositions();
    void fitGridStep_data();
    void fitGridStep();
    void clipSegment_data();
    void clipSegment();
    void scaleMapDegenerate();
    void zoomRanges_data();
    void zoomRanges();

    // the look
    void surfaceShadowAndFrame_data();
    void surfaceShadowAndFrame();
    void dottedGrid();
    // A PDF or SVG made of one square per grid dot is a hundred times larger than it needs be.
    void dottedGridOnVectorDevicesIsDashedLines();
    void ticksAndLabels();
    void labelsAtEveryZoomDepth_data();
    void labelsAtEveryZoomDepth();
    void nestedSmallDrags();
    void rangesSetTooNarrowForLabels();

    // the drawing
    void flatCurveOnItsRow();
    void segmentCutAtFrame();
    void extremeValues_data();
    void extremeValues();
    void unusualRanges_data();
    void unusualRanges();
    void nothingShownBeforeShowDrawing();
    void itemsSurviveRepaintAndResize();
    void showRepaintsPlotAreaOnly();
    void itemsKeepTheirColourAndWidth();
    void settingsRedraw_data();
    void settingsRedraw();

    // layers
    // A layer under the curve must not cover it, one over it must; equal z in the order added.
    void layersPaintInZOrder();
    // A cached part that changed must show at once, without the rest of the picture changing.
    void cachedLayerPartComposedAgain();
    void shownExtentJoinsTheLayers();

    // zoom
    void zoomByDrag();
    void dragThatDoesNotZoom_data();
    void dragThatDoesNotZoom();
    void doubleClickRestores();
    void zoomCursor();

    // assistive technology
    void accessibleNameAndDescription();
    // A screen reader that hears "filler" does not know there is a chart to explore.
    void accessibleRoleIsChart();
    void descriptionThrottledWhileDrawing();

private:
    void DrawFlatCurve(double Y);
    // Every label is whole inside the chart; the labels differ and are in order.
    void CheckLabels(int MinLabels);
    // A fresh rendering of the whole chart.
    QImage Shot() const { return Chart->grab().toImage(); }
    // What is on the screen: the window's backing store, after pending repaints.
    QImage Screen() const
    {
        QCoreApplication::processEvents();
        return Chart->screen()->grabWindow(Chart->winId()).toImage();
    }

    TPlotChart *Chart = nullptr;
};

void TstPlotChart::init()
{
    // Set up as the window sets up its chart.
    Chart = new TPlotChart;
    Chart->resize(441, 421);
    Chart->SetRangeLoX(0);
    Chart->SetRangeHiX(512);
    Chart->SetRangeLoY(-5);
    Chart->SetRangeHiY(5);
    Chart->SetGridStyle(TPlotChart::gsDotLines);
    Chart->SetGridDx(100);
    Chart->SetGridDy(1);
    Chart->SetGridColor(clSilver);
    Chart->SetDecPlaceX(0);
    Chart->SetShortTicksX(true);
    Chart->SetShortTicksY(true);
    Chart->SetShadowStyle(TPlotChart::ssFlying);
    Chart->SetShadowWidth(10);
    Chart->SetShadowColor(clGray);
    Chart->SetShadowBakColor(clBtnFace);
    Chart->SetMouseAction(TPlotChart::maZoomDrag);
    Chart->show();
    QVERIFY(QTest::qWaitForWindowExposed(Chart));
}

void TstPlotChart::cleanup()
{
    delete Chart;
    Chart = nullptr;
}

// The cycle's drawing: a start point and 512 segments.
void TstPlotChart::DrawFlatCurve(double Y)
{
    Chart->ClearDrawing();
    Chart->SetDataColor(clNavy);
    Chart->MoveTo(1, Y);
    for (int I = 1; I <= 512; ++I)
        Chart->DrawTo(I, Y);
    Chart->ShowDrawing();
}

// --- pure helpers ---------------------------------------------------------------------------

void TstPlotChart::gridPositions_data()
{
    QTest::addColumn<double>("Lo");
    QTest::addColumn<double>("Hi");
    QTest::addColumn<double>("Step");
    QTest::addColumn<QList<double>>("Expected");

    QTest::newRow("window x axis")
        << 0.0 << 512.0 << 100.0 << QList<double> { 0, 100, 200, 300, 400, 500 };
    QTest::newRow("window y axis")
        << -5.0 << 5.0 << 1.0 << QList<double> { -5, -4, -3, -2, -1, 0, 1, 2, 3, 4, 5 };
    QTest::newRow("bounds between multiples") << 0.5 << 3.5 << 1.0 << QList<double> { 1, 2, 3 };
    QTest::newRow("reversed range") << 2.0 << -1.0 << 1.0 << QList<double> { -1, 0, 1, 2 };
    // 0.3 / 0.1 is 2.9999999999999996 in doubles; the bound must still count.
    QTest::newRow("bound a multiple up to rounding")
        << 0.1 << 0.3 << 0.1 << QList<double> { 0.1, 0.2, 0.1 * 3 };
    // ceil(-0.5) is -0.0; a label "-0" would follow.
    QTest::newRow("no negative zero") << -0.5 << 0.5 << 1.0 << QList<double> { 0.0 };
    QTest::newRow("no multiple inside") << 0.2 << 0.8 << 1.0 << QList<double> {};
    QTest::newRow("zero step") << 0.0 << 1.0 << 0.0 << QList<double> {};
    QTest::newRow("negative step") << 0.0 << 1.0 << -1.0 << QList<double> {};
    QTest::newRow("NaN step") << 0.0 << 1.0 << NaN << QList<double> {};
    QTest::newRow("infinite bound") << 0.0 << Inf << 1.0 << QList<double> {};
    QTest::newRow("too many lines") << 0.0 << 1.0 << 1e-9 << QList<double> {};
    // Near 1e17 a double cannot count in steps of 1: must not hang.
    QTest::newRow("huge bounds, tiny step")
        << 1e17 << 1e17 + 64 << 1.0
        << QList<double> { 1e17, 1e17 + 16, 1e17 + 32, 1e17 + 48, 1e17 + 64 };
}

void TstPlotChart::gridPositions()
{
    QFETCH(double, Lo);
    QFETCH(double, Hi);
    QFETCH(double, Step);
    QFETCH(QList<double>, Expected);

    const std::vector<double> Positions = GridPositions(Lo, Hi, Step);
    QCOMPARE(int(Positions.size()), int(Expected.size()));
    for (int I = 0; I < Expected.size(); ++I) {
        QVERIFY2(Positions[I] == Expected[I],
            qPrintable(QString("position %1: %2, expected %3")
                           .arg(I)
                           .arg(Positions[I], 0, 'g', 17)
                           .arg(Expected[I], 0, 'g', 17)));
        QVERIFY(!std::signbit(Positions[I]) || Positions[I] != 0.0);
    }
}

void TstPlotChart::fitGridStep_data()
{
    QTest::addColumn<double>("Lo");
    QTest::addColumn<double>("Hi");
    QTest::addColumn<double>("Step");
    QTest::addColumn<double>("Expected");

    QTest::newRow("window x axis keeps its step") << 0.0 << 512.0 << 100.0 << 100.0;
    QTest::newRow("window y axis keeps its step") << -5.0 << 5.0 << 1.0 << 1.0;
    QTest::newRow("two lines are enough") << 100.0 << 200.0 << 100.0 << 100.0;
    QTest::newRow("one line inside: halve") << 0.0 << 0.5 << 1.0 << 0.5;
    QTest::newRow("deep x zoom") << 101.0 << 150.0 << 100.0 << 20.0;
    QTest::newRow("deep y zoom") << 0.31 << 0.69 << 1.0 << 0.2;
    QTest::newRow("reversed range") << 0.69 << 0.31 << 1.0 << 0.2;
    QTest::newRow("very deep zoom") << 1.00001 << 1.00004 << 1.0 << 2e-5;
    QTest::newRow("zero step stays") << 0.0 << 1.0 << 0.0 << 0.0;
    QTest::newRow("zero-width range") << 3.0 << 3.0 << 1.0 << 1.0;
}

// After a deep zoom the axes still carry grid lines and labels.
void TstPlotChart::fitGridStep()
{
    QFETCH(double, Lo);
    QFETCH(double, Hi);
    QFETCH(double, Step);
    QFETCH(double, Expected);

    const double Fitted = FitGridStep(Lo, Hi, Step);
    QVERIFY2(Near(Fitted, Expected, 1e-12 * std::max(1.0, Expected)),
        qPrintable(QString("%1").arg(Fitted, 0, 'g', 17)));
    if (Expected > 0 && Lo != Hi)
        QVERIFY(GridPositions(Lo, Hi, Fitted).size() >= 2);
}

void TstPlotChart::clipSegment_data()
{
    // Box 0..512 x -5..5.
    QTest::addColumn<QLineF>("In");
    QTest::addColumn<bool>("Visible");
    QTest::addColumn<QLineF>("Out");

    QTest::newRow("inside") << QLineF(1, 1, 2, 2) << true << QLineF(1, 1, 2, 2);
    QTest::newRow("on the edge") << QLineF(0, 5, 512, 5) << true << QLineF(0, 5, 512, 5);
    QTest::newRow("leaves at the top")
        << QLineF(100, 0, 200, 8) << true << QLineF(100, 0, 162.5, 5);
    QTest::newRow("enters from the bottom") << QLineF(0, -10, 0, 0) << true << QLineF(0, -5, 0, 0);
    QTest::newRow("crosses both x edges")
        << QLineF(-512, 1, 1024, 1) << true << QLineF(0, 1, 512, 1);
    QTest::newRow("crosses the corner region")
        << QLineF(-10, 4, 10, 6) << true << QLineF(0, 5, 0, 5);
    QTest::newRow("entirely above") << QLineF(0, 6, 512, 7) << false << QLineF();
    QTest::newRow("misses a corner") << QLineF(-2, 4, 2, 8) << false << QLineF();
    QTest::newRow("vertical outside") << QLineF(600, -1, 600, 1) << false << QLineF();
    QTest::newRow("a point outside") << QLineF(600, 0, 600, 0) << false << QLineF();
    // Differences of these overflow a double if formed directly.
    QTest::newRow("1e300 up") << QLineF(256, 0, 256, 1e300) << true << QLineF(256, 0, 256, 5);
    QTest::newRow("max double down and across")
        << QLineF(-DBL_MAX, 0, DBL_MAX, 0) << true << QLineF(0, 0, 512, 0);
    QTest::newRow("max double both axes")
        << QLineF(-DBL_MAX, -DBL_MAX, DBL_MAX, DBL_MAX) << true << QLineF(0, 0, 5, 5);
    QTest::newRow("max double, misses") << QLineF(-DBL_MAX, 6, DBL_MAX, 7) << false << QLineF();
    // A single parameter along this segment rounds to 1 and loses the visible part.
    QTest::newRow("from 1e300 down to inside")
        << QLineF(200, 1e300, 300, 1) << true << QLineF(300, 5, 300, 1);
    QTest::newRow("huge x, nearly flat")
        << QLineF(100, 1, 1e300, 2) << true << QLineF(100, 1, 512, 1);
    QTest::newRow("NaN") << QLineF(0, 0, NaN, 1) << false << QLineF();
    QTest::newRow("infinity") << QLineF(0, 0, 1, Inf) << false << QLineF();
}

void TstPlotChart::clipSegment()
{
    QFETCH(QLineF, In);
    QFETCH(bool, Visible);
    QFETCH(QLineF, Out);

    double X1 = In.x1(), Y1 = In.y1(), X2 = In.x2(), Y2 = In.y2();
    QCOMPARE(ClipSegment(0, 512, -5, 5, X1, Y1, X2, Y2), Visible);
    if (!Visible)
        return;
    const QString Got = QString("(%1, %2)-(%3, %4)").arg(X1).arg(Y1).arg(X2).arg(Y2);
    QVERIFY2(Near(X1, Out.x1()) && Near(Y1, Out.y1()) && Near(X2, Out.x2()) && Near(Y2, Out.y2()),
        qPrintable(Got));
}

// A zero-width range must not divide by zero (everything maps to one end); a range as wide as
// doubles go must not overflow.
void TstPlotChart::scaleMapDegenerate()
{
    TScaleMap Map;
    Map.SetPaintInterval(50, 421);
    Map.SetScaleInterval(3, 3);
    QCOMPARE(Map.Transform(3), 50.0);
    QCOMPARE(Map.Transform(1e300), 50.0);
    QCOMPARE(Map.InvTransform(200), 3.0);

    Map.SetScaleInterval(0, 512);
    QCOMPARE(Map.Transform(512), 421.0);
    QVERIFY(Near(Map.InvTransform(Map.Transform(123.25)), 123.25));

    // Ends whose difference overflows.
    Map.SetScaleInterval(-DBL_MAX, DBL_MAX);
    QCOMPARE(Map.Transform(DBL_MAX), 421.0);
    QCOMPARE(Map.Transform(0), 235.5);
    QCOMPARE(Map.InvTransform(421), DBL_MAX);
    QCOMPARE(Map.InvTransform(50), -DBL_MAX);
}

void TstPlotChart::zoomRanges_data()
{
    QTest::addColumn<QRect>("Pixels");
    QTest::addColumn<bool>("Zooms");
    QTest::addColumn<QRectF>("Expected"); // x: LoX..HiX, y: LoY..HiY

    QTest::newRow("whole plot area") << QRect(QPoint(50, 16), QPoint(421, 379)) << true
                                     << QRectF(QPointF(0, -5), QPointF(512, 5));
    QTest::newRow("upper right quarter")
        << QRect(QPoint(123, 52), QPoint(268, 198)) << true
        << QRectF(QPointF(DataX(123), DataY(198)), QPointF(DataX(268), DataY(52)));
    QTest::newRow("single pixel") << QRect(100, 100, 1, 1) << false << QRectF();
    QTest::newRow("empty") << QRect() << false << QRectF();
}

void TstPlotChart::zoomRanges()
{
    QFETCH(QRect, Pixels);
    QFETCH(bool, Zooms);
    QFETCH(QRectF, Expected);

    TScaleMap MapX, MapY;
    MapX.SetPaintInterval(50, 421);
    MapX.SetScaleInterval(0, 512);
    MapY.SetPaintInterval(379, 16);
    MapY.SetScaleInterval(-5, 5);
    TPlotRanges Ranges { -1, -1, -1, -1 };
    QCOMPARE(ZoomRanges(Pixels, MapX, MapY, Ranges), Zooms);
    if (!Zooms) {
        QCOMPARE(Ranges.LoX, -1.0); // left alone
        return;
    }
    QVERIFY(Near(Ranges.LoX, Expected.left()));
    QVERIFY(Near(Ranges.HiX, Expected.right()));
    QVERIFY(Near(Ranges.LoY, Expected.top()));
    QVERIFY(Near(Ranges.HiY, Expected.bottom()));
}

// --- the look -------------------------------------------------------------------------------

void TstPlotChart::surfaceShadowAndFrame_data()
{
    QTest::addColumn<QPoint>("Pixel");
    QTest::addColumn<TColor>("Color");

    QTest::newRow("frame left") << QPoint(50, 150) << clBlack;
    QTest::newRow("frame right") << QPoint(421, 150) << clBlack;
    QTest::newRow("frame top") << QPoint(150, 16) << clBlack;
    QTest::newRow("frame bottom") << QPoint(150, 379) << clBlack;
    QTest::newRow("frame top-left corner") << QPoint(50, 16) << clBlack;
    QTest::newRow("frame bottom-right corner") << QPoint(421, 379) << clBlack;
    QTest::newRow("plot area inside left") << QPoint(51, 150) << clWhite;
    QTest::newRow("plot area inside bottom right") << QPoint(420, 378) << clWhite;
    QTest::newRow("surface left of frame") << QPoint(49, 150) << clSilver;
    QTest::newRow("surface right of frame") << QPoint(422, 150) << clSilver;
    QTest::newRow("surface above frame") << QPoint(150, 15) << clSilver;
    QTest::newRow("surface top-left") << QPoint(0, 0) << clSilver;
    QTest::newRow("surface last column") << QPoint(430, 5) << clSilver;
    QTest::newRow("surface last row") << QPoint(5, 410) << clSilver;
    QTest::newRow("shadow right, top end") << QPoint(431, 10) << clGray;
    QTest::newRow("shadow right") << QPoint(440, 200) << clGray;
    QTest::newRow("shadow bottom, left end") << QPoint(10, 411) << clGray;
    QTest::newRow("shadow bottom") << QPoint(200, 420) << clGray;
    QTest::newRow("shadow bottom-right corner") << QPoint(440, 420) << clGray;
    QTest::newRow("free corner top-right") << QPoint(431, 0) << clBtnFace;
    QTest::newRow("free corner top-right, last row") << QPoint(440, 9) << clBtnFace;
    QTest::newRow("free corner bottom-left") << QPoint(0, 411) << clBtnFace;
    QTest::newRow("free corner bottom-left, last column") << QPoint(9, 420) << clBtnFace;
}

void TstPlotChart::surfaceShadowAndFrame()
{
    QFETCH(QPoint, Pixel);
    QFETCH(TColor, Color);

    QCOMPARE(Chart->PlotArea(), QRect(QPoint(50, 16), QPoint(421, 379)));
    const QImage Image = Shot();
    QCOMPARE(QColor(Image.pixel(Pixel)), ColorToQColor(Color));
}

// Grid lines are dotted (every other pixel) and never break up the frame.
void TstPlotChart::dottedGrid()
{
    const QImage Image = Shot();
    const QRgb Grid = Rgb(clSilver);
    const QRgb White = Rgb(clWhite);

    const int Column = PixelX(100);
    QCOMPARE(Column, 122);
    for (int Y = 17; Y <= 378; ++Y) {
        const QRgb Expected = (Column + Y) % 2 == 0 ? Grid : White;
        QVERIFY2(Image.pixel(Column, Y) == Expected, qPrintable(QString("row %1").arg(Y)));
    }
    const int Row = PixelY(1);
    QCOMPARE(Row, 161);
    int Dots = 0;
    for (int X = 51; X <= 420; ++X) {
        const QRgb Pixel = Image.pixel(X, Row);
        QVERIFY(Pixel == Grid || Pixel == White);
        Dots += Pixel == Grid ? 1 : 0;
        if (X > 51)
            QVERIFY2(Pixel != Image.pixel(X - 1, Row), qPrintable(QString("column %1").arg(X)));
    }
    QCOMPARE(Dots, 185);
    // Next to a grid line: plain background, but for the dots of the horizontal lines.
    for (int Y = 17; Y <= 378; ++Y) {
        const bool OnRow = Y == PixelY(std::round(DataY(Y)));
        if (!OnRow)
            QVERIFY2(Image.pixel(123, Y) == White, qPrintable(QString("row %1").arg(Y)));
    }
    // Lines at x = 0 and y = -5 / 5 fall on the frame, which stays solid.
    QCOMPARE(CountInRect(Image, QRect(QPoint(50, 16), QPoint(50, 379)), Rgb(clBlack)), 364);
    QCOMPARE(CountInRect(Image, QRect(QPoint(50, 16), QPoint(421, 16)), Rgb(clBlack)), 372);
}

// Major ticks at the grid lines, short ticks between them, and a label at each major tick with
// the axis's number of decimals.
void TstPlotChart::ticksAndLabels()
{
    const QImage Image = Shot();
    const QRgb Black = Rgb(clBlack);
    const QRgb Surface = Rgb(clSilver);

    // x: major tick 5 px, short tick 3 px below the frame; short ticks every 20.
    QCOMPARE(
        CountInRect(Image, QRect(QPoint(PixelX(100), 380), QPoint(PixelX(100), 384)), Black), 5);
    QCOMPARE(Image.pixel(PixelX(100), 385), Surface);
    QCOMPARE(CountInRect(Image, QRect(QPoint(PixelX(20), 380), QPoint(PixelX(20), 382)), Black), 3);
    QCOMPARE(Image.pixel(PixelX(20), 383), Surface);
    QCOMPARE(Image.pixel(PixelX(10), 380), Surface);
    // y: major tick left of the frame at y = 1, short tick at y = 1.2.
    QCOMPARE(CountInRect(Image, QRect(QPoint(45, PixelY(1)), QPoint(49, PixelY(1))), Black), 5);
    QCOMPARE(CountInRect(Image, QRect(QPoint(47, PixelY(1.2)), QPoint(49, PixelY(1.2))), Black), 3);
    QCOMPARE(Image.pixel(46, PixelY(1.2)), Surface);

    // Labels: ink under every x tick ("0" ... "500"), none beyond; the x labels have no decimals,
    // so "100" is as narrow as its three digits.
    const QFontMetrics Metrics(Chart->font());
    const QRect Band(QPoint(0, 387), QPoint(430, 387 + Metrics.height()));
    const auto InkColumns = [&](int From, int To) {
        int Left = -1, Right = -1;
        for (int X = From; X <= std::min(To, 430); ++X) // 431 on is the shadow
            for (int Y = Band.top(); Y <= Band.bottom(); ++Y)
                if (Image.pixel(X, Y) != Surface) {
                    Left = Left < 0 ? X : Left;
                    Right = X;
                }
        return std::make_pair(Left, Right);
    };
    for (double X : { 0.0, 100.0, 200.0, 300.0, 400.0, 500.0 }) {
        const auto [Left, Right] = InkColumns(PixelX(X) - 25, PixelX(X) + 25);
        QVERIFY2(Left >= 0, qPrintable(QString("no label at %1").arg(X)));
        QVERIFY2(std::abs((Left + Right) / 2 - PixelX(X)) <= 2, // centred
            qPrintable(QString("label at %1 spans %2..%3").arg(X).arg(Left).arg(Right)));
        if (X == 100.0)
            QVERIFY(Right - Left + 1 < Metrics.horizontalAdvance("100.0"));
    }
    // y labels "-5.0" ... "5.0": ink left of each major tick, none halfway between two of them.
    for (int K = -5; K <= 5; ++K) {
        const int Row = PixelY(K);
        const int Ink = CountInRect(Image, QRect(QPoint(0, Row - 3), QPoint(42, Row + 3)), Surface);
        QVERIFY2(Ink < 43 * 7, qPrintable(QString("no label at y = %1").arg(K)));
    }
    const int Between
        = CountInRect(Image, QRect(QPoint(0, PixelY(0.5)), QPoint(42, PixelY(0.5))), Surface);
    QCOMPARE(Between, 43);
}

// --- the drawing ----------------------------------------------------------------------------

void TstPlotChart::flatCurveOnItsRow()
{
    DrawFlatCurve(1.0);
    QCOMPARE(Chart->ItemCount(), 513);
    const QImage Image = Shot();
    const int Row = PixelY(1.0);
    QCOMPARE(CountInRect(Image, QRect(QPoint(PixelX(1), Row), QPoint(421, Row)), Navy),
        421 - PixelX(1) + 1);
    QCOMPARE(CountInRect(Image, Image.rect(), Navy), 421 - PixelX(1) + 1);
}

// A segment to y = 8 is cut at the top edge, not dropped and not drawn beyond it.
void TstPlotChart::segmentCutAtFrame()
{
    Chart->SetDataColor(clNavy);
    Chart->MoveTo(100, 0);
    Chart->DrawTo(200, 8);
    Chart->DrawTo(300, 0);
    Chart->ShowDrawing();
    const QImage Image = Shot();
    QCOMPARE(CountOutside(Image, Chart->PlotArea(), Navy), 0);
    // y = 5 is reached at x = 162.5 and left again at x = 237.5.
    QVERIFY(CountInRect(
                Image, QRect(QPoint(PixelX(162.5) - 1, 16), QPoint(PixelX(162.5) + 1, 17)), Navy)
        > 0);
    QVERIFY(CountInRect(
                Image, QRect(QPoint(PixelX(237.5) - 1, 16), QPoint(PixelX(237.5) + 1, 17)), Navy)
        > 0);
    QCOMPARE(CountInRect(Image, QRect(QPoint(PixelX(170), 16), QPoint(PixelX(230), 16)), Navy), 0);
}

void TstPlotChart::extremeValues_data()
{
    // Drawn: move to (100, 1), draw to (200, Peak), (300, 1), (400, 1).
    QTest::addColumn<double>("Peak");
    QTest::addColumn<int>("EdgeRow"); // where the cut segments meet the frame; -1: pen lifted

    QTest::newRow("1e300") << 1e300 << 16;
    QTest::newRow("-1e300") << -1e300 << 379;
    QTest::newRow("max double") << DBL_MAX << 16;
    QTest::newRow("lowest double") << -DBL_MAX << 379;
    QTest::newRow("NaN") << NaN << -1;
    QTest::newRow("infinity") << Inf << -1;
    QTest::newRow("minus infinity") << -Inf << -1;
}

// No value crashes or draws outside the plot area. Huge values are cut at the frame; a
// non-finite one lifts the pen and drawing resumes at the next finite point.
void TstPlotChart::extremeValues()
{
    QFETCH(double, Peak);
    QFETCH(int, EdgeRow);

    Chart->SetDataColor(clNavy);
    Chart->MoveTo(100, 1);
    Chart->DrawTo(200, Peak);
    Chart->DrawTo(300, 1);
    Chart->DrawTo(400, 1);
    Chart->ShowDrawing();
    const QImage Image = Shot();

    QCOMPARE(CountOutside(Image, Chart->PlotArea(), Navy), 0);
    // The last segment is always there.
    QCOMPARE(CountInRect(Image, QRect(QPoint(PixelX(300), 161), QPoint(PixelX(400), 161)), Navy),
        PixelX(400) - PixelX(300) + 1);
    if (EdgeRow < 0) {
        QCOMPARE(CountInRect(
                     Image, QRect(QPoint(PixelX(100) - 2, 16), QPoint(PixelX(300) - 1, 379)), Navy),
            0);
    } else {
        QVERIFY(CountInRect(Image,
                    QRect(QPoint(PixelX(100) - 1, EdgeRow), QPoint(PixelX(100) + 1, EdgeRow)), Navy)
            > 0);
        QVERIFY(CountInRect(Image,
                    QRect(QPoint(PixelX(300) - 1, EdgeRow), QPoint(PixelX(300) + 1, EdgeRow)), Navy)
            > 0);
    }
}

void TstPlotChart::unusualRanges_data()
{
    QTest::addColumn<double>("LoY");
    QTest::addColumn<double>("HiY");
    QTest::addColumn<double>("CurveY");
    QTest::addColumn<int>("Row"); // -1: nothing drawn

    QTest::newRow("inverted") << 5.0 << -5.0 << 1.0 << PixelY(-1);
    QTest::newRow("zero width") << 3.0 << 3.0 << 3.0 << 379;
    QTest::newRow("zero width, curve off it") << 3.0 << 3.0 << 1.0 << -1;
    // Hi - Lo overflows a double; a quarter of the way down from the top.
    QTest::newRow("wider than doubles") << -DBL_MAX << DBL_MAX << DBL_MAX / 2 << 107;
}

// Ranges the chart can be given without crashing or drawing outside the plot area.
void TstPlotChart::unusualRanges()
{
    QFETCH(double, LoY);
    QFETCH(double, HiY);
    QFETCH(double, CurveY);
    QFETCH(int, Row);

    Chart->SetRangeLoY(LoY);
    Chart->SetRangeHiY(HiY);
    DrawFlatCurve(CurveY);
    const QImage Image = Shot();
    QCOMPARE(CountOutside(Image, Chart->PlotArea(), Navy), 0);
    if (Row < 0)
        QCOMPARE(CountInRect(Image, Image.rect(), Navy), 0);
    else
        QCOMPARE(CountInRect(Image, QRect(QPoint(PixelX(1), Row), QPoint(421, Row)), Navy),
            421 - PixelX(1) + 1);
}

// Between a clear and the next show the screen keeps what was shown last.
void TstPlotChart::nothingShownBeforeShowDrawing()
{
    Chart->SetDataColor(clNavy);
    Chart->MoveTo(0, 1);
    Chart->DrawTo(512, 1);
    QCOMPARE(CountInRect(Shot(), Chart->PlotArea(), Navy), 0);
    Chart->ShowDrawing();
    QVERIFY(CountInRect(Shot(), Chart->PlotArea(), Navy) > 0);

    Chart->ClearDrawing();
    QCOMPARE(Chart->ItemCount(), 0);
    Chart->MoveTo(0, -1);
    Chart->DrawTo(512, -1);
    const QImage Before = Shot();
    QCOMPARE(CountInRect(Before, QRect(QPoint(51, 161), QPoint(420, 161)), Navy), 370);
    QCOMPARE(CountInRect(Before, QRect(QPoint(51, PixelY(-1)), QPoint(420, PixelY(-1))), Navy), 0);
    Chart->ShowDrawing();
    const QImage After = Shot();
    QCOMPARE(CountInRect(After, QRect(QPoint(51, 161), QPoint(420, 161)), Navy), 0);
    QCOMPARE(CountInRect(After, QRect(QPoint(51, PixelY(-1)), QPoint(420, PixelY(-1))), Navy), 370);
}

// The chart redraws its items by itself: after an uncovering repaint and after a resize.
void TstPlotChart::itemsSurviveRepaintAndResize()
{
    DrawFlatCurve(1.0);
    const QImage Shown = Shot();
    Chart->hide();
    Chart->show();
    QVERIFY(QTest::qWaitForWindowExposed(Chart));
    Chart->repaint();
    QCOMPARE(Shot(), Shown);

    Chart->resize(441 + 100, 421 + 100);
    QCOMPARE(Chart->PlotArea(), QRect(QPoint(50, 16), QPoint(521, 479)));
    const QImage Larger = Shot();
    const int Row = int(std::lround(16 + 4.0 * 463.0 / 10.0));
    QVERIFY(CountInRect(Larger, QRect(QPoint(60, Row), QPoint(520, Row)), Navy) > 450);
    QCOMPARE(CountOutside(Larger, Chart->PlotArea(), Navy), 0);
}

// A show repaints within the plot area, over the old curve and the new one.
void TstPlotChart::showRepaintsPlotAreaOnly()
{
    TPaintCounter Counter;
    Chart->installEventFilter(&Counter);
    DrawFlatCurve(1.0);
    QTRY_VERIFY(Counter.Count > 0);
    QVERIFY(Chart->PlotArea().contains(Counter.LastRect));
    QVERIFY(Counter.LastRect.contains(QRect(QPoint(PixelX(1), PixelY(1)), QPoint(421, PixelY(1)))));

    Counter.Count = 0;
    DrawFlatCurve(-1.0);
    QTRY_VERIFY(Counter.Count > 0);
    QVERIFY(Chart->PlotArea().contains(Counter.LastRect));
    QVERIFY(
        Counter.LastRect.contains(QRect(QPoint(PixelX(1), PixelY(1)), QPoint(421, PixelY(-1)))));
    // The old curve is gone from the screen, the new one is there.
    const QImage OnScreen = Screen();
    QCOMPARE(OnScreen.size(), Chart->size());
    QCOMPARE(CountInRect(OnScreen, QRect(QPoint(51, PixelY(1)), QPoint(420, PixelY(1))), Navy), 0);
    QCOMPARE(
        CountInRect(OnScreen, QRect(QPoint(51, PixelY(-1)), QPoint(420, PixelY(-1))), Navy), 370);
    QCOMPARE(OnScreen, Shot());

    // Huge values reach at most the frame.
    Counter.Count = 0;
    Chart->ClearDrawing();
    Chart->MoveTo(-1e300, -1e300);
    Chart->DrawTo(1e300, 1e300);
    Chart->ShowDrawing();
    QTRY_VERIFY(Counter.Count > 0);
    QCOMPARE(Counter.LastRect, Chart->PlotArea());
}

// DataColor and LineWidth apply to items added afterwards only.
void TstPlotChart::itemsKeepTheirColourAndWidth()
{
    Chart->SetDataColor(clNavy);
    Chart->MoveTo(0, 1);
    Chart->DrawTo(512, 1);
    Chart->SetDataColor(clBlack);
    Chart->SetLineWidth(3);
    Chart->MoveTo(0, -1);
    Chart->DrawTo(512, -1);
    Chart->ShowDrawing();
    const QImage Image = Shot();
    const QRgb Black = Rgb(clBlack);
    QCOMPARE(CountInRect(Image, QRect(QPoint(51, 160), QPoint(420, 162)), Navy), 370);
    QCOMPARE(CountInRect(Image, QRect(QPoint(51, 160), QPoint(420, 162)), Black), 0);
    const int Row = PixelY(-1);
    QCOMPARE(CountInRect(Image, QRect(QPoint(51, Row - 1), QPoint(420, Row + 1)), Black), 3 * 370);
}

void TstPlotChart::settingsRedraw_data()
{
    QTest::addColumn<QByteArray>("Name");
    QTest::addColumn<QVariant>("Value");
    QTest::addColumn<bool>("AutoRedraw");
    QTest::addColumn<bool>("Redraws");

    // Only for items added later: never redraw.
    QTest::newRow("DataColor") << QByteArray("DataColor") << QVariant(clBlack) << true << false;
    QTest::newRow("LineWidth") << QByteArray("LineWidth") << QVariant(4) << true << false;
    QTest::newRow("ClassDefault") << QByteArray("ClassDefault") << QVariant(7) << true << false;
    // The look: redraws at once.
    QTest::newRow("RangeHiX") << QByteArray("RangeHiX") << QVariant(256.0) << true << true;
    QTest::newRow("RangeLoY") << QByteArray("RangeLoY") << QVariant(-2.0) << true << true;
    QTest::newRow("GridStyle") << QByteArray("GridStyle")
                               << QVariant::fromValue(TPlotChart::gsSolidLines) << true << true;
    QTest::newRow("GridDy") << QByteArray("GridDy") << QVariant(2.0) << true << true;
    QTest::newRow("GridColor") << QByteArray("GridColor") << QVariant(clGray) << true << true;
    QTest::newRow("ScaleColor") << QByteArray("ScaleColor") << QVariant(clGray) << true << true;
    QTest::newRow("ChartColor") << QByteArray("ChartColor") << QVariant(clSilver) << true << true;
    QTest::newRow("WindColor") << QByteArray("WindColor") << QVariant(clWhite) << true << true;
    QTest::newRow("ShadowColor") << QByteArray("ShadowColor") << QVariant(clBlack) << true << true;
    QTest::newRow("ShadowWidth") << QByteArray("ShadowWidth") << QVariant(4) << true << true;
    QTest::newRow("LRim") << QByteArray("LRim") << QVariant(60) << true << true;
    // AutoRedraw off: stored, shown at the next repaint.
    QTest::newRow("GridColor without AutoRedraw")
        << QByteArray("GridColor") << QVariant(clGray) << false << false;
}

void TstPlotChart::settingsRedraw()
{
    QFETCH(QByteArray, Name);
    QFETCH(QVariant, Value);
    QFETCH(bool, AutoRedraw);
    QFETCH(bool, Redraws);

    DrawFlatCurve(1.0);
    Chart->SetAutoRedraw(AutoRedraw);
    const QImage Before = Shot();
    TPaintCounter Counter;
    QTest::qWait(20);
    Chart->installEventFilter(&Counter);

    QVERIFY(Chart->setProperty(Name, Value));
    QCOMPARE(Chart->property(Name), Value);
    if (Redraws) {
        QTRY_VERIFY(Counter.Count > 0);
        QCOMPARE(Counter.LastRect, Chart->rect());
    } else {
        QTest::qWait(50);
        QCOMPARE(Counter.Count, 0);
    }
    // A look setting shows in the next picture even when it did not redraw by itself; the others
    // leave the picture alone (the curve keeps its colour and width).
    const bool LookSetting = Name != "DataColor" && Name != "LineWidth" && Name != "ClassDefault";
    QCOMPARE(Shot() != Before, LookSetting);
}

// --- zoom -----------------------------------------------------------------------------------

void TstPlotChart::zoomByDrag()
{
    DrawFlatCurve(1.0);
    QSignalSpy Spy(Chart, &TPlotChart::Zoomed);
    const QPoint From(PixelX(100), PixelY(3));
    const QPoint To(PixelX(300), PixelY(-2));
    QTest::mousePress(Chart, Qt::LeftButton, {}, From);
    QTest::mouseMove(Chart, To);
    const auto *Band = Chart->findChild<QRubberBand *>();
    QVERIFY(Band && Band->isVisible());
    QCOMPARE(Band->geometry(), QRect(From, To).normalized());
    QTest::mouseRelease(Chart, Qt::LeftButton, {}, To);

    QCOMPARE(Spy.count(), 1);
    QVERIFY(!Band->isVisible());
    QVERIFY(Near(Chart->RangeLoX(), DataX(From.x())));
    QVERIFY(Near(Chart->RangeHiX(), DataX(To.x())));
    QVERIFY(Near(Chart->RangeLoY(), DataY(To.y())));
    QVERIFY(Near(Chart->RangeHiY(), DataY(From.y())));

    // The curve at y = 1 is drawn again in the new ranges, edge to edge.
    const double Fraction = (Chart->RangeHiY() - 1.0) / (Chart->RangeHiY() - Chart->RangeLoY());
    const int Row = int(std::lround(16 + Fraction * 363));
    const QImage Image = Shot();
    QCOMPARE(CountInRect(Image, QRect(QPoint(50, Row), QPoint(421, Row)), Navy), 372);
    QCOMPARE(CountInRect(Image, Image.rect(), Navy), 372);

    // Zooming again works from the zoomed ranges.
    QTest::mousePress(Chart, Qt::LeftButton, {}, QPoint(50, 16));
    QTest::mouseRelease(Chart, Qt::LeftButton, {}, QPoint(235, 379));
    QCOMPARE(Spy.count(), 2);
    QVERIFY(Near(Chart->RangeLoX(), DataX(From.x())));
    QVERIFY(Chart->RangeHiX() < DataX(To.x()));
}

void TstPlotChart::dragThatDoesNotZoom_data()
{
    QTest::addColumn<QPoint>("From");
    QTest::addColumn<QPoint>("To");
    QTest::addColumn<Qt::MouseButton>("Button");
    QTest::addColumn<bool>("ZoomEnabled");

    QTest::newRow("click") << QPoint(200, 200) << QPoint(200, 200) << Qt::LeftButton << true;
    QTest::newRow("4 px wide") << QPoint(200, 200) << QPoint(204, 300) << Qt::LeftButton << true;
    QTest::newRow("4 px high") << QPoint(200, 200) << QPoint(300, 196) << Qt::LeftButton << true;
    QTest::newRow("right button") << QPoint(200, 200) << QPoint(300, 300) << Qt::RightButton
                                  << true;
    QTest::newRow("starts outside the plot area")
        << QPoint(20, 200) << QPoint(300, 300) << Qt::LeftButton << true;
    QTest::newRow("zoom switched off")
        << QPoint(200, 200) << QPoint(300, 300) << Qt::LeftButton << false;
}

void TstPlotChart::dragThatDoesNotZoom()
{
    QFETCH(QPoint, From);
    QFETCH(QPoint, To);
    QFETCH(Qt::MouseButton, Button);
    QFETCH(bool, ZoomEnabled);

    if (!ZoomEnabled)
        Chart->SetMouseAction(TPlotChart::maNone);
    QSignalSpy Spy(Chart, &TPlotChart::Zoomed);
    QTest::mousePress(Chart, Button, {}, From);
    QTest::mouseMove(Chart, To);
    QTest::mouseRelease(Chart, Button, {}, To);
    QCOMPARE(Spy.count(), 0);
    QCOMPARE(Chart->RangeLoX(), 0.0);
    QCOMPARE(Chart->RangeHiX(), 512.0);
    QCOMPARE(Chart->RangeLoY(), -5.0);
    QCOMPARE(Chart->RangeHiY(), 5.0);
}

// A double-click returns to the ranges from before the first zoom, however many followed.
void TstPlotChart::doubleClickRestores()
{
    DrawFlatCurve(1.0);
    const QImage Home = Shot();
    QSignalSpy Spy(Chart, &TPlotChart::Zoomed);
    QTest::mouseDClick(Chart, Qt::LeftButton, {}, QPoint(200, 200));
    QCOMPARE(Spy.count(), 0); // not zoomed: nothing to restore

    for (int I = 0; I < 2; ++I) {
        QTest::mousePress(Chart, Qt::LeftButton, {}, QPoint(100, 100));
        QTest::mouseRelease(Chart, Qt::LeftButton, {}, QPoint(300, 300));
    }
    QCOMPARE(Spy.count(), 2);
    QVERIFY(Chart->RangeHiX() < 512.0);

    QTest::mouseDClick(Chart, Qt::LeftButton, {}, QPoint(20, 200)); // outside the plot area
    QCOMPARE(Spy.count(), 2);
    QTest::mouseDClick(Chart, Qt::LeftButton, {}, QPoint(200, 200));
    QCOMPARE(Spy.count(), 3);
    QCOMPARE(Chart->RangeLoX(), 0.0);
    QCOMPARE(Chart->RangeHiX(), 512.0);
    QCOMPARE(Chart->RangeLoY(), -5.0);
    QCOMPARE(Chart->RangeHiY(), 5.0);
    QCOMPARE(Shot(), Home);
}

void TstPlotChart::zoomCursor()
{
    // QTest::mouseMove without a button only moves the system cursor; send the hover directly.
    const auto Hover = [this](QPoint Pos) {
        QMouseEvent Event(QEvent::MouseMove, Pos, Chart->mapToGlobal(Pos), Qt::NoButton,
            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(Chart, &Event);
        return Chart->cursor().shape();
    };
    QCOMPARE(Hover(QPoint(200, 200)), Qt::CrossCursor);
    QCOMPARE(Hover(QPoint(20, 200)), Qt::ArrowCursor);
    QCOMPARE(Hover(QPoint(435, 200)), Qt::ArrowCursor); // on the shadow
    QCOMPARE(Hover(QPoint(421, 379)), Qt::CrossCursor); // the frame belongs to the plot area
    Chart->SetMouseCursorFixed(true);
    QCOMPARE(Chart->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(Hover(QPoint(250, 250)), Qt::ArrowCursor);
    Chart->SetMouseCursorFixed(false);
    Chart->SetMouseAction(TPlotChart::maNone);
    QCOMPARE(Hover(QPoint(200, 200)), Qt::ArrowCursor);
}

// A label cut at the chart's edge leaves ink there; every label the chart claims to draw parses
// as a number, distinct from and above the one before.
void TstPlotChart::CheckLabels(int MinLabels)
{
    const QImage Image = Shot();
    const int W = Image.width();
    const int H = Image.height();
    const QRgb Surface = Rgb(Chart->WindColor());
    const QRgb Shadow = Rgb(Chart->ShadowColor());
    const int Width = Chart->ShadowWidth();
    const auto Ranges = QStringLiteral("x %1 .. %2, y %3 .. %4")
                            .arg(Chart->RangeLoX(), 0, 'g', 17)
                            .arg(Chart->RangeHiX(), 0, 'g', 17)
                            .arg(Chart->RangeLoY(), 0, 'g', 17)
                            .arg(Chart->RangeHiY(), 0, 'g', 17);
    for (int Y = 0; Y < H - Width; ++Y)
        for (int X : { 0, 1 })
            QVERIFY2(Image.pixel(X, Y) == Surface,
                qPrintable(QStringLiteral("ink at %1,%2; %3").arg(X).arg(Y).arg(Ranges)));
    for (int X = 0; X < W - Width; ++X)
        QVERIFY2(Image.pixel(X, 0) == Surface,
            qPrintable(QStringLiteral("ink at %1,0; %2").arg(X).arg(Ranges)));
    for (int Y = Width; Y < H; ++Y)
        for (int X : { W - 2, W - 1 })
            QVERIFY2(Image.pixel(X, Y) == Shadow,
                qPrintable(QStringLiteral("ink at %1,%2; %3").arg(X).arg(Y).arg(Ranges)));
    for (Qt::Orientation Axis : { Qt::Horizontal, Qt::Vertical }) {
        const QStringList Labels = Chart->AxisLabels(Axis);
        const QString Where = Ranges + QStringLiteral(": ") + Labels.join(QStringLiteral(" | "));
        QVERIFY2(Labels.size() >= MinLabels, qPrintable(Where));
        double Previous = -Inf;
        for (const QString &Label : Labels) {
            bool Ok = false;
            const double Value = Label.toDouble(&Ok);
            QVERIFY2(Ok && Value > Previous, qPrintable(Where));
            Previous = Value;
        }
    }
}

void TstPlotChart::labelsAtEveryZoomDepth_data()
{
    QTest::addColumn<double>("CentreX");
    QTest::addColumn<double>("CentreY");
    QTest::addColumn<int>("LeftRim");

    QTest::newRow("around 0.294117647") << 0.294117647 << 0.294117647 << 50;
    QTest::newRow("y around 0.294117647, x as on the window") << 256.0 << 0.294117647 << 50;
    QTest::newRow("around -0.294117647") << -0.294117647 << -0.294117647 << 50;
    QTest::newRow("around 1e6, wider left rim") << 1e6 << 1e6 << 90;
    QTest::newRow("around -1e6, wider left rim") << -1e6 << -1e6 << 90;
    QTest::newRow("around 0") << 0.0 << 0.0 << 50;
}

// Zooms by tenths from the window's spans down to where the chart stops going deeper: at each
// depth every label shows its whole value and they differ; the zoom does stop.
void TstPlotChart::labelsAtEveryZoomDepth()
{
    QFETCH(double, CentreX);
    QFETCH(double, CentreY);
    QFETCH(int, LeftRim);

    Chart->SetLRim(LeftRim);
    double SpanX = 512.0;
    double SpanY = 10.0;
    Chart->SetRangeLoX(CentreX - SpanX / 2);
    Chart->SetRangeHiX(CentreX + SpanX / 2);
    Chart->SetRangeLoY(CentreY - SpanY / 2);
    Chart->SetRangeHiY(CentreY + SpanY / 2);
    CheckLabels(2);
    int Depths = 0;
    for (; Depths < 40; ++Depths) {
        Chart->Zoom(TPlotRanges { CentreX - SpanX / 20, CentreX + SpanX / 20, CentreY - SpanY / 20,
            CentreY + SpanY / 20 });
        const double NewX = Chart->RangeHiX() - Chart->RangeLoX();
        const double NewY = Chart->RangeHiY() - Chart->RangeLoY();
        CheckLabels(2);
        if (QTest::currentTestFailed())
            return;
        if (NewX == SpanX && NewY == SpanY)
            break;
        QVERIFY(NewX <= SpanX && NewY <= SpanY && NewX > 0 && NewY > 0);
        SpanX = NewX;
        SpanY = NewY;
    }
    QVERIFY2(Depths >= 5 && Depths < 40, qPrintable(QString::number(Depths)));
}

// The reported case: five nested 6 x 6 pixel drags.
void TstPlotChart::nestedSmallDrags()
{
    for (int I = 0; I < 5; ++I) {
        const QPoint Centre = Chart->PlotArea().center();
        QTest::mousePress(Chart, Qt::LeftButton, {}, Centre);
        QTest::mouseMove(Chart, Centre + QPoint(6, 6));
        QTest::mouseRelease(Chart, Qt::LeftButton, {}, Centre + QPoint(6, 6));
        CheckLabels(2);
        if (QTest::currentTestFailed())
            return;
    }
    QVERIFY(Chart->RangeHiY() - Chart->RangeLoY() < 0.01);
}

// Ranges from code are taken as they are: labels that cannot fit are left out, never cut.
void TstPlotChart::rangesSetTooNarrowForLabels()
{
    Chart->SetRangeLoY(0.294117645);
    Chart->SetRangeHiY(0.294117652);
    Chart->SetRangeLoX(1e6 - 1e-7);
    Chart->SetRangeHiX(1e6 + 1e-7);
    CheckLabels(0);
    QCOMPARE(Chart->AxisLabels(Qt::Vertical), QStringList());
    // Where the set decimals do not fit but fewer do, the labels keep what tells them apart.
    Chart->SetRangeLoX(0);
    Chart->SetRangeHiX(512);
    Chart->SetLRim(70);
    Chart->SetRangeLoY(999995);
    Chart->SetRangeHiY(1000005);
    Chart->SetDecPlaceY(3);
    CheckLabels(2);
    const QStringList Labels = Chart->AxisLabels(Qt::Vertical);
    QVERIFY(!Labels.isEmpty() && !Labels.front().contains(QLatin1Char('.')));
}

void TstPlotChart::dottedGridOnVectorDevicesIsDashedLines()
{
    TRecordingDevice Device;
    Chart->render(&Device);
    QCOMPARE(Device.Engine.Points, 0);
    // x = 100 .. 500 and y = -4 .. 4: the lines on the frame are left to it.
    QCOMPARE(Device.Engine.DashedLines.size(), 5 + 9);
    // Each over the pixels of its dots: from the first dot to past the last, mid-pixel.
    const QLineF Vertical(PixelX(100) + 0.5, 18, PixelX(100) + 0.5, 379);
    const QLineF Horizontal(51, PixelY(1) + 0.5, 420, PixelY(1) + 0.5);
    QVERIFY(Device.Engine.DashedLines.contains(Vertical));
    QVERIFY(Device.Engine.DashedLines.contains(Horizontal));
}

void TstPlotChart::layersPaintInZOrder()
{
    DrawFlatCurve(0.0);
    const QRgb Red = qRgb(255, 0, 0);
    const QRgb Green = qRgb(0, 160, 0);
    const QRgb Blue = qRgb(0, 0, 255);
    TBandLayer Under(Red, -1, 1);
    TBandLayer Over(Green, 0.5, 1.5);
    TBandLayer OverLater(Blue, 1, 2);
    Chart->AddLayer(&OverLater, 1);
    Chart->AddLayer(&Under, -1);
    Chart->AddLayer(&Over, 1);
    QImage Image = Screen();
    // Under the navy curve at y = 0, red around it; of two equal z the one added later on top.
    QCOMPARE(QColor(Image.pixel(PixelX(200), PixelY(0))).rgb(), Navy);
    QCOMPARE(QColor(Image.pixel(PixelX(200), PixelY(-0.5))).rgb(), Red);
    QCOMPARE(QColor(Image.pixel(PixelX(200), PixelY(0.75))).rgb(), Green);
    QCOMPARE(QColor(Image.pixel(PixelX(200), PixelY(1.25))).rgb(), Green);
    QCOMPARE(QColor(Image.pixel(PixelX(200), PixelY(1.75))).rgb(), Blue);
    // A higher z goes on top; added again, a layer moves rather than doubles.
    Chart->AddLayer(&OverLater, 2);
    QCOMPARE(QColor(Screen().pixel(PixelX(200), PixelY(1.25))).rgb(), Blue);
    Chart->AddLayer(&OverLater, -1);
    QCOMPARE(QColor(Screen().pixel(PixelX(200), PixelY(1.25))).rgb(), Green);
    // Below the curve, over the red band added before it at the same z.
    TBandLayer Low(Blue, -0.75, -0.25);
    Chart->AddLayer(&Low, -1);
    QCOMPARE(QColor(Screen().pixel(PixelX(200), PixelY(-0.5))).rgb(), Blue);
    Chart->RemoveLayer(&Low);
    QVERIFY(Chart->HasLayer(&OverLater));
    Chart->RemoveLayer(&Under);
    Chart->RemoveLayer(&Over);
    Chart->RemoveLayer(&OverLater);
    QVERIFY(!Chart->HasLayer(&Under));
    QCOMPARE(Screen(), Shot());
    QCOMPARE(CountInRect(Screen(), Chart->PlotArea(), Red), 0);
}

void TstPlotChart::cachedLayerPartComposedAgain()
{
    DrawFlatCurve(0.0);
    const QImage Plain = Screen();
    TBandLayer Cached(qRgb(255, 0, 0), -1, 1, true);
    Chart->AddLayer(&Cached, -1);
    QImage Image = Screen();
    QCOMPARE(QColor(Image.pixel(PixelX(200), PixelY(-0.5))).rgb(), qRgb(255, 0, 0));
    QCOMPARE(QColor(Image.pixel(PixelX(200), PixelY(0))).rgb(), Navy);
    QCOMPARE(Image, Shot());
    // A new curve repaints from the cache: the band stays under it.
    DrawFlatCurve(0.5);
    QCOMPARE(Screen(), Shot());
    QCOMPARE(QColor(Screen().pixel(PixelX(200), PixelY(0))).rgb(), qRgb(255, 0, 0));
    Cached.FColor = qRgb(0, 160, 0);
    Chart->CachedLayersChanged();
    Image = Screen();
    QCOMPARE(QColor(Image.pixel(PixelX(200), PixelY(-0.5))).rgb(), qRgb(0, 160, 0));
    QCOMPARE(CountInRect(Image, Chart->PlotArea(), qRgb(255, 0, 0)), 0);
    // A zoom composes it under the new maps.
    Chart->Zoom(TPlotRanges { 0, 512, -2, 2 });
    QCOMPARE(Screen(), Shot());
    Chart->RemoveLayer(&Cached);
    Chart->RestoreZoom();
    DrawFlatCurve(0.0);
    QCOMPARE(Screen(), Plain);
}

void TstPlotChart::shownExtentJoinsTheLayers()
{
    double Min = 0.0;
    double Max = 0.0;
    QVERIFY(!Chart->ShownExtentY(Min, Max));
    DrawFlatCurve(0.25);
    QVERIFY(Chart->ShownExtentY(Min, Max));
    QCOMPARE(Min, 0.25);
    QCOMPARE(Max, 0.25);
    TBandLayer Band(qRgb(255, 0, 0), -1.5, 0.75);
    Chart->AddLayer(&Band, 1);
    QVERIFY(Chart->ShownExtentY(Min, Max));
    QCOMPARE(Min, -1.5);
    QCOMPARE(Max, 0.75);
    Chart->RemoveLayer(&Band);
}

// --- assistive technology -------------------------------------------------------------------

void TstPlotChart::accessibleNameAndDescription()
{
    QAccessibleInterface *Accessible = QAccessible::queryAccessibleInterface(Chart);
    QVERIFY(Accessible);
    QCOMPARE(
        Accessible->text(QAccessible::Name), QStringLiteral("Chart, x 0 to 512, y -5.0 to 5.0"));
    QTRY_COMPARE(
        Accessible->text(QAccessible::Description), QStringLiteral("No curve over x 0 to 512."));

    Chart->ClearDrawing();
    Chart->MoveTo(1, 0.93 * std::cos(2 * M_PI * (1 - 49) / 256.0));
    for (int I = 1; I <= 512; ++I)
        Chart->DrawTo(I, 0.93 * std::cos(2 * M_PI * (I - 49) / 256.0));
    Chart->ShowDrawing();
    QTRY_COMPARE(Accessible->text(QAccessible::Description),
        QStringLiteral("Curve over x 0 to 512: maximum 0.93 at x 49, minimum -0.93 at x 177."));
    Chart->SetDescriptionDetail(QStringLiteral("Mean 0.00."));
    QTRY_COMPARE(Accessible->text(QAccessible::Description),
        QStringLiteral(
            "Curve over x 0 to 512: maximum 0.93 at x 49, minimum -0.93 at x 177. Mean 0.00."));

    // A zoom changes both: the extremes are those within the x range.
    Chart->Zoom(TPlotRanges { 100, 200, -1, 1 });
    QTRY_COMPARE(
        Accessible->text(QAccessible::Name), QStringLiteral("Chart, x 100 to 200, y -1.0 to 1.0"));
    QTRY_COMPARE(Accessible->text(QAccessible::Description),
        QStringLiteral(
            "Curve over x 100 to 200: maximum 0.29 at x 100, minimum -0.93 at x 177. Mean 0.00."));
}

void TstPlotChart::accessibleRoleIsChart()
{
    QAccessibleInterface *Accessible = QAccessible::queryAccessibleInterface(Chart);
    QVERIFY(Accessible);
    QCOMPARE(Accessible->role(), QAccessible::Chart);
    QCOMPARE(Accessible->text(QAccessible::Name), Chart->accessibleName());
    QVERIFY(Accessible->text(QAccessible::Name).startsWith(QLatin1String("Chart, x 0 to 512")));
}

// While a slider is dragged the chart shows hundreds of drawings a second; the description follows
// at most four times a second and ends with the last drawing.
void TstPlotChart::descriptionThrottledWhileDrawing()
{
    QTRY_VERIFY(!Chart->accessibleDescription().isEmpty());
    QElapsedTimer Clock;
    Clock.start();
    int Changes = 0;
    QString Seen = Chart->accessibleDescription();
    double Level = 0;
    while (Clock.elapsed() < 1000) {
        Level = std::fmod(Level + 0.01, 4.0);
        DrawFlatCurve(Level);
        QTest::qWait(2);
        if (Chart->accessibleDescription() != Seen) {
            Seen = Chart->accessibleDescription();
            ++Changes;
        }
    }
    QVERIFY2(Changes >= 2 && Changes <= 5, qPrintable(QString::number(Changes)));
    const QString Last = QStringLiteral("maximum %1 at x 1").arg(Level, 0, 'f', 2);
    QTRY_VERIFY2(
        Chart->accessibleDescription().contains(Last), qPrintable(Chart->accessibleDescription()));
}

QTEST_MAIN(TstPlotChart)
#include "tst_plotchart.moc"
