#include "PlotRaster.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <cstdlib>

namespace {

constexpr QRgb Paper = 0xffffffff;
constexpr QRgb Ink = 0xff000080;

QImage BlankImage(QImage::Format Format = QImage::Format_RGB32)
{
    QImage Image(48, 40, Format);
    Image.fill(Paper);
    return Image;
}

void Raster(QImage &Image, const QRect &Clip, const std::vector<QPoint> &Points, bool Wide = false)
{
    TRasterTarget Target;
    QVERIFY(ImageRasterTarget(Image, Target));
    if (!Wide) {
        RasterRun(Target, Clip, Points.data(), Points.size(), Ink);
        return;
    }
    if (!Clip.isEmpty())
        ClippedPolyline<true>(
            Target.Bits, Target.Stride, Points.data(), Points.size(), QPoint(), Clip, Ink);
}

QImage PainterLine(QPoint A, QPoint B)
{
    QImage Image = BlankImage();
    QPainter Painter(&Image);
    Painter.setPen(QPen(QColor::fromRgb(Ink), 0));
    Painter.drawLine(A, B);
    return Image;
}

int FloorDiv(int A, int B) // B > 0
{
    return A >= 0 ? A / B : -((-A + B - 1) / B);
}

// The pixels set in one column (mostly horizontal segment) or row (mostly vertical one).
QList<int> InkAcross(const QImage &Image, int U, bool Steep)
{
    QList<int> Found;
    const int Length = Steep ? Image.width() : Image.height();
    for (int V = 0; V < Length; ++V)
        if ((Steep ? Image.pixel(V, U) : Image.pixel(U, V)) == Ink)
            Found << V;
    return Found;
}

// Segments from the middle to every point of a ring: every slope, both directions.
QList<QPair<QPoint, QPoint>> Fan()
{
    QList<QPair<QPoint, QPoint>> Segments;
    const QPoint Centre(23, 19);
    for (int X = 4; X <= 43; ++X)
        for (int Y : { 2, 37 }) {
            Segments << qMakePair(Centre, QPoint(X, Y)) << qMakePair(QPoint(X, Y), Centre);
            Segments << qMakePair(Centre, QPoint(Y + 4, X - 4))
                     << qMakePair(QPoint(Y + 4, X - 4), Centre);
        }
    Segments << qMakePair(QPoint(5, 5), QPoint(40, 11)) << qMakePair(QPoint(3, 30), QPoint(44, 1));
    return Segments;
}

} // namespace

// The chart's own line writer. The faults this catches: a pixel off the nearest one, a gap, a
// pixel outside the clip, a result that depends on the drawing direction, a merge of polyline
// points that changes the drawing.
class TstPlotRaster : public QObject
{
    Q_OBJECT

private slots:
    void nearestPixelAgainstDrawLine();
    void sameEitherWay();
    void clipped_data();
    void clipped();
    void lineSetsTheWalkedPixels();
    void targetOfAPainter_data();
    void targetOfAPainter();
    void mergeKeepsThePixels_data();
    void mergeKeepsThePixels();
};

