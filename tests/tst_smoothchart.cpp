// The chart's smooth look: at device-pixel ratios other than 1, at a content scale and in the
// presentation style its lines are anti-aliased at the device's resolution, as wide at every
// slope as the ratio and style say.

#include "PlotChart.h"

#include <QPainter>
#include <QtTest>

#include <algorithm>
#include <cmath>

namespace {

const QRgb Navy = qRgb(0, 0, 128);

// How much ink of the curve's navy a pixel over white holds, 0 .. 1, from its red channel.
double Coverage(QRgb Pixel)
{
    return (255.0 - qRed(Pixel)) / 255.0;
}

int Difference(QRgb A, QRgb B)
{
    return std::max({ std::abs(qRed(A) - qRed(B)), std::abs(qGreen(A) - qGreen(B)),
        std::abs(qBlue(A) - qBlue(B)) });
}

// Device pixels of a rectangle in widget pixels, at Ratio.
QRect DeviceRect(const QRect &Rect, double Ratio)
{
    return QRect(QPoint(int(std::ceil(Rect.left() * Ratio)), int(std::ceil(Rect.top() * Ratio))),
        QPoint(int(std::floor((Rect.right() + 1) * Ratio)) - 1,
            int(std::floor((Rect.bottom() + 1) * Ratio)) - 1));
}

} // namespace

class TstSmoothChart : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    // At 1.5 the curve was an aliased line one or two device pixels high by turns, at 2 a
    // stair-stepped one; it must be the curve QPainter draws anti-aliased at that ratio.
    void curveMatchesAReferenceDrawing_data();
    void curveMatchesAReferenceDrawing();
    // A one-pixel line must be ratio device pixels wide (times the scale and the style's
    // factor) in every column, with anti-aliased edges.
    void lineHasAnEvenWidth_data();
    void lineHasAnEvenWidth();
    // From the back of a room the axis labels must grow with the presentation style and scale.
    void labelsGrowWithStyleAndScale_data();
    void labelsGrowWithStyleAndScale();
    // The plain look at ratio 1 stays pixel for pixel what it was: no anti-aliased pixel.
    void ratioOneStaysAliased();

private:
    void SetUp(double Scale);
    void DrawSine();
    void DrawLine(double Y1, double Y2);
    QImage Render(double Ratio) const;
    // Rows of the x axis labels' ink, between the ticks and the shadow.
    int LabelInkHeight(const QImage &Image) const;

    TPlotChart *Chart = nullptr;
};

void TstSmoothChart::init()
{
    Chart = new TPlotChart;
    SetUp(1.0);
}

void TstSmoothChart::cleanup()
{
    delete Chart;
    Chart = nullptr;
}

// As the window sets up its chart; at Scale the window grows it to that size.
void TstSmoothChart::SetUp(double Scale)
{
    Chart->resize(int(std::lround(441 * Scale)), int(std::lround(421 * Scale)));
    Chart->SetScale(Scale);
    Chart->SetRangeLoX(0);
    Chart->SetRangeHiX(512);
    Chart->SetRangeLoY(-5);
    Chart->SetRangeHiY(5);
    Chart->SetGridStyle(TPlotChart::gsDotLines);
    Chart->SetGridDx(100);
    Chart->SetGridDy(1);
    Chart->SetDecPlaceX(0);
    Chart->SetShortTicksX(true);
    Chart->SetShortTicksY(true);
    Chart->SetShadowStyle(TPlotChart::ssFlying);
    Chart->SetShadowWidth(10);
    Chart->SetShadowColor(clGray);
}

// Two periods of a sine: every slope from flat to steep.
void TstSmoothChart::DrawSine()
{
    Chart->ClearDrawing();
    Chart->SetDataColor(clNavy);
    Chart->MoveTo(1, 0);
    for (int I = 1; I <= 512; ++I)
        Chart->DrawTo(I, 4.0 * std::sin(2.0 * M_PI * (I - 1) / 256.0));
    Chart->ShowDrawing();
}

void TstSmoothChart::DrawLine(double Y1, double Y2)
{
    Chart->ClearDrawing();
    Chart->SetDataColor(clNavy);
    Chart->MoveTo(1, Y1);
    Chart->DrawTo(512, Y2);
    Chart->ShowDrawing();
}

QImage TstSmoothChart::Render(double Ratio) const
{
    QImage Image(
        QSize(int(std::lround(Chart->width() * Ratio)), int(std::lround(Chart->height() * Ratio))),
        QImage::Format_ARGB32_Premultiplied);
    Image.setDevicePixelRatio(Ratio);
    Image.fill(Qt::white);
    Chart->render(&Image);
    return Image.convertToFormat(QImage::Format_RGB32);
}

