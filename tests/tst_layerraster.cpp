// The layer raster writer sets, in each column of a mostly horizontal segment (each row of a
// mostly vertical one), the pixel nearest to the line: a wrong rounding, a lost end point, a
// clip ignored or a translation forgotten shows as pixels that differ from that rule, worked out
// here in floating point.

#include "LayerRaster.h"

#include <QPainter>
#include <QTest>

#include <cmath>

namespace {

constexpr QRgb Ink = qRgb(0x00, 0x72, 0xB2);

QImage Blank()
{
    QImage Image(64, 48, QImage::Format_RGB32);
    Image.fill(Qt::white);
    return Image;
}

// Pixels that differ between A and B, as "x,y" for the message.
QStringList Differences(const QImage &A, const QImage &B)
{
    QStringList Result;
    for (int y = 0; y < A.height(); ++y)
        for (int x = 0; x < A.width(); ++x)
            if (A.pixel(x, y) != B.pixel(x, y))
                Result << QStringLiteral("%1,%2").arg(x).arg(y);
    return Result;
}

// The pixels nearest to the polyline, halves towards larger coordinates, drawn on Image in the
// painter's coordinates moved by Translation and kept inside Clip (device pixels).
void NearestPixels(
    QImage &Image, const QPolygon &Points, const QPoint &Translation, const QRect &Clip)
{
    const auto Put = [&](int X, int Y) {
        if (Image.rect().contains(X, Y) && (Clip.isNull() || Clip.contains(X, Y)))
            Image.setPixel(X, Y, Ink);
    };
    if (Points.size() == 1)
        Put(Points[0].x() + Translation.x(), Points[0].y() + Translation.y());
    for (int I = 1; I < Points.size(); ++I) {
        QPoint A = Points[I - 1] + Translation;
        QPoint B = Points[I] + Translation;
        const bool Steep = std::abs(B.y() - A.y()) > std::abs(B.x() - A.x());
        if (Steep) {
            A = A.transposed();
            B = B.transposed();
        }
        if (B.x() < A.x())
            std::swap(A, B);
        for (int U = A.x(); U <= B.x(); ++U) {
            const double Exact = U == A.x()
                ? A.y()
                : A.y() + double(U - A.x()) * (B.y() - A.y()) / (B.x() - A.x());
            const int V = int(std::floor(Exact + 0.5));
            if (Steep)
                Put(V, U);
            else
                Put(U, V);
        }
    }
}

} // namespace

class TstLayerRaster : public QObject
{
    Q_OBJECT

private slots:
    void setsNearestPixels_data();
    void setsNearestPixels();
    // The fast walk for a polyline inside the clip must still cut a wide line's second pixel.
    void wideStopsAtTheClip();
    void wideAddsTheNextPixelAcross();
    void notFoundOnScaledPainter();
};

void TstLayerRaster::setsNearestPixels_data()
{
    QTest::addColumn<QPolygon>("Points");
    QTest::addColumn<QRect>("Clip");
    QTest::addColumn<QPoint>("Translation");
    const QRect None;
    QTest::newRow("shallow") << QPolygon({ { 2, 5 }, { 60, 17 } }) << None << QPoint();
    QTest::newRow("steep") << QPolygon({ { 10, 1 }, { 17, 46 } }) << None << QPoint();
    QTest::newRow("steep, drawn upwards")
        << QPolygon({ { 17, 46 }, { 10, 1 } }) << None << QPoint();
    QTest::newRow("diagonal") << QPolygon({ { 3, 3 }, { 40, 40 } }) << None << QPoint();
    QTest::newRow("zigzag of short segments")
        << QPolygon({ { 5, 20 }, { 6, 28 }, { 7, 12 }, { 8, 13 }, { 9, 13 }, { 10, 40 } }) << None
        << QPoint();
    QTest::newRow("one point") << QPolygon({ { 30, 30 } }) << None << QPoint();
    QTest::newRow("zero-length segment")
        << QPolygon({ { 30, 30 }, { 30, 30 } }) << None << QPoint();
    QTest::newRow("clipped to a rectangle")
        << QPolygon({ { 0, 0 }, { 63, 47 }, { 0, 47 } }) << QRect(10, 8, 30, 20) << QPoint();
    QTest::newRow("translated painter")
        << QPolygon({ { -5, 2 }, { 30, 20 }, { 40, 3 } }) << None << QPoint(7, 9);
    QTest::newRow("translated and clipped")
        << QPolygon({ { -5, 2 }, { 30, 20 }, { 40, 3 } }) << QRect(0, 0, 25, 15) << QPoint(7, 9);
}