// Both set exactly one pixel in each column of a mostly horizontal segment (row of a mostly
// vertical one), one of the two the line runs between. This writer takes the nearer, a tie
// (exactly halfway) the larger coordinate. QPainter's aliased cosmetic line (Qt 6.4's raster
// engine) leans the other way: at every tie, and where else the two differ, QPainter's pixel is
// the one with the smaller coordinate, and the line runs at least halfway from it towards ours.
void TstPlotRaster::nearestPixelAgainstDrawLine()
{
    int Differing = 0;
    int Ties = 0;
    for (const auto &[A, B] : Fan()) {
        QImage Ours = BlankImage();
        Raster(Ours, Ours.rect(), { A, B });
        const QImage Theirs = PainterLine(A, B);
        const bool Steep = std::abs(B.y() - A.y()) > std::abs(B.x() - A.x());
        int U0 = Steep ? A.y() : A.x(), V0 = Steep ? A.x() : A.y();
        int U1 = Steep ? B.y() : B.x(), V1 = Steep ? B.x() : B.y();
        if (U1 < U0) {
            std::swap(U0, U1);
            std::swap(V0, V1);
        }
        const int Du = U1 - U0;
        for (int U = U0; U <= U1; ++U) {
            const QString Where = QStringLiteral("%1,%2 to %3,%4 at %5")
                                      .arg(A.x())
                                      .arg(A.y())
                                      .arg(B.x())
                                      .arg(B.y())
                                      .arg(U);
            // The line's minor coordinate is V0 + Twice / (2 Du).
            const int Twice = 2 * V0 * Du + 2 * (U - U0) * (V1 - V0);
            const int Nearest = Du == 0 ? V0 : FloorDiv(Twice + Du, 2 * Du);
            const QList<int> Mine = InkAcross(Ours, U, Steep);
            const QList<int> Painter = InkAcross(Theirs, U, Steep);
            QVERIFY2(Mine == QList<int> { Nearest }, qPrintable(Where));
            QVERIFY2(Painter.size() == 1, qPrintable(Where));
            const bool Tie = Du > 0 && (Twice + Du) % (2 * Du) == 0;
            QVERIFY2(!Tie || Painter.front() == Nearest - 1,
                qPrintable(Where + QStringLiteral(": tie")));
            if (Painter.front() == Nearest)
                continue;
            ++Differing;
            const int Remainder = Twice - 2 * Du * (Nearest - 1); // line above Nearest - 1, x 2 Du
            QVERIFY2(Painter.front() == Nearest - 1 && Remainder >= Du && Remainder < 2 * Du,
                qPrintable(Where + QStringLiteral(": QPainter at %1").arg(Painter.front())));
            Ties += Remainder == Du;
        }
    }
    // The comparison is not empty: QPainter does differ, at ties and elsewhere.
    QVERIFY(Differing > Ties && Ties > 0);
}

void TstPlotRaster::sameEitherWay()
{
    for (const auto &[A, B] : Fan()) {
        QImage Forward = BlankImage();
        QImage Backward = BlankImage();
        Raster(Forward, Forward.rect(), { A, B });
        Raster(Backward, Backward.rect(), { B, A });
        QVERIFY2(Forward == Backward,
            qPrintable(
                QStringLiteral("%1,%2 to %3,%4").arg(A.x()).arg(A.y()).arg(B.x()).arg(B.y())));
    }
}

void TstPlotRaster::clipped_data()
{
    QTest::addColumn<QRect>("Clip");
    QTest::addColumn<std::vector<QPoint>>("Points");
    QTest::addColumn<bool>("Wide");

    const std::vector<QPoint> Zigzag { { -20, 5 }, { 30, 35 }, { 60, -10 }, { 10, 20 } };
    // Short segments, some wholly inside the clips below, some wholly outside, some across an
    // edge, and some ending on an edge, where only a wide line's second pixel crosses it (one
    // to the right across a steep segment, one down across a shallow one).
    std::vector<QPoint> Steep, Shallow;
    for (int X = 0; X <= 45; X += 3)
        Steep.emplace_back(X, 8 + 2 * std::abs(X % 24 - 12)); // rows 8 to 32
    for (int X = 0; X <= 48; X += 8)
        Shallow.emplace_back(X, 16 + std::abs(X % 16 - 8) / 2); // rows 16 to 20
    for (const bool Wide : { false, true }) {
        const char *Kind = Wide ? "wide, " : "";
        QTest::addRow("%sinside part of the image", Kind) << QRect(10, 8, 20, 15) << Zigzag << Wide;
        QTest::addRow("%sthe whole image, ends beyond it", Kind)
            << QRect(0, 0, 48, 40) << Zigzag << Wide;
        QTest::addRow("%sone pixel", Kind)
            << QRect(22, 18, 1, 1) << std::vector<QPoint> { { 0, 0 }, { 44, 36 } } << Wide;
        QTest::addRow("%sempty clip", Kind) << QRect() << Zigzag << Wide;
        QTest::addRow("%sa single point", Kind)
            << QRect(0, 0, 48, 40) << std::vector<QPoint> { { 7, 9 } } << Wide;
        QTest::addRow("%sa single point outside the clip", Kind)
            << QRect(10, 10, 5, 5) << std::vector<QPoint> { { 7, 9 } } << Wide;
        QTest::addRow("%ssteep segments through a band", Kind)
            << QRect(5, 14, 30, 9) << Steep << Wide;
        QTest::addRow("%ssteep segments ending on the right edge", Kind)
            << QRect(0, 0, 46, 40) << Steep << Wide;
        QTest::addRow("%sshallow segments ending on the bottom edge", Kind)
            << QRect(0, 0, 48, 21) << Shallow << Wide;
    }
}