void TstSmoothChart::curveMatchesAReferenceDrawing_data()
{
    QTest::addColumn<double>("Ratio");
    QTest::newRow("1.25") << 1.25;
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("2") << 2.0;
    QTest::newRow("3") << 3.0;
}

void TstSmoothChart::curveMatchesAReferenceDrawing()
{
    QFETCH(double, Ratio);
    Chart->ClearDrawing();
    Chart->ShowDrawing();
    const QImage Empty = Render(Ratio);
    // The reference: the sine drawn by QPainter at this ratio over the empty chart, a one-pixel
    // round pen through the pixel centres.
    QImage Reference = Empty.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    Reference.setDevicePixelRatio(Ratio);
    {
        QPainter Painter(&Reference);
        Painter.setClipRect(Chart->PlotArea());
        Painter.setRenderHint(QPainter::Antialiasing, true);
        Painter.setPen(QPen(QColor(Navy), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPolygonF Points;
        for (int I = 1; I <= 512; ++I)
            Points << QPointF(Chart->MapX().Transform(I) + 0.5,
                Chart->MapY().Transform(4.0 * std::sin(2.0 * M_PI * (I - 1) / 256.0)) + 0.5);
        Points.prepend(QPointF(Chart->MapX().Transform(1) + 0.5, Chart->MapY().Transform(0) + 0.5));
        Painter.drawPolyline(Points);
    }
    Reference = Reference.convertToFormat(QImage::Format_RGB32);
    DrawSine();
    const QImage Image = Render(Ratio);
    QCOMPARE(Image.size(), Reference.size());

    // Of the pixels the reference's curve touches, the share that differ by more than a
    // rounding's worth.
    constexpr int Tolerance = 24;
    int CurvePixels = 0;
    int Differing = 0;
    const QRect Area = DeviceRect(Chart->PlotArea(), Ratio);
    for (int Y = Area.top(); Y <= Area.bottom(); ++Y)
        for (int X = Area.left(); X <= Area.right(); ++X) {
            const QRgb Want = Reference.pixel(X, Y);
            const bool OnCurve = Difference(Want, Empty.pixel(X, Y)) > Tolerance;
            const bool Differs = Difference(Want, Image.pixel(X, Y)) > Tolerance;
            CurvePixels += OnCurve ? 1 : 0;
            Differing += Differs ? 1 : 0;
        }
    QVERIFY2(CurvePixels > 1000 * Ratio, qPrintable(QString::number(CurvePixels)));
    const double Share = double(Differing) / CurvePixels;
    QVERIFY2(Share <= 0.02,
        qPrintable(QStringLiteral("%1 of %2 curve pixels differ (%3), bound 2%")
                       .arg(Differing)
                       .arg(CurvePixels)
                       .arg(Share)));
}

void TstSmoothChart::lineHasAnEvenWidth_data()
{
    QTest::addColumn<double>("Ratio");
    QTest::addColumn<double>("Scale");
    QTest::addColumn<bool>("Presentation");
    QTest::addColumn<double>("Width"); // device pixels

    QTest::newRow("ratio 1.25") << 1.25 << 1.0 << false << 1.25;
    QTest::newRow("ratio 1.5") << 1.5 << 1.0 << false << 1.5;
    QTest::newRow("ratio 2") << 2.0 << 1.0 << false << 2.0;
    QTest::newRow("ratio 3") << 3.0 << 1.0 << false << 3.0;
    QTest::newRow("scale 1.5") << 1.0 << 1.5 << false << 1.5;
    QTest::newRow("scale 2 at ratio 1.5") << 1.5 << 2.0 << false << 3.0;
    QTest::newRow("presentation") << 1.0 << 1.0 << true << 3.0;
    QTest::newRow("presentation at ratio 2") << 2.0 << 1.0 << true << 6.0;
    QTest::newRow("presentation at scale 2") << 1.0 << 2.0 << true << 6.0;
}

void TstSmoothChart::lineHasAnEvenWidth()
{
    QFETCH(double, Ratio);
    QFETCH(double, Scale);
    QFETCH(bool, Presentation);
    QFETCH(double, Width);
    SetUp(Scale);
    Chart->SetPresentation(Presentation);
    Chart->SetGridStyle(TPlotChart::gsNone); // nothing but the line in the plot area
    DrawLine(-2.0, 2.0);
    const QImage Image = Render(Ratio);
    const QRect Area = DeviceRect(Chart->PlotArea(), Ratio);
    // A line of slope s is Width / cos(atan s) high in each column.
    const double X1 = Chart->MapX().Transform(1) * Ratio;
    const double X2 = Chart->MapX().Transform(512) * Ratio;
    const double Slope
        = (Chart->MapY().Transform(-2.0) - Chart->MapY().Transform(2.0)) * Ratio / (X2 - X1);
    const double Expected = Width * std::sqrt(1.0 + Slope * Slope);
    double Lowest = 1e9;
    double Highest = 0.0;
    int Partial = 0;
    int Inked = 0;
    // Clear of the ends' round caps and of the frame.
    for (int X = int(X1 + 4 * Width); X <= int(X2 - 4 * Width); ++X) {
        double Sum = 0.0;
        for (int Y = Area.top() + int(2 * Width); Y <= Area.bottom() - int(2 * Width); ++Y) {
            const double C = Coverage(Image.pixel(X, Y));
            Sum += C;
            Inked += C > 0.02 ? 1 : 0;
            Partial += C > 0.1 && C < 0.9 ? 1 : 0;
        }
        Lowest = std::min(Lowest, Sum);
        Highest = std::max(Highest, Sum);
    }
    const QString Figures = QStringLiteral("ink per column %1 .. %2, expected %3")
                                .arg(Lowest)
                                .arg(Highest)
                                .arg(Expected);
    QVERIFY2(Lowest >= Expected * 0.95 && Highest <= Expected * 1.05, qPrintable(Figures));
    // Stair steps have no pixel between ink and paper.
    QVERIFY2(Partial >= Inked / 5,
        qPrintable(QStringLiteral("%1 of %2 ink pixels partly covered").arg(Partial).arg(Inked)));
}

int TstSmoothChart::LabelInkHeight(const QImage &Image) const
{
    const QRect Area = Chart->PlotArea();
    const int Bottom = Chart->height() - int(std::lround(10 * Chart->Scale())) - 1;
    int First = -1;
    int Last = -1;
    for (int Y = Area.bottom() + Chart->Scaled(6); Y <= Bottom; ++Y)
        for (int X = Area.left(); X <= Area.right(); ++X)
            if (qGray(Image.pixel(X, Y)) < 128) {
                First = First < 0 ? Y : First;
                Last = Y;
                break;
            }
    return First < 0 ? 0 : Last - First + 1;
}

void TstSmoothChart::labelsGrowWithStyleAndScale_data()
{
    QTest::addColumn<double>("Scale");
    QTest::addColumn<bool>("Presentation");
    QTest::addColumn<double>("Growth");

    QTest::newRow("presentation") << 1.0 << true << 1.5;
    QTest::newRow("scale 1.5") << 1.5 << false << 1.5;
    QTest::newRow("presentation at scale 1.5") << 1.5 << true << 2.25;
}

void TstSmoothChart::labelsGrowWithStyleAndScale()
{
    QFETCH(double, Scale);
    QFETCH(bool, Presentation);
    QFETCH(double, Growth);
    const int Plain = LabelInkHeight(Render(1.0));
    QVERIFY(Plain >= 5);
    const QStringList PlainLabels = Chart->AxisLabels(Qt::Horizontal);
    SetUp(Scale);
    Chart->SetPresentation(Presentation);
    const int Grown = LabelInkHeight(Render(1.0));
    QVERIFY2(std::abs(Grown - Plain * Growth) <= 0.15 * Plain * Growth,
        qPrintable(QStringLiteral("labels %1 pixels high, %2 plain").arg(Grown).arg(Plain)));
    // Laid out at the new size: every label still there.
    QCOMPARE(Chart->AxisLabels(Qt::Horizontal), PlainLabels);
}

void TstSmoothChart::ratioOneStaysAliased()
{
    DrawSine();
    const QImage Image = Render(1.0);
    const QRect Area = Chart->PlotArea();
    int Navies = 0;
    for (int Y = Area.top(); Y <= Area.bottom(); ++Y)
        for (int X = Area.left(); X <= Area.right(); ++X) {
            const QRgb Pixel = Image.pixel(X, Y);
            if (Pixel == Navy) {
                ++Navies;
                continue;
            }
            // White, the silver grid, the black frame: nothing between navy and paper.
            QVERIFY2(Pixel == qRgb(255, 255, 255) || Pixel == qRgb(192, 192, 192)
                    || Pixel == qRgb(0, 0, 0),
                qPrintable(QStringLiteral("(%1, %2) is %3")
                               .arg(X)
                               .arg(Y)
                               .arg(Pixel & 0xFFFFFF, 6, 16, QLatin1Char('0'))));
        }
    QVERIFY(Navies > 512);
}

QTEST_MAIN(TstSmoothChart)
#include "tst_smoothchart.moc"