void TstLayerRaster::setsNearestPixels()
{
    QFETCH(QPolygon, Points);
    QFETCH(QRect, Clip);
    QFETCH(QPoint, Translation);
    QImage Direct = Blank();
    {
        QPainter Painter(&Direct);
        Painter.translate(Translation);
        if (!Clip.isNull())
            Painter.setClipRect(Clip);
        const TLayerRaster Raster(Painter);
        QVERIFY(Raster.Found());
        Raster.Polyline(Points.constData(), std::size_t(Points.size()), Ink);
    }
    QImage Expected = Blank();
    NearestPixels(Expected, Points, Translation, Clip.translated(Translation));
    const QStringList Differ = Differences(Direct, Expected);
    QVERIFY2(Differ.isEmpty(), qPrintable(Differ.join(QLatin1Char(' '))));
    QVERIFY(Direct != Blank());
}

void TstLayerRaster::wideAddsTheNextPixelAcross()
{
    QImage Image = Blank();
    QPainter Painter(&Image);
    const TLayerRaster Raster(Painter);
    const QPoint Shallow[] = { { 2, 5 }, { 20, 8 } };
    const QPoint Steep[] = { { 40, 2 }, { 43, 30 } };
    Raster.Polyline(Shallow, 2, Ink, true);
    Raster.Polyline(Steep, 2, Ink, true);
    // Shallow: two rows in every column; steep: two columns in every row.
    for (int x = 2; x <= 20; ++x) {
        int Rows = 0;
        for (int y = 0; y < Image.height(); ++y)
            Rows += Image.pixel(x, y) == (0xFF000000u | Ink) && x < 30;
        QCOMPARE(Rows, 2);
    }
    for (int y = 2; y <= 30; ++y) {
        int Columns = 0;
        for (int x = 30; x < Image.width(); ++x)
            Columns += Image.pixel(x, y) == (0xFF000000u | Ink);
        QCOMPARE(Columns, 2);
    }
}

void TstLayerRaster::wideStopsAtTheClip()
{
    QImage Image = Blank();
    const QRect Clip(0, 0, 30, 20);
    {
        QPainter Painter(&Image);
        Painter.setClipRect(Clip);
        const TLayerRaster Raster(Painter);
        // Every point inside the clip, the second pixel across just outside it.
        const QPoint Shallow[] = { { 2, 19 }, { 20, 19 } };
        const QPoint Steep[] = { { 29, 2 }, { 29, 15 } };
        Raster.Polyline(Shallow, 2, Ink, true);
        Raster.Polyline(Steep, 2, Ink, true);
    }
    int Inside = 0;
    for (int y = 0; y < Image.height(); ++y)
        for (int x = 0; x < Image.width(); ++x)
            if (Image.pixel(x, y) == (0xFF000000u | Ink)) {
                QVERIFY2(Clip.contains(x, y), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                ++Inside;
            }
    QCOMPARE(Inside, 19 + 14);
}

void TstLayerRaster::notFoundOnScaledPainter()
{
    QImage Image = Blank();
    QPainter Painter(&Image);
    Painter.scale(2, 2);
    QVERIFY(!TLayerRaster(Painter).Found());
    Painter.resetTransform();
    Painter.setClipRegion(QRegion(0, 0, 10, 10) + QRegion(20, 20, 10, 10));
    QVERIFY(!TLayerRaster(Painter).Found());
    QPixmap Pixmap(8, 8);
    QPainter OnPixmap(&Pixmap);
    QVERIFY(OnPixmap.paintEngine() != nullptr);
}

QTEST_MAIN(TstLayerRaster)
#include "tst_layerraster.moc"