// Inside the clip the pixels are those of the unclipped drawing; outside it nothing changes,
// even where the points lie beyond the image.
void TstPlotRaster::clipped()
{
    QFETCH(QRect, Clip);
    QFETCH(std::vector<QPoint>, Points);
    QFETCH(bool, Wide);

    // The reference: every pixel WalkPolyline walks, set one by one where it falls inside.
    QImage Reference = BlankImage();
    if (!Points.empty())
        WalkPolyline(Points.data(), Points.size(), QPoint(), [&](int X, int Y, bool Steep) {
            const auto Put = [&](int PX, int PY) {
                if (Reference.rect().contains(PX, PY))
                    Reference.setPixel(PX, PY, Ink);
            };
            if (Wide)
                PutLinePixel<true>(X, Y, Steep, Put);
            else
                PutLinePixel<false>(X, Y, Steep, Put);
        });

    QImage Image = BlankImage();
    Raster(Image, Clip, Points, Wide);
    int Set = 0;
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X) {
            const QRgb Expected = Clip.contains(X, Y) ? Reference.pixel(X, Y) : Paper;
            QVERIFY2(
                Image.pixel(X, Y) == Expected, qPrintable(QStringLiteral("%1,%2").arg(X).arg(Y)));
            Set += Image.pixel(X, Y) == Ink;
        }
    if (Points.size() == 1 && Clip.contains(Points.front()))
        QCOMPARE(Set, Wide && Clip.contains(Points.front() + QPoint(0, 1)) ? 2 : 1);
}

// SetLine's shortcuts (a step to a neighbour, a run down one or two columns) against the walk
// they stand for, for every segment of up to 9 pixels each way, both directions, both widths.
void TstPlotRaster::lineSetsTheWalkedPixels()
{
    const QPoint A(20, 18);
    for (const bool Wide : { false, true })
        for (int Dx = -9; Dx <= 9; ++Dx)
            for (int Dy = -9; Dy <= 9; ++Dy) {
                const QPoint B = A + QPoint(Dx, Dy);
                QImage Walked = BlankImage();
                WalkLine(A, B, [&](int X, int Y, bool Steep) {
                    const auto Put = [&](int PX, int PY) { Walked.setPixel(PX, PY, Ink); };
                    if (Wide)
                        PutLinePixel<true>(X, Y, Steep, Put);
                    else
                        PutLinePixel<false>(X, Y, Steep, Put);
                });
                QImage Set = BlankImage();
                if (Wide)
                    SetLine<true>(Set.bits(), Set.bytesPerLine(), A, B, Ink);
                else
                    SetLine<false>(Set.bits(), Set.bytesPerLine(), A, B, Ink);
                QVERIFY2(Set == Walked,
                    qPrintable(
                        QStringLiteral("%1 to %2,%3").arg(Wide ? "wide" : "thin").arg(Dx).arg(Dy)));
            }
}

void TstPlotRaster::targetOfAPainter_data()
{
    QTest::addColumn<QImage::Format>("Format");
    QTest::addColumn<QTransform>("Transform");
    QTest::addColumn<bool>("Clipping");
    QTest::addColumn<bool>("Found");

    QTest::newRow("RGB32, translated")
        << QImage::Format_RGB32 << QTransform::fromTranslate(5, 7) << false << true;
    QTest::newRow("premultiplied ARGB32")
        << QImage::Format_ARGB32_Premultiplied << QTransform() << false << true;
    QTest::newRow("16-bit image") << QImage::Format_RGB16 << QTransform() << false << false;
    QTest::newRow("half-pixel translation")
        << QImage::Format_RGB32 << QTransform::fromTranslate(0.5, 0) << false << false;
    QTest::newRow("scaled") << QImage::Format_RGB32 << QTransform::fromScale(2, 2) << false
                            << false;
    QTest::newRow("painter's own clip") << QImage::Format_RGB32 << QTransform() << true << false;
}

// Through a painter the writer draws where QPainter would put the same points, within the
// painted part; a device it cannot write is left to QPainter.
void TstPlotRaster::targetOfAPainter()
{
    QFETCH(QImage::Format, Format);
    QFETCH(QTransform, Transform);
    QFETCH(bool, Clipping);
    QFETCH(bool, Found);

    QImage Image = BlankImage(Format);
    QPainter Painter(&Image);
    Painter.setTransform(Transform);
    if (Clipping)
        Painter.setClipRect(0, 0, 10, 10);
    const QRect Dirty(0, 0, 30, 20);
    TRasterTarget Target;
    QCOMPARE(FindRasterTarget(Painter, Dirty, Target), Found);
    if (!Found)
        return;
    const QPoint Offset = Transform.map(QPoint(0, 0));
    QCOMPARE(Target.Offset, Offset);
    QCOMPARE(Target.Bounds, Dirty.translated(Offset) & Image.rect());
    const QPoint Points[] = { { 1, 1 }, { 25, 12 } };
    RasterRun(Target, Target.Bounds, Points, 2, Ink);
    Painter.end();

    QImage Expected = BlankImage(Format);
    Raster(Expected, Dirty.translated(Offset), { Points[0] + Offset, Points[1] + Offset });
    QCOMPARE(Image, Expected);
}

void TstPlotRaster::mergeKeepsThePixels_data()
{
    QTest::addColumn<std::vector<QPoint>>("Points");
    QTest::addColumn<std::vector<QPoint>>("Merged");

    QTest::newRow("repeated point") << std::vector<QPoint> { { 1, 1 }, { 5, 3 }, { 5, 3 } }
                                    << std::vector<QPoint> { { 1, 1 }, { 5, 3 } };
    QTest::newRow("on in the same direction") << std::vector<QPoint> { { 1, 1 }, { 5, 3 }, { 9, 5 },
        { 21, 11 } } << std::vector<QPoint> { { 1, 1 }, { 21, 11 } };
    QTest::newRow("back the same way") << std::vector<QPoint> { { 1, 1 }, { 9, 5 }, { 5, 3 } }
                                       << std::vector<QPoint> { { 1, 1 }, { 9, 5 }, { 5, 3 } };
    QTest::newRow("a turn") << std::vector<QPoint> { { 1, 1 }, { 9, 5 }, { 9, 30 }, { 9, 31 } }
                            << std::vector<QPoint> { { 1, 1 }, { 9, 5 }, { 9, 31 } };
    QTest::newRow("almost collinear") << std::vector<QPoint> { { 1, 1 }, { 11, 2 }, { 21, 4 } }
                                      << std::vector<QPoint> { { 1, 1 }, { 11, 2 }, { 21, 4 } };
}

// Merging a point into the polyline's end leaves the drawn pixels as they were, and only the
// polyline that starts at First is looked at.
void TstPlotRaster::mergeKeepsThePixels()
{
    QFETCH(std::vector<QPoint>, Points);
    QFETCH(std::vector<QPoint>, Merged);

    const QPoint Before(-3, -1); // an earlier polyline's end, in line with the first step
    std::vector<QPoint> Pixels { Before };
    int Added = 0;
    for (QPoint Point : Points)
        Added += AppendPolylinePoint(Pixels, 1, Point);
    QCOMPARE(std::vector<QPoint>(Pixels.begin() + 1, Pixels.end()), Merged);
    QCOMPARE(Added, int(Merged.size()));

    QImage Plain = BlankImage();
    QImage Joined = BlankImage();
    Raster(Plain, Plain.rect(), Points);
    Raster(Joined, Joined.rect(), Merged);
    QCOMPARE(Joined, Plain);
}

QTEST_MAIN(TstPlotRaster)
#include "tst_plotraster.moc"
